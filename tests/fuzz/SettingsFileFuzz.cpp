// The settings loader on any DATA/Rune.DAT, and the file it writes back.
#include "FuzzSupport.h"
#include "datafiles/SettingsFile.h"

using namespace vellorin;
using fuzz::require;

// Places the fuzz bytes as the settings file, then either checks that a refused load left the
// record as a default-constructed one, or checks that saving and reloading succeeds silently.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilentMessages& messages = fuzz::silentMessages();
    fuzz::placeDataFile(
        QStringLiteral("DATA/Rune.DAT"),
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // The table turns a record into its written field text, so two records are compared by what a
    // save would write for them.
    const FieldTable<SettingsRecord>& table = settingsFieldTable();

    SettingsRecord loaded;
    if (!loadSettings(loaded)) {
        SettingsRecord untouched;
        // The dirty flags are checked on their own, apart from the written fields.
        require(writeFields(table, loaded) == writeFields(table, untouched) &&
                    loaded.tarotCaptionsDirty == 0 && loaded.runeCaptionsDirty == 0,
                "a refused file changes no setting");
        return 0;
    }

    // The count is reset so that only messages from the save and the reload below are counted.
    messages.shown = 0;
    require(saveSettings(loaded), "loaded settings can be saved");
    SettingsRecord reloaded;
    require(loadSettings(reloaded) && messages.shown == 0, "saved settings load without a word");
    // Compared only when every text field can be written and read back, since a field that cannot
    // be written would differ after the round trip.
    if (fuzz::textsSurviveWriting(table, loaded))
        require(writeFields(table, reloaded) == writeFields(table, loaded),
                "saved settings load back unchanged");
    return 0;
}
