/*
 * Renders each catalogue sound in turn, encodes it as WAVE bytes and stores it in the WAV folder
 * under its catalogue name. Each file is written to name.part and renamed over the target only
 * after a successful flush. The first failure stops the run and is returned as text.
 */
#include "soundgen/SoundFolder.h"

#include "soundgen/SoundCatalogue.h"
#include "soundgen/Synthesizer.h"
#include "soundgen/WaveFile.h"

#include <fstream>
#include <system_error>

namespace vellorin::soundgen {

std::string writeSoundFolder(const std::filesystem::path& programFolder) {
    const std::filesystem::path folder = programFolder / "WAV";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return folder.string() + ": " + error.message();

    for (const SoundDescription& sound : soundCatalogue()) {
        const std::filesystem::path target = folder / sound.fileName;
        std::filesystem::path partial = target;
        partial += ".part";
        const std::string bytes = waveFileBytes(synthesize(sound), sampleRate);
        {
            std::ofstream file(partial, std::ios::binary | std::ios::trunc);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!file.flush())
                return partial.string() + ": could not be written";
        }
        // Sounds renamed before a later failure stay in place.
        std::filesystem::rename(partial, target, error);
        if (error)
            return target.string() + ": " + error.message();
    }
    return {};
}

} // namespace vellorin::soundgen
