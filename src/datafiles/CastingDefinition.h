#pragma once

#include "datafiles/Casting.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vellorin {

template <class T> using PositionArray = std::array<T, castingPositionCount + 1>; // 1..78
template <class T> using LineArray = std::array<T, castingLineCount>;             // 0..24

// The record of a casting file, DATA/SP<n>.DAT, field by field. Places are centres in table
// pixels, except the meaning panel's, which is its top left. Only the casting file and its
// generator see it; everything else works on the Casting it holds.
struct CastingDefinition {
    QString castingName;
    PositionArray<std::int32_t> positionX{}, positionY{};
    PositionArray<std::int16_t> positionHorizontal{};      // 0 vertical, 1 horizontal
    PositionArray<std::int16_t> positionOrientationRule{}; // 0 as drawn, 1 upright, 2 reversed
    PositionArray<QString> positionLabel;
    PositionArray<std::int32_t> labelX{}, labelY{};
    PositionArray<std::int32_t> nameX{}, nameY{};
    std::int16_t castingCardCount = 0;
    std::int16_t castingLabelCount = 0;
    QString deckString; // card numbers as two-digit pairs
    std::int16_t deckCount = 0;
    std::int16_t meaningDisplayMode = 0;
    std::int32_t meaningPanelX = 0, meaningPanelY = 0;
    LineArray<std::int32_t> lineFrom{}, lineTo{};
    LineArray<std::int16_t> lineEnabled{};
    std::int16_t lineWidth = 0;
    std::int32_t meaningCardX = 0, meaningCardY = 0;
    QString castingMessage;
    std::int16_t operationCount = 0;
    QString operationSequence; // two characters per operation code
    QString descriptionText1;
    std::int16_t showCastingMessage = 0;
    std::int16_t showCastingCards = 0;
    std::int16_t showCastingBackground = 0;
    std::int16_t castingBackgroundNumber = 0;
    std::int16_t meaningCardPosition = 0;
    PositionArray<std::int16_t> positionDisabled{};
    QString descriptionText2;
    std::int16_t castingDeckKind = 0; // 0 tarot, 1 rune
    std::int32_t savedTableWidth = 0, savedTableHeight = 0;
    std::int32_t significatorX = 0, significatorY = 0;
    std::int32_t keyCardX = 0, keyCardY = 0;
};

} // namespace vellorin
