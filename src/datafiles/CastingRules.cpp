#include "datafiles/CastingRules.h"

#include <algorithm>

namespace vellorin {

namespace {

bool isPosition(int position) {
    return position >= 1 && position <= castingPositionCount;
}

} // namespace

std::vector<CastingLine> drawnLines(const Casting& casting) {
    std::vector<CastingLine> drawn;
    for (const CastingLine& line : casting.lines)
        if (line.enabled && isPosition(line.from) && isPosition(line.to))
            drawn.push_back(line);
    return drawn;
}

int drawnLineWidth(const Casting& casting) {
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

MeaningBarCaptions startingBarCaptions(MeaningDisplay display) {
    const QString alone = display.common ? QStringLiteral("意味") : QString();
    return {display.area == MeaningArea::UpperBar ? alone : QStringLiteral("正位置"),
            display.area == MeaningArea::LowerBar ? alone : QStringLiteral("逆位置")};
}

int meaningCardPositionOf(int chosen, int positionCount) {
    return chosen <= 0 || chosen > positionCount ? positionCount : chosen;
}

} // namespace vellorin
