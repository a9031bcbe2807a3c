#pragma once

#include <QCoro/QCoroTask>
#include <QPoint>

#include <chrono>

namespace vellorin {

class CastingRun;

// How a frame's share of the way is rounded to whole pixels.
enum class StepRounding { Down, TowardsZero, Up };

// A card's way across the table: from `from` over `distance` in `frames` frames, each frame
// a whole share of the way after `pace`.
struct Glide {
    QPoint from;
    QPoint distance;
    int frames = 0;
    std::chrono::microseconds pace{0};
    StepRounding rounding = StepRounding::Down;
};

// Where frame k (1..frames) puts the card.
QPoint glideFrame(const Glide& glide, int k);

// Moves the card frame by frame, on top of the others; without frames it stays. Callers set
// it exactly on its target afterwards.
QCoro::Task<> glideCard(CastingRun& run, int card, Glide glide);

// Moves the card from where it lies to `target` in the settings' number of frames, after
// the card delay once: the glide of the deck operations.
QCoro::Task<> glideCardTo(CastingRun& run, int card, QPoint target);

} // namespace vellorin
