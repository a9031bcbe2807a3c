#include "soundgen/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellorin::soundgen {
namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;
// -6 dBFS leaves headroom for the player's mixing and sounds no louder than the table.
const double peakLevel = std::pow(10.0, -6.0 / 20.0) * 32767.0;
// A few milliseconds of fade-in only remove the click; the fade-out covers the last
// quarter so that a long ring is tapered rather than cut.
constexpr double fadeInSeconds = 0.002;
constexpr double fadeOutShare = 0.25;

// xorshift32: tiny, and gives the same sequence on every platform, unlike the standard
// library's distributions.
class NoiseSource {
public:
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state = 0x2545F491u;
};

// A half-cosine rise from 0 to 1 over `seconds`.
double rise(double t, double seconds) {
    if (t >= seconds)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / seconds);
}

double onePoleCoefficient(double cutoffHz) {
    return 1.0 - std::exp(-twoPi * cutoffHz / sampleRate);
}

double noteValue(const Note& note, double t) {
    if (t < note.startSeconds)
        return 0.0;
    const double local = t - note.startSeconds;
    // The phase of a frequency that settles exponentially, integrated in closed form.
    double travelled = local;
    if (note.glide != 0.0)
        travelled += note.glide * note.glideSeconds * (1.0 - std::exp(-local / note.glideSeconds));
    double value = 0.0;
    for (const Partial& partial : note.partials) {
        const double level = partial.level * std::exp(-local / partial.decaySeconds);
        value += level * std::sin(twoPi * note.frequency * partial.ratio * travelled);
    }
    return note.level * rise(local, note.attackSeconds) * value;
}

void addNoise(const NoiseLayer& noise, std::vector<double>& samples) {
    if (noise.level == 0.0)
        return;
    NoiseSource source;
    const double highpass = onePoleCoefficient(noise.highpassHz);
    // Two one-pole stages: a single one lets too much hiss through for a soft swish.
    double smoothed = 0.0;
    double lowpassed = 0.0;
    double rumble = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double progress = static_cast<double>(i) / static_cast<double>(samples.size());
        const double cutoff =
            noise.lowpassStartHz + (noise.lowpassEndHz - noise.lowpassStartHz) * progress;
        const double lowpass = onePoleCoefficient(cutoff);
        smoothed += lowpass * (source.next() - smoothed);
        lowpassed += lowpass * (smoothed - lowpassed);
        rumble += highpass * (lowpassed - rumble);
        const double envelope =
            rise(t, noise.attackSeconds) *
            std::exp(-std::max(0.0, t - noise.attackSeconds) / noise.decaySeconds);
        samples[i] += noise.level * envelope * (lowpassed - rumble);
    }
}

void fadeEdges(std::vector<double>& samples) {
    const std::size_t fadeIn = sampleCount(fadeInSeconds);
    const std::size_t fadeOut = static_cast<std::size_t>(samples.size() * fadeOutShare);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i);
        if (i < fadeIn)
            samples[i] *= rise(t, static_cast<double>(fadeIn));
        const double remaining = static_cast<double>(samples.size() - 1 - i);
        if (remaining < static_cast<double>(fadeOut))
            samples[i] *= rise(remaining, static_cast<double>(fadeOut));
    }
}

} // namespace

std::size_t sampleCount(double durationSeconds) {
    return static_cast<std::size_t>(std::lround(durationSeconds * sampleRate));
}

std::vector<std::int16_t> synthesize(const SoundDescription& sound) {
    std::vector<double> samples(sampleCount(sound.durationSeconds), 0.0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        for (const Note& note : sound.notes)
            samples[i] += noteValue(note, t);
    }
    addNoise(sound.noise, samples);
    fadeEdges(samples);

    double loudest = 0.0;
    for (double sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    const double gain = loudest > 0.0 ? peakLevel / loudest : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double sample : samples)
        pcm.push_back(static_cast<std::int16_t>(std::lround(sample * gain)));
    return pcm;
}

} // namespace vellorin::soundgen
