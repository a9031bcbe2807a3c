#include "platform/Clipboard.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "widgets/FieldLineEdit.h"
#include "widgets/FieldTextBox.h"
#include "widgets/RenameBox.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

const QString nul(QChar(0));

class FieldEntryTest : public ::testing::Test {
protected:
    testing::ScriptedMessages messages;
};

// Qt's line box cuts at 32,767 characters without a word; a name is cut at its field's
// length and the user told.
TEST_F(FieldEntryTest, ALongPasteIsCutToTheFieldAndSaidSo) {
    RenameBox box(nullptr);
    QSignalSpy edited(&box, &FieldLineEdit::edited);
    Clipboard::current().setText(QString(5'000'000, u'名'));
    box.paste();
    EXPECT_EQ(box.text(), QString(nameField.length, u'名'));
    EXPECT_EQ(edited.last().first().toString(), box.text());
    EXPECT_EQ(messages.shown,
              QStringList{"この欄には 24 文字までしか入りません。超えた分を切り捨てました。"});

    // What the program itself shows is not the user's edit: it stays as it is.
    box.setText(QString(30, u'長'));
    EXPECT_EQ(box.text().size(), 30);
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(FieldEntryTest, ATextBoxKeepsLineBreaksWhereItsFieldHasLines) {
    FieldTextBox box(meaningField, nullptr);
    box.setPlainText("前");
    box.moveCursor(QTextCursor::End);
    Clipboard::current().setText("一行目" + nul + "\r\n二行目\t終");
    box.paste();
    EXPECT_EQ(box.toPlainText(), "前一行目\n二行目 終");

    box.setField(cardNameField);
    box.selectAll();
    box.pasteText("名\r\n前");
    EXPECT_EQ(box.toPlainText(), "名 前");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.toPlainText(), "名 前") << "Enter makes no second line of a name";
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A paste takes the room the rest of the text leaves; the text outside the selection stays.
TEST_F(FieldEntryTest, APasteIntoATextBoxTakesTheRoomLeft) {
    FieldTextBox box(cardNameField, nullptr);
    box.setPlainText(QString(20, u'a'));
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(10);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    box.pasteText("0123456789");
    EXPECT_EQ(box.toPlainText(), QString(10, u'a') + "012345" + QString(8, u'a'));
    EXPECT_EQ(messages.shown,
              QStringList{"この欄には 24 文字までしか入りません。超えた分を切り捨てました。"});
}

} // namespace
} // namespace vellorin
