#include "datafiles/CastingRegistry.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(CastingRegistry, PagesHoldFiftySlotsEach) {
    const struct {
        int page, slot, place;
    } cases[] = {{0, 1, 1},  {0, 50, 50},  {0, 51, 0},  {1, 51, 1},
                 {1, 50, 0}, {4, 250, 50}, {4, 200, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(placeOnPage(c.page, c.slot), c.place) << c.page << " " << c.slot;
        if (c.place != 0)
            EXPECT_EQ(slotOnPage(c.page, c.place), c.slot);
    }
}

// A casting goes by its slot's registry name; a slot outside the registry has no name and
// no lock, and leaves a casting's own name.
TEST(CastingRegistry, NamesAndLocksAreTheSlotsOnly) {
    SettingsRecord settings;
    settings.castingNames[7] = "七つ星";
    settings.castingLocked[7] = 1;
    const CastingRegistry registry(settings);
    Casting casting;
    casting.name = "ファイルの名前";
    registry.nameCasting(casting, 7);
    EXPECT_EQ(casting.name, "七つ星");
    EXPECT_TRUE(registry.isChangeForbidden(7));
    EXPECT_FALSE(registry.isChangeForbidden(8));
    for (int outside : {0, 251}) {
        Casting own;
        own.name = "ファイルの名前";
        registry.nameCasting(own, outside);
        EXPECT_EQ(own.name, "ファイルの名前");
        EXPECT_FALSE(registry.isChangeForbidden(outside));
        EXPECT_EQ(registry.name(outside), "");
    }
}

} // namespace
} // namespace vellorin
