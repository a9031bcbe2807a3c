/*
 * Checks that pasting into the card number panel's label box drops a NUL character and turns a
 * CRLF line break into one space, and that the edit signal carries the same cleaned text.
 */
#include "editors/CardNumberPanel.h"

#include "platform/Clipboard.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

const QString nul(QChar(0));

class CardNumberPanelTest : public ::testing::Test {
protected:
    testing::ScriptedMessages messages;
};

// The label typed in the arranging panel reaches the table (and the casting file) clean.
TEST_F(CardNumberPanelTest, APastedLabelReachesTheCastingAsOneCleanLine) {
    CardNumberPanel panel(nullptr);
    QSignalSpy edited(&panel, &CardNumberPanel::labelTextEdited);
    QLineEdit* box = panel.labelTextBox();
    Clipboard::current().setText("北" + nul + "の\r\n位置");
    box->paste();
    EXPECT_EQ(box->text(), "北の 位置");
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.first().first().toString(), "北の 位置");
    EXPECT_TRUE(messages.shown.isEmpty());
    // The cleaned text "北の 位置" has five characters, so a cursor placed after the paste sits at 5.
    EXPECT_EQ(box->cursorPosition(), 5) << "after what was pasted";
}

} // namespace
} // namespace vellorin
