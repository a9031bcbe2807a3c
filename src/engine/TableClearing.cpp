// Clearing the table, the casting's message and the end of a casting.
#include "engine/EngineWaits.h"
#include "engine/Interpreter.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/BevelGeometry.h"
#include "table/CardSurface.h"
#include "table/LabelButton.h"
#include "table/Placement.h"
#include "table/TableImages.h"
#include "table/TableLabel.h"

#include <QFrame>

namespace vellorin {

namespace {

// The vertical back of the casting's deck kind.
const QImage& verticalBack(const MAIN_P& window) {
    // Index 4 is used when castingDeckKind is 1, and index 0 for any other kind.
    return window.Picture7[program().casting.castingDeckKind == 1 ? 4 : 0];
}

void centreOnTable(QWidget& item) {
    // The table is measured before its centre is read, so the geometry reflects the table's
    // current size.
    MEASURE_TABLE(program().table);
    const TableGeometry& table = program().table;
    item.move(cardTopLeft({table.tableCentreX, table.tableCentreY}, item.size()));
}

} // namespace

void CLEAR_TABLE(MAIN_P& w) {
    w.clearDrawing();
    // Card surfaces 1..78 and their two labels are hidden. Each picture goes back to the current
    // kind's back, so the next card shown starts face down.
    for (int i = 1; i <= 78; ++i) {
        w.Picture1[i]->hide();
        w.Label10[i]->hide();
        w.Label3[i]->hide();
        w.Picture1[i]->setPicture(verticalBack(w));
    }
    for (QWidget* item : std::initializer_list<QWidget*>{
             w.Picture4, w.Picture8, w.Picture10, w.Picture9, w.Picture19, w.Picture20, w.Label5,
             w.Label6, w.Label14, w.Label15, w.Label19, w.Label20, w.Shape1})
        item->hide();
    // The three entries of each of these arrays, indices 0..2, are hidden as well.
    for (int i = 0; i < 3; ++i) {
        w.Picture12[i]->hide();
        w.Label17[i]->hide();
        w.Label18[i]->hide();
    }
    // Turning off namesEnabled goes with the cleared table.
    program().engine.namesEnabled = 0;
}

void SHOW_CASTING_MESSAGE(MAIN_P& window) {
    window.Label6->setCaption(program().casting.castingMessage);
    centreOnTable(*window.Label6);
    window.Label6->show();
    // Raising the message keeps it above the cards.
    window.Label6->raise();
}

void END_CASTING(MAIN_P& window) {
    ProgramState& state = program();
    // The stop request and the reset casting number are set before the table is cleared.
    state.engine.stopRequested = 1;
    state.engine.currentCasting = 0;
    CLEAR_TABLE(window);
    state.casting.descriptionText1.clear();
    state.casting.descriptionText2.clear();
    // The background is drawn only when showBackground is exactly 1, using backgroundNumber + 1.
    if (state.settings.showBackground == 1)
        SHOW_BACKGROUND(window, state.settings.backgroundNumber + 1);
    // All 50 casting buttons lose their selected look.
    for (int i = 1; i <= 50; ++i)
        window.Label1[i]->showSelectedLook(false);
    window.Label2[2]->showSelectedLook(false);
    window.drawStartButton(bevelRaised);
    window.Label2[2]->setText(QString());
    // The table title is centred the same way as the casting message.
    window.Label15->setCaption(state.settings.tableTitle);
    centreOnTable(*window.Label15);
    window.Label15->show();
}

} // namespace vellorin
