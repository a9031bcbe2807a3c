#include "datafiles/RecordNumbers.h"
#include "engine/EngineWaits.h"
#include "shell/Durations.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/CardSurface.h"
#include "table/Effects.h"
#include "table/LayingCards.h"
#include "table/Placement.h"

#include <cmath>

namespace vellorin {

namespace {

// Moves the card from the stack towards its place, one awaited frame per step, each step
// a whole part of the way. A stop leaves the card where it is.
QCoro::Task<> glideFromStack(CardSurface& card, QPoint stack, QPoint distance) {
    const int frames = program().settings.moveFrames;
    const auto part = [frames](int length, int k) {
        return static_cast<int>(std::trunc(double(length) / frames * k));
    };
    for (int k = 1; k <= frames; ++k) {
        co_await pauseFor(frameInterval);
        co_await WAIT_STEPS(program().settings.cardDelay);
        if (stopRequested())
            co_return;
        card.move(stack + QPoint(part(distance.x(), k), part(distance.y(), k)));
    }
}

QCoro::Task<> dealBacks(MAIN_P& window) {
    const CastingDefinition& casting = program().casting;
    const int count = laidCardCount();
    for (int i = 1; i <= castingPositionCount; ++i)
        window.Picture1[i]->hide();
    // The stack is of vertical backs; each card turns to its placement when it lands.
    if (const QImage* back = castingBack(window, casting.castingDeckKind, 0))
        for (int i = 1; i <= count; ++i)
            window.Picture1[i]->setPicture(*back);

    MEASURE_TABLE(program().table);
    const QPoint centre(program().table.tableCentreX, program().table.tableCentreY);
    std::int32_t halfWidth = 0;
    std::int32_t halfHeight = 0;
    assignRounded(window.Picture1[1]->width() / 2.0, halfWidth);
    assignRounded(window.Picture1[1]->height() / 2.0, halfHeight);
    const QPoint stack = centre - QPoint(halfWidth, halfHeight);

    if (stopRequested())
        co_return;
    for (int i = 1; i <= count; ++i) {
        window.Picture1[i]->raise();
        window.Picture1[i]->move(stack);
        window.Picture1[i]->show();
    }

    for (int j = 1; j <= count; ++j) {
        co_await nextEventTurn();
        if (stopRequested())
            co_return;
        co_await WAIT_STEPS(program().settings.cardDelay);
        // Card j is dealt from the top of the stack.
        window.Picture1[j + 1]->raise();
        window.Picture1[j]->raise();
        CardSurface& card = *window.Picture1[j];
        const QPoint place(casting.positionX[j], casting.positionY[j]);
        co_await glideFromStack(card, stack, place - centre);
        if (stopRequested())
            co_return;
        if (const QImage* back =
                castingBack(window, casting.castingDeckKind, casting.positionHorizontal[j]))
            card.setPicture(*back);
        card.move(cardTopLeft(place, card.size()));
        co_await PLAY_EFFECT(1, 0);
    }

    if (stopRequested())
        co_return;
    for (int k = 1; k <= count; ++k) {
        window.Picture1[k]->raise();
        window.Picture1[k]->show();
    }
    raiseBarsAboveCards(window);
}

} // namespace

QCoro::Task<> DEAL_FROM_CENTRE(MAIN_P& window) {
    program().engine.cardMoving = 1;
    co_await dealBacks(window);
    // Also after a stop ended the deal early: start and next must answer again.
    program().engine.cardMoving = 0;
}

} // namespace vellorin
