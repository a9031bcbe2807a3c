/*
 * Checks fillFontDefaults on a SettingsRecord: a fresh record gets the main font's name in every
 * slot and a fixed table of sizes, while a name or size that is already set stays as it was.
 */
#include "widgets/FontDefaults.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(FontDefaults, EmptySlotsTakeTheMainFontAndTheDefaultSizes) {
    SettingsRecord settings;
    fillFontDefaults(settings, "ＭＳ Ｐ明朝");

    // One size per slot, fontSlotCount of them; the last three slots are expected to stay 0.
    const float expectedSizes[fontSlotCount] = {9.75f, 9.75f, 9.75f, 18, 12, 9.75f, 9.75f,
                                                9.75f, 12,    12,    12, 12, 9.75f, 9.75f,
                                                24,    12,    12,    12, 0,  0,     0};
    for (int slot = 0; slot < fontSlotCount; ++slot) {
        EXPECT_EQ(settings.fontSizes[slot], expectedSizes[slot]) << "slot " << slot;
        EXPECT_EQ(settings.fontNames[slot], "ＭＳ Ｐ明朝") << "slot " << slot;
    }
}

TEST(FontDefaults, ChosenFontsStay) {
    SettingsRecord settings;
    settings.fontNames[3] = "IPAGothic";
    settings.fontSizes[3] = 20;
    // Slot 20 gets only a name and slot 19 only a size, so each field is checked on its own.
    settings.fontNames[20] = "IPAMincho";
    settings.fontSizes[19] = 8;
    fillFontDefaults(settings, "ＭＳ Ｐ明朝");

    EXPECT_EQ(settings.fontNames[3], "IPAGothic");
    EXPECT_EQ(settings.fontSizes[3], 20);
    EXPECT_EQ(settings.fontNames[20], "IPAMincho");
    EXPECT_EQ(settings.fontSizes[19], 8);
}

} // namespace
} // namespace vellorin
