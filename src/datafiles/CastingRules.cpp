/*
 * Holds the casting rules shared by the reading, the table and the editors: which lines are drawn
 * and how wide, which parts a meaning area shows, the bars' starting captions, and which position
 * gives the meaning card.
 */
#include "datafiles/CastingRules.h"

#include <algorithm>

namespace vellorin {

std::vector<CastingLine> drawnLines(const Casting& casting) {
    std::vector<CastingLine> drawn;
    for (const CastingLine& line : casting.lines)
        if (line.enabled && isCastingPosition(line.from) && isCastingPosition(line.to))
            drawn.push_back(line);
    return drawn;
}

int drawnLineWidth(const Casting& casting) {
    // For example, a width of 0 or below draws 1 pixel, and 3 draws 3.
    return std::max(casting.lineWidth, 1);
}

MeaningAreaParts partsOf(MeaningArea area) {
    switch (area) {
    case MeaningArea::Panel:
        return {.panel = true};
    case MeaningArea::BothBars:
        return {.upperBar = true, .lowerBar = true};
    case MeaningArea::UpperBar:
        return {.upperBar = true};
    case MeaningArea::LowerBar:
        return {.lowerBar = true};
    }
    return {};
}

QString orientationWord(bool reversed) {
    return reversed ? QStringLiteral("逆位置") : QStringLiteral("正位置");
}

QString commonMeaningWord() {
    return QStringLiteral("意味");
}

MeaningBarCaptions startingBarCaptions(MeaningDisplay display) {
    // A bar shown alone is captioned with this, empty or the common word. For example, LowerBar
    // with common gives 正位置 above and 意味 below.
    const QString alone = display.common ? commonMeaningWord() : QString();
    return {display.area == MeaningArea::UpperBar ? alone : orientationWord(false),
            display.area == MeaningArea::LowerBar ? alone : orientationWord(true)};
}

int meaningCardPositionOf(int chosen, int positionCount) {
    // For example, a choice of 5 of 12 positions stays 5, while 0 or 15 gives 12.
    return chosen <= 0 || chosen > positionCount ? positionCount : chosen;
}

} // namespace vellorin
