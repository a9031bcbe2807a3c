/*
 * Chooses the caption a rune card shows, falling back to a built-in list of names when the
 * settings' caption is empty.
 */
#include "datafiles/RuneCaptions.h"

#include "datafiles/SettingsRecord.h"

namespace vellorin {

namespace {

const char* const runeNames[runeCaptionCount] = {
    "Mannaz",         "Gebo",       "Ansuz",
    "Othila",         "Uruz",       "Perth",
    "Nauthiz",        "Inguz",      "Eihwaz",
    "Algiz",          "Fehu",       "Wunjo",
    "Jera",           "Kano",       "Ｔｅｉｗａｚ",
    "Ｂｅｒｋａｎａ", "Ｅｈｗａｚ", "Ｌａｇｕｚ",
    "Ｈａｇａｌａｚ", "Ｒａｉｄｏ", "Ｔｈｕｒｉｓａｚ",
    "Ｄａｇａｚ",     "Ｉｓａ",     "Ｓｏｗｅｌｕ",
    "Ｂｌａｎｋ",
};

} // namespace

QString runeCaption(const SettingsRecord& settings, int card) {
    if (card < 1 || card > runeCaptionCount)
        return {};
    const QString& caption = settings.runeCaptions[card];
    // The list of names starts at card 1, so card n takes entry n - 1; numbers outside 1..25 have
    // already returned empty.
    return caption.isEmpty() ? QString::fromUtf8(runeNames[card - 1]) : caption;
}

} // namespace vellorin
