/*
 * Checks that after installJapaneseFontSubstitutes, a QFont asked for by a Windows Japanese font
 * name resolves to the matching IPA family. Full-width and half-width spellings of a name map
 * alike, P names go to the proportional IPA fonts, and MS UI Gothic goes to IPAPGothic.
 */
#include "platform/FontSubstitutes.h"

#include "support/QtPrinters.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

struct FontCase {
    QString windowsName;
    QString installedFamily;
};

// Names each case by its Windows font name.
void PrintTo(const FontCase& font, std::ostream* out) {
    PrintTo(font.windowsName, out);
}

class JapaneseFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(JapaneseFont, DrawsInTheMatchingIpaFont) {
    installJapaneseFontSubstitutes();
    const QFont font(GetParam().windowsName, 12);
    EXPECT_EQ(QFontInfo(font).family(), GetParam().installedFamily);
}

INSTANTIATE_TEST_SUITE_P(
    WindowsNames, JapaneseFont,
    ::testing::Values(FontCase{"ＭＳ Ｐ明朝", "IPAPMincho"}, FontCase{"MS P明朝", "IPAPMincho"},
                      FontCase{"ＭＳ 明朝", "IPAMincho"}, FontCase{"MS Mincho", "IPAMincho"},
                      FontCase{"ＭＳ Ｐゴシック", "IPAPGothic"},
                      FontCase{"ＭＳ ゴシック", "IPAGothic"}, FontCase{"MS ゴシック", "IPAGothic"},
                      FontCase{"MS UI Gothic", "IPAPGothic"}));

} // namespace
} // namespace vellorin
