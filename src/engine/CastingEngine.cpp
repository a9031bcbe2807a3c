#include "engine/CastingEngine.h"

#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "engine/CastingControls.h"
#include "engine/CastingLayout.h"
#include "engine/CastingRun.h"
#include "engine/Interpreter.h"
#include "engine/OperationTable.h"
#include "engine/SpecialCards.h"
#include "engine/TableProcedures.h"
#include "engine/TableView.h"
#include "platform/Detached.h"

namespace vellorin {

namespace {
constexpr int castingButtonsPerPage = 50;
} // namespace

CastingEngine::CastingEngine(ProgramData& program, TableView& table, CastingControls& controls,
                             ResultKeeper& results, RandomSource& random)
    : program(program), table(table), controls(controls), results(results), random(random) {}

CastingEngine::~CastingEngine() {
    close();
}

void CastingEngine::close() {
    if (current)
        current->end(RunEnd::Closed);
}

std::shared_ptr<CastingRun> CastingEngine::replaceRun() {
    if (current)
        current->end(RunEnd::Replaced);
    current = std::make_shared<CastingRun>(program, state_, table, controls, results, random);
    return current;
}

QCoro::Task<> CastingEngine::chooseCasting(int button) {
    if (loading) {
        current->end(RunEnd::Stopped);
        co_return;
    }
    const int slot = castingButtonsPerPage * program.castingPage + button;
    controls.showCastingButtonPressed(button);
    loading = true;
    clearTable(state_, table);
    // Whatever ran before ends for good, so that it never goes on over the new casting.
    const std::shared_ptr<CastingRun> run = replaceRun();
    clearCasting(state_.casting);
    state_.currentCasting = slot;
    resetTable(program, state_, table, controls, slot);
    CastingDefinition& casting = state_.casting;
    table.clearBackground();
    table.hideCastingMessage();
    if (casting.showCastingBackground == 1)
        table.showBackground(casting.castingBackgroundNumber + 1);
    controls.showChosenCastingButton(button);
    state_.startPending = true;
    controls.showStartButtonSelected(false);
    controls.showStartButtonRaised();
    markKeyCardUse();
    controls.setStartCaption(QStringLiteral("スタート"));
    state_.deck.initialDeckString = casting.deckString;
    if (casting.showCastingMessage == 1)
        showCastingMessage(state_, table);

    if (casting.showCastingCards == 1) {
        const std::weak_ptr<const bool> engine = alive;
        try {
            co_await layCastingCards(*run);
            co_await showLabels(*run);
            drawLines(*run);
        } catch (const RunEnded&) {
            if (engine.expired())
                co_return;
            loading = false;
            // Only a stopped laying out leaves the casting to finish loading.
            if (run->endReason() != RunEnd::Stopped)
                co_return;
        }
    }
    loading = false;
    if (!casting.castingLoaded) {
        clearTable(state_, table);
        table.showCastingMessage(QStringLiteral("キャスティング設定ファイルが存在しません。"));
        co_return;
    }
    if (deckKindOf(casting) != DeckKind::Rune)
        refuseTarotCasting();
}

// A sequence that shows the key card counts it in the result before it has run.
void CastingEngine::markKeyCardUse() {
    const QString& sequence = state_.casting.operationSequence;
    for (int at = 0; at < sequence.size(); at += 2)
        if (operationCodeValue(sequence.mid(at, 2)) == codeOf(Operation::ShowKeyCard))
            state_.specials.keyCardShown = true;
}

// The table runs only rune castings.
void CastingEngine::refuseTarotCasting() {
    state_.startPending = false;
    clearTable(state_, table);
    clearCasting(state_.casting);
    controls.showStartButtonSelected(false);
    controls.setStartCaption(QString());
    controls.showChosenCastingButton(0);
    table.clearBackground();
    table.showCastingMessage(QStringLiteral("ヴェロリンのファイルではありません。"));
}

void CastingEngine::startOrAdvance() {
    if (state_.currentCasting == 0 || !state_.casting.castingLoaded || cardsMoving())
        return;
    controls.showStartButtonSelected(true);
    controls.showStartButtonPressed();
    if (state_.startPending)
        startSequence();
    else
        next();
}

// The casting may still be laid out; its sequence takes the table over from here.
void CastingEngine::startSequence() {
    const std::shared_ptr<CastingRun> run = replaceRun();
    state_.startPending = false;
    controls.showStartButtonPressed();
    clearTable(state_, table);
    startDetached(runSequence(run),
                  QStringLiteral("The sequence of casting %1").arg(state_.currentCasting));
}

void CastingEngine::next() {
    if (!state_.casting.castingLoaded || cardsMoving())
        return;
    controls.showStartButtonPressed();
    if (current)
        current->deliver({InputKind::Next});
}

void CastingEngine::deliver(const Input& input) {
    if (current)
        current->deliver(input);
}

void CastingEngine::cardClicked(int card) {
    deliver({InputKind::CardClick, card});
}

void CastingEngine::tableClicked(QPoint point) {
    deliver({InputKind::TableClick, 0, point});
}

void CastingEngine::pointerMoved(QPoint point) {
    deliver({InputKind::PointerMove, 0, point});
}

void CastingEngine::cardPointed(int card) {
    deliver({InputKind::CardPointed, card});
}

void CastingEngine::cardDoubleClicked(int card) {
    deliver({InputKind::CardDoubleClick, card});
}

void CastingEngine::selectPressed() {
    deliver({InputKind::SelectPressed});
}

void CastingEngine::reversePressed() {
    deliver({InputKind::ReversePressed});
}

void CastingEngine::pileEndMarksClicked(int pile) {
    deliver({.kind = InputKind::PileEndMarksClicked, .pile = pile});
}

void CastingEngine::pileDropped(int pile, int onto) {
    deliver({.kind = InputKind::PileDropped, .pile = pile, .dropPile = onto});
}

void CastingEngine::showSpecialFacesAgain() {
    vellorin::showSpecialFacesAgain(state_, table);
}

bool CastingEngine::cardsMoving() const {
    return current && !current->hasEnded() && current->cardsMoving();
}

bool CastingEngine::timedShuffleRunning() const {
    return current && !current->hasEnded() && current->timedShuffleRunning();
}

} // namespace vellorin
