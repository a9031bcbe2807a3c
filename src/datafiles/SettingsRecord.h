#pragma once

#include "datafiles/TableZoom.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vellorin {

constexpr int castingSlotCount = 250;
constexpr int fontSlotCount = 21;
constexpr int tarotCaptionCount = 84;
constexpr int runeCaptionCount = 25;

// The basic settings of the program, as held in DATA/Rune.DAT. Arrays indexed by casting
// slot, caption or rune number keep entry 0 unused so that the numbers read as written.
struct SettingsRecord {
    std::array<QString, castingSlotCount + 1> castingNames;
    std::array<std::int16_t, castingSlotCount + 1> castingLocked{};
    std::int16_t backgroundNumber = 0;
    std::int32_t reserved102 = 0;
    QString reserved103;
    std::int32_t shuffleDelay = 0;
    std::int32_t cardDelay = 0;
    std::int16_t showBackground = 0;
    std::int16_t startMaximized = 0;
    std::int16_t keepWindowSize = 0;
    std::int16_t showCardOperations = 0;
    std::int16_t showOperatingHelp = 0;
    std::int32_t windowLeft = 0;
    std::int32_t windowTop = 0;
    std::int32_t windowWidth = 0;
    std::int32_t windowHeight = 0;
    std::int16_t windowState = 0;
    QString tableTitle;

    // Colours are decimal texts of red + 256 × green + 65536 × blue; styles "0"
    // (transparent) or "1" (opaque).
    QString tableBackColour;
    QString labelTextColour, labelBackColour, labelBackStyle;
    QString cardNameTextColour, cardNameBackColour, cardNameBackStyle;
    QString messageTextColour, messageBackColour, messageBackStyle;
    QString operationTextColour, operationBackColour, operationBackStyle;
    QString operationHelpTextColour, operationHelpBackColour, operationHelpBackStyle;
    QString lineColour;
    QString lineDrawMode;
    QString meaningTopBarTextColour, meaningTopBarBackColour;
    QString meaningBottomBarTextColour, meaningBottomBarBackColour;
    QString meaningPanelBackColour;
    QString panelLabelTextColour, panelLabelBackColour, panelLabelBackStyle;
    QString panelCardNameTextColour, panelCardNameBackColour, panelCardNameBackStyle;
    QString panelOrientationTextColour, panelOrientationBackColour, panelOrientationBackStyle;
    QString panelMeaningTextColour, panelMeaningBackColour, panelMeaningBackStyle;

    QString templateSequence;
    std::int16_t templateCount = 0;
    std::array<QString, fontSlotCount> fontNames;
    std::array<float, fontSlotCount> fontSizes{};
    std::int16_t saveHistory = 0;
    std::int16_t motionAndSound = 0;
    std::int16_t moveFrames = 0;
    std::int16_t writeResultPage = 0;
    std::int32_t shuffleTimeLimit = 0; // hundredths of a second
    std::int16_t stretchBackground = 0;
    std::array<QString, tarotCaptionCount + 1> tarotCaptions;
    QString barButtonTextColour, barButtonBackColour, barButtonBackStyle;
    QString barButtonSelectedTextColour, barButtonSelectedBackColour, barButtonSelectedBackStyle;
    std::array<QString, runeCaptionCount + 1> runeCaptions;
    std::int16_t autoAdjustPositions = 0;
    std::int16_t defaultImageDeck = 0;
    // Kept in DATA/VIEW.DAT beside Rune.DAT, whose fields stay as other copies read them.
    TableZoom tableZoom = TableZoom::Automatic;

    // Not stored: set when a caption read as empty, so that the card editor fills them.
    std::int16_t tarotCaptionsDirty = 0;
    std::int16_t runeCaptionsDirty = 0;
};

// カード移動表示，効果音有効: cards move on the table and the effects sound.
inline bool movementAndSoundOn(const SettingsRecord& settings) {
    return settings.motionAndSound == 1;
}

} // namespace vellorin
