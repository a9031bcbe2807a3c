#include "datafiles/RecordNumbers.h"
#include "shell/ColourNumber.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/CardSurface.h"
#include "table/TableLayout.h"

namespace vellorin {

namespace {

constexpr int invertingDrawMode = 6;

bool isCardSurface(int position) {
    return position >= 1 && position <= tableSlotCount;
}

// The centre of a card as it lies now, in whole pixels (halves to even).
QPointF cardCentre(const CardSurface& card) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    assignRounded(card.x() + card.width() / 2.0, x);
    assignRounded(card.y() + card.height() / 2.0, y);
    return {double(x), double(y)};
}

} // namespace

void DRAW_LINES(MAIN_P& window) {
    const SettingsRecord& settings = program().settings;
    CastingDefinition& casting = program().casting;
    if (casting.lineWidth == 0)
        casting.lineWidth = 1;
    // A colour text that is no colour number reads as 0: black.
    const QColor colour = colourFromNumberText(settings.lineColour).value_or(Qt::black);
    const bool inverting = readDecimal(settings.lineDrawMode) == invertingDrawMode;
    for (int k = 0; k < castingLineCount; ++k) {
        const int from = casting.lineFrom[k];
        const int to = casting.lineTo[k];
        if (casting.lineEnabled[k] != 1 || !isCardSurface(from) || !isCardSurface(to))
            continue;
        const QLineF line(cardCentre(*window.Picture1[from]), cardCentre(*window.Picture1[to]));
        // A line without length would still leave a dot under a square pen end.
        if (line.p1() != line.p2())
            window.drawLine({line, colour, casting.lineWidth, inverting});
    }
}

} // namespace vellorin
