#pragma once

#include "datafiles/Operation.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace vellorin {

constexpr int castingPositionCount = 78;
constexpr bool isCastingPosition(int position) {
    return position >= 1 && position <= castingPositionCount;
}
constexpr int castingLineCount = 25;
// The table slots beyond the casting's positions: the meaning card, the significator and
// the key card.
constexpr int meaningCardSlot = 79;
constexpr int significatorSlot = 80;
constexpr int keyCardSlot = 81;
constexpr int tableSlotCount = 81;

// The deck kinds a casting names.
enum class DeckKind { Tarot = 0, Rune = 1 };

// How a card lies: upright (its long side vertical) or turned a quarter.
enum class Placement { Vertical = 0, Horizontal = 1 };

// How the card at a position is read: as it was drawn, or always one way.
enum class OrientationRule { AsDrawn = 0, Upright = 1, Reversed = 2 };

// Whether a card is read reversed under a rule, given how it was drawn.
constexpr bool readsReversed(OrientationRule rule, bool drawnReversed) {
    return rule == OrientationRule::AsDrawn ? drawnReversed : rule == OrientationRule::Reversed;
}

// One position of a casting: where its card lies and how, its label and its card's name.
// Places are centres in table pixels.
struct CastingPosition {
    QPoint centre;
    Placement placement = Placement::Vertical;
    OrientationRule rule = OrientationRule::AsDrawn;
    QString label;
    QPoint labelCentre;
    QPoint nameCentre;
    bool disabled = false;
    bool operator==(const CastingPosition&) const = default;
};

// A line drawn between the cards of two positions.
struct CastingLine {
    int from = 0;
    int to = 0;
    bool enabled = false;
    bool operator==(const CastingLine&) const = default;
};

// Where the meanings of the open cards are read, and whether each card shows the meaning
// of the orientation it is read in or its common meaning. Both bars show both orientations,
// never the common meaning.
enum class MeaningArea { Panel, BothBars, UpperBar, LowerBar };
struct MeaningDisplay {
    MeaningArea area = MeaningArea::Panel;
    bool common = false;
    bool operator==(const MeaningDisplay&) const = default;
};

// A casting as the reading and the editors know it: read from its file once, never changed
// by a reading.
struct Casting {
    QString name;
    std::array<CastingPosition, castingPositionCount> positions{};
    int positionCount = 0;    // the positions used, 1..positionCount
    int labelCount = 0;       // the labels shown, 1..labelCount
    std::vector<int> cardSet; // the card numbers the deck is made of, in order
    DeckKind deckKind = DeckKind::Tarot;
    MeaningDisplay meaningDisplay;
    QPoint meaningPanelTopLeft;
    std::array<CastingLine, castingLineCount> lines{};
    int lineWidth = 0;
    QPoint meaningCardCentre;
    QPoint significatorCentre;
    QPoint keyCardCentre;
    // The position whose card becomes the meaning card, as meaningCardPositionOf settles it.
    int meaningCardPosition = 0;
    QString message;
    std::vector<Operation> operations;
    QString description1;
    QString description2;
    // What the table shows as soon as the casting is chosen.
    bool messageShownAtChoice = false;
    bool cardsShownAtChoice = false;
    bool backgroundShownAtChoice = false;
    int backgroundNumber = 0; // 0..9: BACK01..BACK10
    QSize savedTableSize;     // the table the places were laid out on

    // Position n, 1..78.
    const CastingPosition& position(int n) const { return positions[n - 1]; }
    CastingPosition& position(int n) { return positions[n - 1]; }
    bool uses(Operation operation) const;
    bool operator==(const Casting&) const = default;
};

// What keeps a casting from being cast: a deck without cards, or fewer cards than the
// positions to fill.
enum class CastingFault { None, NoCards, FewerCardsThanPositions };
CastingFault castingFault(const Casting& casting);

} // namespace vellorin
