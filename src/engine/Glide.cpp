/*
 * Moves a card across the table in steps. Each frame's position is computed from the start point
 * as a share of the whole distance, so rounding never adds up over frames. With a distance of -10
 * over 3 frames, frame 1 is at -3.33, which Down rounds to -4 and TowardsZero and Up round to -3.
 */
#include "engine/Glide.h"

#include "engine/CastingRun.h"
#include "engine/TableView.h"
#include "platform/Durations.h"

#include <cmath>

namespace vellorin {

namespace {

int share(int length, int frames, int k, StepRounding rounding) {
    const double part = static_cast<double>(length) / frames * k;
    switch (rounding) {
    case StepRounding::Down:
        return static_cast<int>(std::floor(part));
    case StepRounding::TowardsZero:
        return static_cast<int>(std::trunc(part));
    case StepRounding::Up:
        return static_cast<int>(std::ceil(part));
    }
    return 0;
}

} // namespace

QPoint glideFrame(const Glide& glide, int k) {
    return glide.from + QPoint(share(glide.distance.x(), glide.frames, k, glide.rounding),
                               share(glide.distance.y(), glide.frames, k, glide.rounding));
}

// A pause comes before each move, and the card is raised every frame so it stays on top. With zero
// frames the loop does not run.
QCoro::Task<> glideCard(CastingRun& run, int card, Glide glide) {
    for (int k = 1; k <= glide.frames; ++k) {
        run.table().raiseCard(card);
        co_await run.pause(glide.pace);
        run.table().moveCard(card, glideFrame(glide, k));
    }
}

QCoro::Task<> glideCardTo(CastingRun& run, int card, QPoint target) {
    // The card delay comes once, before the first frame.
    co_await run.pauseCounts(run.settings().cardDelay);
    const QPoint from = run.table().cardPlace(card).topLeft();
    co_await glideCard(run, card, {from, target - from, run.settings().moveFrames, frameInterval});
}

} // namespace vellorin
