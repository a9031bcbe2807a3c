#pragma once

#include "soundgen/SoundDescription.h"

#include <vector>

namespace vellorin::soundgen {

// Every sound of the program folder's WAV folder: the three card effects EF01..EF03
// and the ten operation sounds SD01..SD10.
const std::vector<SoundDescription>& soundCatalogue();

} // namespace vellorin::soundgen
