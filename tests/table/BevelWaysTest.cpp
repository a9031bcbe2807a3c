/*
 * Checks five named bevel drawing functions that take a look and a frame, each against a table
 * entry giving the units it stores, its result on bad input and the error text it shows. Each loop
 * pass uses a fresh surface and button, and the way's name tags every failure.
 */
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "table/Bevel.h"
#include "table/LabelButton.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScriptedMessages;
using DrawBevel = bool (*)(QWidget*, LabelButton*, BevelLook, BevelFrame);

struct BevelWay {
    const char* name;
    DrawBevel draw;
    BevelUnits units;
    // The result for a missing surface, missing button or button of another surface; only the twip
    // bar returns true.
    bool resultOnError;
    // Empty means that way shows no message on failure.
    QString errorMessage;
};

const BevelWay ways[] = {
    {"bar", drawBarBevel, BevelUnits::Pixels, false,
     "内部関数 drawBarBevel でエラーが発生しました。"},
    {"toolbar", drawToolbarBevel, BevelUnits::Pixels, false, {}},
    {"table", drawTableBevel, BevelUnits::Pixels, false,
     "内部関数 drawTableBevel でエラーが発生しました。"},
    {"window", drawWindowBevel, BevelUnits::Twips, false,
     "内部関数 drawWindowBevel でエラーが発生しました。"},
    {"twip bar", drawTwipBarBevel, BevelUnits::Twips, true, {}},
};

TEST(BevelWays, RememberTheBevelInTheirUnits) {
    for (const BevelWay& way : ways) {
        QWidget surface;
        LabelButton button("終了", &surface);
        // Pressed and Double must be stored on the button as given, along with the way's units.
        EXPECT_TRUE(way.draw(&surface, &button, BevelLook::Pressed, BevelFrame::Double))
            << way.name;
        ASSERT_TRUE(button.bevel()) << way.name;
        EXPECT_EQ(button.bevel()->units, way.units) << way.name;
        EXPECT_EQ(button.bevel()->look, BevelLook::Pressed) << way.name;
        EXPECT_EQ(button.bevel()->frame, BevelFrame::Double) << way.name;
    }
}

TEST(BevelWays, MissingOrForeignButtonsFailAsEachWayReports) {
    for (const BevelWay& way : ways) {
        QWidget surface, otherSurface;
        LabelButton button("終了", &surface);
        LabelButton foreignButton("終了", &otherSurface);
        const struct {
            const char* what;
            QWidget* surface;
            LabelButton* button;
        } failures[] = {
            {"no surface", nullptr, &button},
            {"no button", &surface, nullptr},
            {"button of another surface", &surface, &foreignButton},
        };
        for (const auto& failure : failures) {
            // A fresh recorder per case, so shown holds only this call's message.
            ScriptedMessages messages;
            EXPECT_EQ(
                way.draw(failure.surface, failure.button, BevelLook::Raised, BevelFrame::Single),
                way.resultOnError)
                << way.name << ", " << failure.what;
            // Either nothing at all or exactly the way's one error text.
            EXPECT_EQ(messages.shown,
                      way.errorMessage.isEmpty() ? QStringList{} : QStringList{way.errorMessage})
                << way.name << ", " << failure.what;
        }
        // A button belonging to another surface must never receive a bevel.
        EXPECT_FALSE(foreignButton.bevel()) << way.name;
    }
}

} // namespace
} // namespace vellorin
