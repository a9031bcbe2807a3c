#include "engine/DeckRow.h"

#include "datafiles/RecordNumbers.h"
#include "engine/EngineWaits.h"
#include "engine/Interpreter.h"
#include "shell/Durations.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/CardSurface.h"
#include "table/Effects.h"

#include <algorithm>
#include <cmath>

namespace vellorin {

namespace {

// The pixels between two neighbours of the row.
constexpr int rowStep = 9;

bool stopRequested() {
    return program().engine.stopRequested == 1;
}

} // namespace

QCoro::Task<int> LAY_DECK_ROW(MAIN_P& window) {
    ProgramState& state = program();
    state.engine.cardMoving = 1;
    CLEAR_TABLE(window);
    MEASURE_TABLE(state.table);
    const QImage& back = window.Picture7[state.casting.castingDeckKind == 1 ? 4 : 0];
    const int count = std::clamp<int>(state.casting.deckCount, 0, 78);
    std::int32_t right = 0, top = 0;
    assignRounded(state.table.tableCentreX + (count * rowStep - back.width()) / 2.0, right);
    assignRounded(state.table.tableCentreY - back.height() / 2.0, top);
    for (int i = 1; i <= count; ++i) {
        const int d = count + 1 - i;
        window.Picture1[d]->hide();
        window.Picture1[i]->setPicture(back);
        window.Picture1[d]->move(right - i * rowStep, top);
        window.Picture1[d]->raise();
    }
    for (int j = count; j >= 1; --j) {
        co_await WAIT_STEPS(state.settings.cardDelay);
        if (stopRequested())
            break;
        co_await PLAY_EFFECT(1, 0);
        window.Picture1[j]->show();
    }
    state.engine.cardMoving = 0;
    co_return top;
}

QCoro::Task<> GLIDE_CARD(CardSurface& surface, int targetLeft, int targetTop, int frames) {
    co_await WAIT_STEPS(program().settings.cardDelay);
    const QPoint start = surface.pos();
    for (int i = 1; i <= frames && !stopRequested(); ++i) {
        surface.raise();
        co_await pauseFor(frameInterval);
        if (stopRequested())
            break;
        const auto step = [&](int from, int to) {
            return from + static_cast<int>(std::floor(static_cast<double>(to - from) / frames * i));
        };
        surface.move(step(start.x(), targetLeft), step(start.y(), targetTop));
    }
}

} // namespace vellorin
