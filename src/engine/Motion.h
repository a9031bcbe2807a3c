#pragma once

#include "datafiles/SettingsRecord.h"

namespace vellorin {

// How the table moves, decided in one place from the settings: with movement and sound on,
// cards glide to their places and the effects sound; without, cards are put in place at
// once, in silence.
struct Motion {
    bool cardsGlide = true;
    bool effectsSound = true;
};

inline Motion motionOf(const SettingsRecord& settings) {
    const bool on = movementAndSoundOn(settings);
    return {on, on};
}

} // namespace vellorin
