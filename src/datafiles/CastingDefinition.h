#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace vellorin {

constexpr int castingPositionCount = 78;
// Table positions beyond the casting's own: the meaning card, significator and key card.
constexpr int meaningCardSlot = 79;
constexpr int significatorSlot = 80;
constexpr int keyCardSlot = 81;
constexpr int tableSlotCount = 81;
constexpr int castingLineCount = 25;

template <class T> using PositionArray = std::array<T, tableSlotCount + 1>; // 1..81
template <class T> using LineArray = std::array<T, castingLineCount>;       // 0..24

// The casting loaded last, as held in DATA/SP<n>.DAT. Places are centres in table pixels,
// except the meaning panel's, which is its top left.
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

    // Not stored: whether a file was read (also one of another version) by the last load.
    bool castingLoaded = false;
};

} // namespace vellorin
