/*
 * Resets and prepares the table through TableView and CastingControls. clearTable also resets the
 * open and shown flags of the run's Reading, so that they match the emptied table. prepareTable
 * sets up the table for a casting just chosen. showEmptyTable returns the table to its start-up
 * look, with no casting chosen.
 */
#include "engine/TableProcedures.h"

#include "datafiles/MeaningTables.h"
#include "datafiles/ProgramData.h"
#include "engine/CastingControls.h"
#include "engine/CastingRun.h"
#include "engine/TableView.h"

namespace vellorin {

void clearTable(CastingRun& run) {
    run.table().clear(run.casting().deckKind);
    Reading& reading = run.reading();
    // The reading's open and shown flags are reset together with the table, so no card counts as
    // open or shown once the table is cleared.
    reading.namesShownOnOpening = false;
    reading.cardsLieOpen = false;
    reading.specialCardsShown = {};
    for (PositionCard& position : reading.positions)
        position.open = false;
}

void showCastingMessage(CastingRun& run) {
    run.table().showCastingMessage(run.casting().message);
}

void prepareTable(const Casting& casting, TableView& table) {
    const DeckKind backs = casting.deckKind;
    // A rune deck shows runeCardCount backs; any other kind shows castingPositionCount backs.
    const int cards = backs == DeckKind::Rune ? runeCardCount : castingPositionCount;
    for (int i = 1; i <= cards; ++i)
        table.showBack(i, backs, Placement::Vertical);
    table.placeSpecialCard(SpecialCard::MeaningCard, backs, casting.meaningCardCentre);
    table.placeSpecialCard(SpecialCard::Significator, backs, casting.significatorCentre);
    table.placeSpecialCard(SpecialCard::KeyCard, backs, casting.keyCardCentre);
    // Each special card is named by its label, with an empty second text.
    for (SpecialCard card :
         {SpecialCard::MeaningCard, SpecialCard::Significator, SpecialCard::KeyCard})
        table.nameCard(slotOf(card), specialCardLabel(card), QString());
    table.placeMeaningPanel(casting.meaningPanelTopLeft);
}

void showEmptyTable(const ProgramData& program, TableView& table, CastingControls& controls) {
    const SettingsRecord& settings = program.settings;
    // The background is shown only when showBackground is exactly 1, with number backgroundNumber
    // + 1.
    if (settings.showBackground == 1)
        table.showBackground(settings.backgroundNumber + 1);
    controls.showChosenCasting(0);
    controls.showStartButtonSelected(false);
    controls.showStartButtonRaised();
    controls.setStartCaption(QString());
    table.showStartupMessage(settings.tableTitle);
}

} // namespace vellorin
