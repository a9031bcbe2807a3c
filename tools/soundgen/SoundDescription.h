#pragma once

#include <string>
#include <vector>

namespace vellorin::soundgen {

// One sine component of a note: its frequency as a multiple of the note's, its share of
// the note's level and how fast it dies away (seconds for the level to fall to 1/e).
struct Partial {
    double ratio;
    double level;
    double decaySeconds;
};

// A struck or plucked tone. A glide lets the pitch start higher and settle, as a drum
// skin or a thud on cloth does: the frequency begins at (1 + glide) times its value and
// approaches it with the time constant glideSeconds.
struct Note {
    double startSeconds;
    double frequency;
    double level;
    double attackSeconds;
    std::vector<Partial> partials;
    double glide = 0.0;
    double glideSeconds = 0.0;
};

// Filtered noise: rustle, a mallet's contact or a swish. The band's upper edge moves
// linearly from lowpassStartHz to lowpassEndHz over the sound.
struct NoiseLayer {
    double level = 0.0;
    double attackSeconds = 0.0;
    double decaySeconds = 1.0;
    double highpassHz = 20.0;
    double lowpassStartHz = 8000.0;
    double lowpassEndHz = 8000.0;
};

struct SoundDescription {
    std::string fileName;
    double durationSeconds;
    std::vector<Note> notes;
    NoiseLayer noise;
};

} // namespace vellorin::soundgen
