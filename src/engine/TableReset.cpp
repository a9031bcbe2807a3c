/*
 * Resets the global program state and the main window's widgets for casting number `casting`. Deck
 * and positions return to their identity order, upright and closed, and the meaning-card and
 * significator slots are emptied. The casting is then loaded, and the loaded deck kind sets the
 * backs. After that the special cards are placed, the engine flags are zeroed and the casting name
 * is taken from the settings. The deck kind must be read only after loading, because LOAD_CASTING
 * fills state.casting.
 */
#include "datafiles/CastingFile.h"
#include "engine/Interpreter.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/BarSurface.h"
#include "table/Bevel.h"
#include "table/CardSurface.h"
#include "table/LabelButton.h"
#include "table/Placement.h"

namespace vellorin {

void RESET_TABLE(MAIN_P& window, int casting) {
    ProgramState& state = program();
    // For places 1..78, the deck order and position cards are set to i, with every card upright
    // and every position closed.
    for (int i = 1; i <= 78; ++i) {
        state.deck.deckOrder[i] = static_cast<std::int16_t>(i);
        state.deck.deckReversed[i] = 0;
        state.positions.positionCard[i] = static_cast<std::int16_t>(i);
        state.positions.positionReversed[i] = 0;
        state.positions.positionOpen[i] = 0;
    }
    // After the loop, the two special slots are set to card 0, with no orientation rule and no
    // horizontal placement.
    for (int slot : {meaningCardSlot, significatorSlot}) {
        state.positions.positionCard[slot] = 0;
        state.positions.positionReversed[slot] = 0;
        state.casting.positionOrientationRule[slot] = 0;
        state.casting.positionHorizontal[slot] = 0;
    }
    // The button is raised only when loading fails and castingLoaded is -1.
    if (!LOAD_CASTING(casting, state.casting, state.settings, state.table) &&
        state.casting.castingLoaded == -1) {
        // A file of another version: its casting button no longer looks chosen.
        const int button = casting - 50 * state.castingPage;
        if (button >= 1 && button <= 50)
            BEV_BAR(bevelRaised, window.Picture2, window.Label1[button], 0);
    }

    // The deck kind is read after loading: a rune deck resets 25 card surfaces, any other kind
    // resets 78.
    const bool rune = state.casting.castingDeckKind == 1;
    const QImage& back = window.Picture7[rune ? 4 : 0];
    for (int i = 1; i <= (rune ? 25 : 78); ++i)
        window.Picture1[i]->setPicture(back);
    const CastingDefinition& c = state.casting;
    const std::pair<CardSurface*, QPoint> specials[] = {
        {window.Picture9, {c.meaningCardX, c.meaningCardY}},
        {window.Picture19, {c.significatorX, c.significatorY}},
        {window.Picture20, {c.keyCardX, c.keyCardY}},
    };
    // Each special surface takes the back and is moved by nameTopLeft from the casting's centre
    // for it.
    for (const auto& [surface, centre] : specials) {
        surface->setPicture(back);
        surface->move(nameTopLeft(centre, surface->size()));
    }

    EngineState& engine = state.engine;
    // Every engine flag of the previous casting goes back to 0.
    engine.significatorShown = engine.keyCardShown = engine.meaningCardShown = 0;
    engine.meaningCardDeckPlace = 0;
    engine.openingPhase = engine.meaningsAvailable = engine.moveAllowed = engine.openedByHand = 0;
    engine.namesEnabled = 0;
    engine.meaningAreaShown = 0;
    window.Picture4->move(c.meaningPanelX, c.meaningPanelY);
    // The name is copied only for castings 1..castingSlotCount; for any other number, castingName
    // stays as it was.
    if (casting >= 1 && casting <= castingSlotCount)
        state.casting.castingName = state.settings.castingNames[casting];
}

} // namespace vellorin
