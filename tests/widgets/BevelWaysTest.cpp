/*
 * Runs drawBevel once for each BevelPlace listed in a table that gives the expected units, the
 * value returned on failure and any message shown. The success test checks that the button records
 * the bevel with those units and the look and frame it was given. The failure test tries a missing
 * surface, a missing button and a button belonging to another surface, then checks the return
 * value, the messages shown and that the foreign button stays without a bevel.
 */
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScriptedMessages;

// One row for each place drawBevel supports, with what that place is expected to do.
struct BevelWay {
    const char* name;
    BevelPlace place;
    BevelUnits units;
    // The value drawBevel is expected to return when it cannot draw.
    bool resultOnError;
    // Empty means no message is expected.
    QString errorMessage;
};

const QString saidFailure = QStringLiteral("内部関数 drawBevel でエラーが発生しました。");

// Per the table, the toolbar fails without a message, the window bar returns true without a
// message, and the other places return false and show the same message.
const BevelWay ways[] = {
    {"bar", BevelPlace::Bar, BevelUnits::Pixels, false, saidFailure},
    {"toolbar", BevelPlace::Toolbar, BevelUnits::Pixels, false, {}},
    {"table", BevelPlace::Table, BevelUnits::Pixels, false, saidFailure},
    {"window", BevelPlace::Window, BevelUnits::Twips, false, saidFailure},
    {"window bar", BevelPlace::WindowBar, BevelUnits::Twips, true, {}},
};

TEST(BevelWays, RememberTheBevelInTheirUnits) {
    for (const BevelWay& way : ways) {
        QWidget surface;
        LabelButton button("終了", &surface);
        // The button is a child of the surface, which is what lets the call succeed.
        EXPECT_TRUE(drawBevel(way.place, &surface, &button, BevelLook::Pressed, BevelFrame::Double))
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
            // A fresh ScriptedMessages for each failure, so each case's messages are checked on
            // their own.
            ScriptedMessages messages;
            EXPECT_EQ(drawBevel(way.place, failure.surface, failure.button, BevelLook::Raised,
                                BevelFrame::Single),
                      way.resultOnError)
                << way.name << ", " << failure.what;
            // Expects exactly one message for each failing call, or none.
            EXPECT_EQ(messages.shown,
                      way.errorMessage.isEmpty() ? QStringList{} : QStringList{way.errorMessage})
                << way.name << ", " << failure.what;
        }
        // Three failed calls later, the button of the other surface still has no bevel recorded.
        EXPECT_FALSE(foreignButton.bevel()) << way.name;
    }
}

} // namespace
} // namespace vellorin
