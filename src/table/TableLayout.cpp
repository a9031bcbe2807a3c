#include "table/TableLayout.h"

#include "engine/EngineWaits.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/CardSurface.h"
#include "table/Effects.h"
#include "table/LayingCards.h"
#include "table/Placement.h"
#include "table/TableLabel.h"

#include <algorithm>

namespace vellorin {

QCoro::Task<> LAY_CARD_BACKS(MAIN_P& window) {
    const CastingDefinition& casting = program().casting;
    for (int i = 1; i <= castingPositionCount; ++i)
        window.Picture1[i]->hide();
    for (int i = 1; i <= laidCardCount(); ++i) {
        // Each card gets painted before the next one is laid, even without a delay.
        co_await nextEventTurn();
        if (stopRequested())
            co_return;
        CardSurface& card = *window.Picture1[i];
        if (const QImage* back =
                castingBack(window, casting.castingDeckKind, casting.positionHorizontal[i]))
            card.setPicture(*back);
        card.move(cardTopLeft({casting.positionX[i], casting.positionY[i]}, card.size()));
        card.raise();
        card.show();
        co_await WAIT_STEPS(program().settings.cardDelay);
        co_await PLAY_EFFECT(1, 0);
    }
    raiseBarsAboveCards(window);
}

QCoro::Task<> SHOW_LABELS(MAIN_P& window) {
    const CastingDefinition& casting = program().casting;
    for (int i = 1; i <= castingPositionCount; ++i)
        window.Label10[i]->hide();
    const int count = std::clamp<int>(casting.castingLabelCount, 0, castingPositionCount);
    for (int i = 1; i <= count && !stopRequested(); ++i) {
        TableLabel& label = *window.Label10[i];
        label.setCaption(casting.positionLabel[i]);
        label.move(cardTopLeft({casting.labelX[i], casting.labelY[i]}, label.size()));
        label.show();
    }
    // Labels come without a delay, so they are laid together and painted in one turn;
    // a turn per label would repaint the table up to 78 times for nothing.
    co_await nextEventTurn();
}

void HIDE_NAMES(MAIN_P& window) {
    for (int i = 1; i <= castingPositionCount; ++i)
        window.Label3[i]->hide();
    program().engine.namesEnabled = 1;
}

QCoro::Task<> LAY_CASTING_CARDS(MAIN_P& window) {
    if (program().settings.motionAndSound == 1)
        co_await DEAL_FROM_CENTRE(window);
    else
        co_await LAY_CARD_BACKS(window);
}

} // namespace vellorin
