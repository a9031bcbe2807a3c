#include "engine/TableProcedures.h"

#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "engine/CastingControls.h"
#include "engine/CastingState.h"
#include "engine/TableView.h"

namespace vellorin {

namespace {

constexpr int castingButtonsPerPage = 50;

void resetDeckAndPositions(CastingState& state) {
    putInPlaceOrder(state.deck, state.positions);
    state.positions.positionOpen.fill(false);
    for (int slot : {meaningCardSlot, significatorSlot}) {
        state.positions.positionCard[slot] = 0;
        state.positions.positionReversed[slot] = false;
        state.casting.positionOrientationRule[slot] = 0;
        state.casting.positionHorizontal[slot] = 0;
    }
}

void showBacksOfTheCastingsKind(const CastingDefinition& casting, TableView& table) {
    const DeckKind backs = backKindOf(casting);
    const int cards = backs == DeckKind::Rune ? 25 : 78;
    for (int i = 1; i <= cards; ++i)
        table.showBack(i, backs, Placement::Vertical);
    table.placeSpecialCard(SpecialCard::MeaningCard, backs,
                           {casting.meaningCardX, casting.meaningCardY});
    table.placeSpecialCard(SpecialCard::Significator, backs,
                           {casting.significatorX, casting.significatorY});
    table.placeSpecialCard(SpecialCard::KeyCard, backs, {casting.keyCardX, casting.keyCardY});
}

} // namespace

void clearTable(CastingState& state, TableView& table) {
    table.clear(backKindOf(state.casting));
    state.namesEnabled = false;
}

void showCastingMessage(const CastingState& state, TableView& table) {
    table.showCastingMessage(state.casting.castingMessage);
}

void resetTable(ProgramData& program, CastingState& state, TableView& table,
                CastingControls& controls, int slot) {
    resetDeckAndPositions(state);
    if (!loadCasting(slot, state.casting, program.settings, table.tableSize()) &&
        state.casting.castingLoaded) {
        // A file of another version: its casting button no longer looks chosen.
        const int button = slot - castingButtonsPerPage * program.castingPage;
        if (button >= 1 && button <= castingButtonsPerPage)
            controls.showCastingButtonRaised(button);
    }
    showBacksOfTheCastingsKind(state.casting, table);
    state.specials = SpecialCardState{};
    state.namesEnabled = false;
    state.moveAllowed = false;
    table.placeMeaningPanel({state.casting.meaningPanelX, state.casting.meaningPanelY});
    if (slot >= 1 && slot <= castingSlotCount)
        state.casting.castingName = program.settings.castingNames[slot];
}

void endCasting(ProgramData& program, CastingState& state, TableView& table,
                CastingControls& controls) {
    state.currentCasting = 0;
    clearTable(state, table);
    state.casting.descriptionText1.clear();
    state.casting.descriptionText2.clear();
    const SettingsRecord& settings = program.settings;
    if (settings.showBackground == 1)
        table.showBackground(settings.backgroundNumber + 1);
    controls.showChosenCastingButton(0);
    controls.showStartButtonSelected(false);
    controls.showStartButtonRaised();
    controls.setStartCaption(QString());
    table.showStartupMessage(settings.tableTitle);
}

} // namespace vellorin
