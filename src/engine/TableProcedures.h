#pragma once

#include <QSize>

namespace vellorin {

class CastingControls;
class TableView;
struct CastingState;
struct ProgramData;

// Everything on the table hidden, the cards back to the backs of the casting's kind, and
// the card names no longer shown as cards open.
void clearTable(CastingState& state, TableView& table);

// The casting's message centred on the table.
void showCastingMessage(const CastingState& state, TableView& table);

// The deck and positions back to their first order and the casting of `slot` read again:
// its backs, the special cards on their places, the meaning panel. A file of another
// version leaves its casting button no longer looking chosen.
void resetTable(ProgramData& program, CastingState& state, TableView& table,
                CastingControls& controls, int slot);

// The table back to its start-up state with no casting current.
void endCasting(ProgramData& program, CastingState& state, TableView& table,
                CastingControls& controls);

} // namespace vellorin
