#pragma once

#include <filesystem>
#include <string>

namespace vellorin::soundgen {

// Synthesizes every sound of the catalogue into programFolder/WAV, creating the folder
// when needed. Returns an empty string on success, otherwise what went wrong; a file is
// written beside its final name first so that a failure never leaves half a sound.
std::string writeSoundFolder(const std::filesystem::path& programFolder);

} // namespace vellorin::soundgen
