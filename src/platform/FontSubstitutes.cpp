#include "platform/FontSubstitutes.h"

#include <QFont>
#include <QString>

namespace vellorin {

namespace {

struct FontSubstitute {
    const char16_t* windowsName;
    const char16_t* installedFamily;
};

// Full-width, half-width and English spellings of each Windows font. The proportional
// fonts go to the proportional IPA fonts, the fixed-pitch ones to the fixed-pitch ones.
constexpr FontSubstitute substitutes[] = {
    {u"ＭＳ Ｐ明朝", u"IPAPMincho"},     {u"MS P明朝", u"IPAPMincho"},
    {u"MS PMincho", u"IPAPMincho"},      {u"ＭＳ 明朝", u"IPAMincho"},
    {u"MS 明朝", u"IPAMincho"},          {u"MS Mincho", u"IPAMincho"},
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"}, {u"MS Pゴシック", u"IPAPGothic"},
    {u"MS PGothic", u"IPAPGothic"},      {u"ＭＳ ゴシック", u"IPAGothic"},
    {u"MS ゴシック", u"IPAGothic"},      {u"MS Gothic", u"IPAGothic"},
    {u"MS UI Gothic", u"IPAPGothic"},
};

} // namespace

void installJapaneseFontSubstitutes() {
    for (const FontSubstitute& substitute : substitutes)
        QFont::insertSubstitution(QString::fromUtf16(substitute.windowsName),
                                  QString::fromUtf16(substitute.installedFamily));
}

} // namespace vellorin
