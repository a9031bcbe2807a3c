/*
 * Checks five bevel functions that share one signature against a table of what each must do: the
 * units stored in the remembered bevel, the return value on bad input, and the error text, if any.
 * Each loop pass builds a fresh surface and button, so no bevel carries from one member into the
 * next, and the member's name tags every failure.
 */
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "table/Bevel.h"
#include "table/LabelButton.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScriptedMessages;
using BevelMemberFunction = bool (*)(int, QWidget*, LabelButton*, int);

struct MemberCase {
    const char* name;
    BevelMemberFunction draw;
    BevelUnits units;
    // What draw returns when the surface or control is missing or foreign; only BEV_TW returns
    // true there.
    bool resultOnError;
    // Empty means the member fails silently and shows no message.
    QString errorMessage;
};

const MemberCase members[] = {
    {"BEV_BAR", BEV_BAR, BevelUnits::Pixels, false, "内部関数 BEV_BAR でエラーが発生しました。"},
    {"BEV_PIX", BEV_PIX, BevelUnits::Pixels, false, {}},
    {"BEV_M", BEV_M, BevelUnits::Pixels, false, "内部関数 BEV_M でエラーが発生しました。"},
    {"BEV_C", BEV_C, BevelUnits::Twips, false, "内部関数 BEV_C でエラーが発生しました。"},
    {"BEV_TW", BEV_TW, BevelUnits::Twips, true, {}},
};

TEST(BevelMembers, RememberTheBevelInTheirUnits) {
    for (const MemberCase& member : members) {
        QWidget surface;
        LabelButton button("終了", &surface);
        // The state and flag passed in must be stored unchanged on the button's bevel.
        EXPECT_TRUE(member.draw(bevelPressed, &surface, &button, bevelSecondFrame)) << member.name;
        ASSERT_TRUE(button.bevel()) << member.name;
        EXPECT_EQ(button.bevel()->units, member.units) << member.name;
        EXPECT_EQ(button.bevel()->state, bevelPressed) << member.name;
        EXPECT_EQ(button.bevel()->flag, bevelSecondFrame) << member.name;
    }
}

TEST(BevelMembers, OtherStatesKeepWhatWasDrawn) {
    for (const MemberCase& member : members) {
        QWidget surface;
        LabelButton button("終了", &surface);
        // Draw a raised bevel with flag 0 first, so the call with state 2 can be seen to leave it
        // in place.
        member.draw(bevelRaised, &surface, &button, 0);
        // State 2 still reports success, yet the asserts below require the stored bevel to keep
        // raised and 0.
        EXPECT_TRUE(member.draw(2, &surface, &button, bevelSecondFrame)) << member.name;
        ASSERT_TRUE(button.bevel()) << member.name;
        EXPECT_EQ(button.bevel()->state, bevelRaised) << member.name;
        EXPECT_EQ(button.bevel()->flag, 0) << member.name;
    }
}

TEST(BevelMembers, MissingOrForeignControlsFailAsEachMemberReports) {
    for (const MemberCase& member : members) {
        QWidget surface, otherSurface;
        LabelButton button("終了", &surface);
        LabelButton foreignButton("終了", &otherSurface);
        const struct {
            const char* what;
            int state;
            QWidget* surface;
            LabelButton* control;
        } failures[] = {
            {"no surface", bevelRaised, nullptr, &button},
            {"no control", bevelRaised, &surface, nullptr},
            {"control of another surface", bevelRaised, &surface, &foreignButton},
            {"no control, state that draws nothing", 2, &surface, nullptr},
        };
        for (const auto& failure : failures) {
            // A fresh recorder for each case, so shown holds only the message from this one call.
            ScriptedMessages messages;
            EXPECT_EQ(member.draw(failure.state, failure.surface, failure.control, 0),
                      member.resultOnError)
                << member.name << ", " << failure.what;
            // Members with an empty error text must show nothing; the others show exactly their
            // one text.
            EXPECT_EQ(messages.shown, member.errorMessage.isEmpty()
                                          ? QStringList{}
                                          : QStringList{member.errorMessage})
                << member.name << ", " << failure.what;
        }
        // Even when handed the foreign button, no member may attach a bevel to it.
        EXPECT_FALSE(foreignButton.bevel()) << member.name;
    }
}

} // namespace
} // namespace vellorin
