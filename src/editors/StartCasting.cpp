// Loading a casting onto the table, ready for "スタート".
#include "datafiles/CastingFile.h"
#include "editors/CastingList.h"
#include "engine/EngineWaits.h"
#include "engine/Interpreter.h"
#include "engine/OperationTable.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/BarSurface.h"
#include "table/Bevel.h"
#include "table/LabelButton.h"
#include "table/Placement.h"
#include "table/TableImages.h"
#include "table/TableLabel.h"
#include "table/TableLayout.h"

namespace vellorin {

namespace {

constexpr int keyCardCode = 33;

void showCastingBackground(MAIN_P& window) {
    const CastingDefinition& casting = program().casting;
    if (casting.showCastingBackground == 1)
        SHOW_BACKGROUND(window, casting.castingBackgroundNumber + 1);
}

void showCastingButtonsNormal(MAIN_P& window) {
    for (int i = 1; i <= 50; ++i)
        window.Label1[i]->showSelectedLook(false);
}

// A sequence that shows the key card counts it in the result before it has run.
void markKeyCardUse() {
    ProgramState& state = program();
    const QString& sequence = state.casting.operationSequence;
    for (int at = 0; at < sequence.size() && state.engine.stopRequested != 1; at += 2)
        if (operationCodeValue(sequence.mid(at, 2)) == keyCardCode)
            state.engine.keyCardShown = 1;
}

void showTableMessage(MAIN_P& window, const QString& text) {
    TableGeometry& table = program().table;
    MEASURE_TABLE(table);
    window.Label6->setCaption(text);
    window.Label6->move(
        cardTopLeft({table.tableCentreX, table.tableCentreY}, window.Label6->size()));
    window.Label6->show();
}

// Cards, labels and lines; false when a closing table cancelled the laying out.
QCoro::Task<bool> layCastingOut(MAIN_P& window) {
    try {
        co_await LAY_CASTING_CARDS(window);
        co_await SHOW_LABELS(window);
        DRAW_LINES(window);
    } catch (const RunCancelled&) {
        co_return false;
    }
    co_return true;
}

// This program runs only rune castings.
void refuseTarotCasting(MAIN_P& window) {
    ProgramState& state = program();
    state.engine.startPending = 0;
    state.engine.loadInProgress = 0;
    CLEAR_TABLE(window);
    CLEAR_CASTING(state.casting);
    CLEAR_WAITS(window);
    window.Label2[2]->showSelectedLook(false);
    window.Label2[2]->setText(QString());
    showCastingButtonsNormal(window);
    window.clearBackgroundPicture();
    showTableMessage(window, QStringLiteral("ヴェロリンのファイルではありません。"));
}

} // namespace

QCoro::Task<> START_CASTING(MAIN_P& window, int p) {
    ProgramState& state = program();
    EngineState& engine = state.engine;
    // A second start while one loads only stops the first one's laying out.
    if (engine.loadInProgress == 1) {
        engine.stopRequested = 1;
        CLEAR_WAITS(window);
        notifyEngine();
        co_return;
    }
    const int first = 50 * state.castingPage;
    BEV_BAR(bevelPressed, window.Picture2, window.Label1[p], 0);
    engine.loadInProgress = 1;
    CLEAR_TABLE(window);

    // Whatever ran before ends for good, so that it never resumes over the new casting.
    engine.stopRequested = 1;
    cancelRun();
    CLEAR_CASTING(state.casting);
    CLEAR_WAITS(window);
    engine.currentCasting = static_cast<std::int16_t>(first + p);
    engine.stopRequested = 0;

    RESET_TABLE(window, engine.currentCasting);
    state.casting.castingName = state.settings.castingNames[engine.currentCasting];
    window.clearBackgroundPicture();
    window.Label6->hide();
    showCastingBackground(window);
    showCastingButtonsNormal(window);
    window.Label1[p]->showSelectedLook(true);
    engine.startPending = 1;

    window.Label2[2]->showSelectedLook(false);
    window.drawStartButton(bevelRaised);
    markKeyCardUse();
    window.Label2[2]->setText(QStringLiteral("スタート"));
    state.deck.initialDeckString = state.casting.deckString;
    if (state.casting.showCastingMessage == 1)
        SHOW_CASTING_MESSAGE(window);
    // Still loading while the cards are laid out: a start arriving meanwhile is a stop.
    bool cancelled = false;
    if (state.casting.showCastingCards == 1)
        cancelled = !co_await layCastingOut(window);
    engine.loadInProgress = 0;
    if (cancelled)
        co_return;

    if (state.casting.castingLoaded == 0) {
        CLEAR_TABLE(window);
        CLEAR_WAITS(window);
        showTableMessage(window, QStringLiteral("キャスティング設定ファイルが存在しません。"));
        co_return;
    }
    if (state.casting.castingDeckKind == 1)
        co_return;
    refuseTarotCasting(window);
}

} // namespace vellorin
