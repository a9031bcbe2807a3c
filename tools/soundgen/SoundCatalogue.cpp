#include "soundgen/SoundCatalogue.h"

namespace vellorin::soundgen {
namespace {

// Timbres shared by several sounds. Bell and gong partials are inharmonic, which is what
// makes them ring rather than sing; the harp's are harmonic.
const std::vector<Partial> bellPartials{
    {1.0, 1.0, 0.35}, {2.0, 0.5, 0.25}, {2.76, 0.35, 0.18}, {5.4, 0.2, 0.08}, {8.93, 0.1, 0.05}};
const std::vector<Partial> chimePartials{{1.0, 1.0, 0.4}, {3.0, 0.25, 0.15}, {4.2, 0.12, 0.08}};
const std::vector<Partial> windChimePartials{{1.0, 1.0, 0.3}, {2.76, 0.3, 0.1}, {5.4, 0.1, 0.05}};
const std::vector<Partial> malletPartials{{1.0, 1.0, 0.25}, {2.0, 0.2, 0.12}, {3.0, 0.08, 0.06}};

// Equal-tempered pitches used by the melodic sounds.
constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99;
constexpr double C6 = 1046.50, E6 = 1318.51, G6 = 1567.98, A6 = 1760.00, C7 = 2093.00;
constexpr double G7 = 3135.96;

std::vector<Note> motif(std::vector<double> pitches) {
    std::vector<Note> notes;
    for (std::size_t i = 0; i < pitches.size(); ++i)
        notes.push_back({0.15 * i, pitches[i], 1.0, 0.004, malletPartials});
    return notes;
}

} // namespace

// Fields in order, seconds and hertz throughout:
//   sound   {file, duration, notes, noise}
//   note    {start, frequency, level, attack, partials, glide, glide time}
//   partial {ratio, level, decay}
//   noise   {level, attack, decay, highpass, lowpass at the start, lowpass at the end}
const std::vector<SoundDescription>& soundCatalogue() {
    static const std::vector<SoundDescription> catalogue{
        // The effects accompany every card a step moves, and the table waits for each to end:
        // they are kept to a few hundredths of a second, so that a round of 25 cards passes
        // in a few seconds.
        // A card laid on cloth: a low, quickly damped knock under a brush of noise.
        {"EF01.WAV",
         0.03,
         {{0.0, 95.0, 1.0, 0.002, {{1.0, 1.0, 0.012}, {2.3, 0.3, 0.008}}, 0.6, 0.008}},
         {0.35, 0.002, 0.008, 100.0, 1800.0, 600.0}},
        // A card slid across the cloth: noise that swells and brightens, then fades.
        {"EF02.WAV", 0.03, {}, {1.0, 0.006, 0.007, 400.0, 1200.0, 4500.0}},
        // A card opened: a light high tick with a faint fifth above it.
        {"EF03.WAV",
         0.05,
         {{0.0, C7, 1.0, 0.002, {{1.0, 1.0, 0.015}, {2.76, 0.4, 0.008}}},
          {0.0, G7, 0.5, 0.002, {{1.0, 1.0, 0.018}}}},
         {0.2, 0.001, 0.004, 2000.0, 9000.0, 9000.0}},
        // A small bell.
        {"SD01.WAV", 0.8, {{0.0, E6, 1.0, 0.003, bellPartials}}, {}},
        // A two-note door chime, high then low.
        {"SD02.WAV",
         0.9,
         {{0.0, E5, 1.0, 0.004, chimePartials}, {0.22, C5, 1.0, 0.004, chimePartials}},
         {}},
        // Wind chimes brushed upwards through a pentatonic scale.
        {"SD03.WAV",
         0.9,
         {{0.0, C6, 1.0, 0.003, windChimePartials},
          {0.07, E6, 0.9, 0.003, windChimePartials},
          {0.14, G6, 0.85, 0.003, windChimePartials},
          {0.21, A6, 0.8, 0.003, windChimePartials},
          {0.28, C7, 0.75, 0.003, windChimePartials}},
         {}},
        // A soft gong: a padded mallet on a low, inharmonic plate.
        {"SD04.WAV",
         1.5,
         {{0.0,
           110.0,
           1.0,
           0.02,
           {{1.0, 1.0, 0.9},
            {1.47, 0.6, 0.7},
            {2.09, 0.5, 0.55},
            {2.56, 0.35, 0.4},
            {3.18, 0.25, 0.3},
            {4.1, 0.15, 0.2}},
           0.01,
           0.1}},
         {0.1, 0.002, 0.03, 40.0, 400.0, 400.0}},
        // A singing bowl: slow swell; pairs of close partials beat into a gentle wobble.
        {"SD05.WAV",
         1.5,
         {{0.0,
           294.0,
           1.0,
           0.25,
           {{1.0, 1.0, 1.2},
            {1.006, 0.8, 1.2},
            {2.71, 0.35, 0.8},
            {2.72, 0.3, 0.8},
            {5.1, 0.1, 0.4}}}},
         {}},
        // A wood block: very short, hollow, with the click of the stick.
        {"SD06.WAV",
         0.25,
         {{0.0, 880.0, 1.0, 0.001, {{1.0, 1.0, 0.03}, {2.6, 0.35, 0.015}, {4.3, 0.15, 0.01}}}},
         {0.15, 0.001, 0.005, 1500.0, 8000.0, 8000.0}},
        // A harp string plucked: bright harmonics that fade faster than the fundamental.
        {"SD07.WAV",
         0.7,
         {{0.0,
           392.0,
           1.0,
           0.002,
           {{1.0, 1.0, 0.45},
            {2.0, 0.5, 0.3},
            {3.0, 0.3, 0.2},
            {4.0, 0.15, 0.14},
            {5.0, 0.08, 0.1}}}},
         {}},
        // Three notes of the major triad on a soft mallet, rising and falling.
        {"SD08.WAV", 0.75, motif({C5, E5, G5}), {}},
        {"SD09.WAV", 0.75, motif({G5, E5, C5}), {}},
        // A deep frame drum: a pitch drop from the skin's strike, a puff of low noise.
        {"SD10.WAV",
         0.6,
         {{0.0, 60.0, 1.0, 0.002, {{1.0, 1.0, 0.22}, {1.6, 0.3, 0.1}}, 0.5, 0.04}},
         {0.25, 0.001, 0.03, 30.0, 700.0, 700.0}},
    };
    return catalogue;
}

} // namespace vellorin::soundgen
