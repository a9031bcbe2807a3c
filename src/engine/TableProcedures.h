#pragma once

namespace vellorin {

class CastingRun;
class CastingControls;
class TableView;
struct ProgramData;
struct Casting;

// Everything on the table hidden, the cards back to the backs of the casting's kind and
// closed, and the card names no longer shown as cards open.
void clearTable(CastingRun& run);

// The casting's message centred on the table.
void showCastingMessage(CastingRun& run);

// The table made ready for a casting just chosen: the backs of its kind, the special cards
// on their places, the meaning panel on its place.
void prepareTable(const Casting& casting, TableView& table);

// The cleared table back to its start-up state with no casting current.
void showEmptyTable(const ProgramData& program, TableView& table, CastingControls& controls);

} // namespace vellorin
