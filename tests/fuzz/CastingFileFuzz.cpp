// The casting loader and the registry's name reader on any DATA/SP1.DAT, and the file
// the casting writer makes of what was loaded.
#include "FuzzSupport.h"
#include "datafiles/CastingFile.h"

using namespace vellorin;
using fuzz::require;

namespace {

constexpr int slot = 1;

// The registry's name reader sees the beginning of the file only, so it may miss a name
// the loader reads, but never reads another one.
void checkRegistryName(bool loaded, const CastingDefinition& casting) {
    auto registry = std::make_unique<RegistryNames>();
    if (!readCastingName(slot, 0, *registry))
        return;
    require(loaded, "a file whose name the registry reads also loads");
    const QString& name = registry->registryNames[slot];
    require(name.isEmpty() || name == casting.castingName, "the registry reads the loaded name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilentMessages& messages = fuzz::silentMessages();
    fuzz::placeDataFile(
        QStringLiteral("DATA/SP1.DAT"),
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // Layouts are moved from the table they were saved on to this one.
    const QSize tableSize(1024, 768);
    const FieldTable<CastingDefinition>& table = castingFieldTable();
    auto settings = std::make_unique<SettingsRecord>();
    settings->autoAdjustPositions = 1;

    CastingDefinition loaded;
    const bool accepted = loadCasting(slot, loaded, *settings, tableSize);
    checkRegistryName(accepted, loaded);
    if (!accepted) {
        CastingDefinition untouched;
        require(writeFields(table, loaded) == writeFields(table, untouched),
                "a refused file changes nothing of the casting");
        return 0;
    }

    messages.shown = 0;
    settings->castingNames[slot] = loaded.castingName;
    require(saveCasting(slot, loaded, *settings, tableSize), "a loaded casting can be saved");
    CastingDefinition reloaded;
    require(loadCasting(slot, reloaded, *settings, tableSize) && messages.shown == 0,
            "a saved casting loads without a word");
    if (fuzz::textsSurviveWriting(table, loaded))
        require(writeFields(table, reloaded) == writeFields(table, loaded),
                "a saved casting loads back unchanged");
    return 0;
}
