#include "widgets/FontDefaults.h"

#include <iterator>

namespace vellorin {

namespace {

// Points, by slot 0..17.
// clang-format off
constexpr float defaultFontSizes[] = {
    9.75f, 9.75f, 9.75f,    // common, label, card name
    18,                     // message
    12,                     // operation display
    9.75f, 9.75f, 9.75f,    // operation help, upper and lower meaning strips
    12, 12, 12, 12,         // meaning panel: label, card name, orientation, meaning
    9.75f, 9.75f,           // casting bar, command bar
    24,                     // start-up message
    12, 12, 12,             // card editor meaning, result list, casting description
};
// clang-format on

} // namespace

void fillFontDefaults(SettingsRecord& settings, const QString& mainWindowFontName) {
    for (QString& name : settings.fontNames)
        if (name.isEmpty())
            name = mainWindowFontName;
    for (int slot = 0; slot < int(std::size(defaultFontSizes)); ++slot)
        if (settings.fontSizes[slot] == 0)
            settings.fontSizes[slot] = defaultFontSizes[slot];
}

} // namespace vellorin
