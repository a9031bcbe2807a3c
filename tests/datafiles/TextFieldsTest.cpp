/*
 * Tests cleanedText for one-line label fields and for meaning fields that hold lines, and tests
 * cutToLength on UTF-16 text.
 */
#include "datafiles/TextFields.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(TextFields, ControlCharactersAreDroppedAndLineBreaksKeptOnlyWhereTheFieldHasLines) {
    struct Case {
        QString typed;
        QString oneLine;
        QString lines;
    };
    // NUL, ESC, DEL and U+0085 are dropped, and a tab becomes a space in both kinds of field. Each
    // CRLF, lone CR, lone LF, line separator or paragraph separator becomes one space in a label
    // and one LF in a meaning. So a blank line gives two spaces or two LFs. Full-width spaces and
    // full-width brackets are left as they are.
    const Case cases[] = {
        {QStringLiteral("北%1の位置").arg(QChar(0)), "北の位置", "北の位置"},
        {"一行目\r\n二行目", "一行目 二行目", "一行目\n二行目"},
        {"a\rb\nc", "a b c", "a\nb\nc"},
        {"a\r\n\r\nb", "a  b", "a\n\nb"},
        {QStringLiteral("a%1b%2c")
             .arg(QChar(QChar::LineSeparator))
             .arg(QChar(QChar::ParagraphSeparator)),
         "a b c", "a\nb\nc"},
        {"意味\tの\x1b[1m色", "意味 の[1m色", "意味 の[1m色"},
        {QStringLiteral("a%1b%2c").arg(QChar(0x7f)).arg(QChar(0x85)), "abc", "abc"},
        {"全角　空白と［括弧］", "全角　空白と［括弧］", "全角　空白と［括弧］"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cleanedText(c.typed, labelField), c.oneLine) << c.typed.toStdString();
        EXPECT_EQ(cleanedText(c.typed, meaningField), c.lines) << c.typed.toStdString();
    }
}

// U+2000B is outside the BMP and takes the two UTF-16 units at positions 2 and 3. A cut at 3 would
// split it, so the result drops back to "ab". A length of 10 returns the whole text.
TEST(TextFields, ACutNeverPartsASurrogatePair) {
    const QString text = QStringLiteral("ab") + QString::fromUcs4(U"\U0002000B") + "c";
    EXPECT_EQ(cutToLength(text, 3), "ab");
    EXPECT_EQ(cutToLength(text, 4), text.left(4));
    EXPECT_EQ(cutToLength(text, 10), text);
    EXPECT_EQ(cutToLength(text, 0), "");
}

} // namespace
} // namespace vellorin
