#include "engine/CastingEngine.h"

#include "datafiles/CastingFile.h"
#include "datafiles/CastingRegistry.h"
#include "datafiles/ProgramData.h"
#include "datafiles/TableGeometry.h"
#include "engine/CastingControls.h"
#include "engine/CastingLayout.h"
#include "engine/CastingRun.h"
#include "engine/Instructions.h"
#include "engine/Interpreter.h"
#include "engine/SpecialCards.h"
#include "engine/TableProcedures.h"
#include "engine/TableView.h"
#include "platform/Detached.h"
#include "platform/RandomSource.h"

#include <utility>

namespace vellorin {

CastingEngine::CastingEngine(ProgramData& program, TableView& table, CastingControls& controls,
                             ResultKeeper& results, RandomSourceMaker makeRandomSource)
    : program(program), table(table), controls(controls), results(results),
      makeRandomSource(std::move(makeRandomSource)) {}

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
    // A run that ended with its deck laid out leaves its casting to follow the table now.
    applyPendingShift();
    current = std::make_shared<CastingRun>(program, casting_, table, controls, results,
                                           makeRandomSource());
    current->setWhenCastingEnds([this] { forgetCasting(); });
    current->setWhenOperationDone([this] { applyPendingShift(); });
    return current;
}

QCoro::Task<> CastingEngine::chooseCasting(int chosenSlot, CastingRead read) {
    if (loading) {
        current->end(RunEnd::Stopped);
        co_return;
    }
    controls.showCastingPressed(chosenSlot);
    loading = true;
    if (current)
        table.clear(current->casting().deckKind);
    slot = chosenSlot;
    castingTableSize = table.tableSize();
    pendingShift = {};
    // The casting goes by its slot's name in the registry, as the bar shows it.
    CastingRegistry(program.settings).nameCasting(read.casting, slot);
    // A file of another version was refused with its message; it counts as no casting of
    // this program's.
    casting_ = std::make_shared<const Casting>(std::move(read.casting));
    startable = true;
    // Whatever ran before ends for good, so that it never goes on over the new casting.
    const std::shared_ptr<CastingRun> run = replaceRun();
    showChosenCasting(*run);
    if (casting_->cardsShownAtChoice) {
        const std::weak_ptr<const bool> engine = alive;
        try {
            co_await layCastingCards(*run);
            co_await showLabels(*run);
            drawLines(*run);
        } catch (const RunEnded&) {
            if (engine.expired())
                co_return;
            loading = false;
            controls.showCastingRaised(chosenSlot);
            // Only a stopped laying out leaves the casting to finish loading.
            if (run->endReason() != RunEnd::Stopped)
                co_return;
        }
    }
    loading = false;
    controls.showCastingRaised(chosenSlot);
    if (read.status == CastingRead::Status::Missing)
        refuseCasting(QStringLiteral("キャスティング設定ファイルが存在しません。"));
    else if (casting_->deckKind != DeckKind::Rune)
        refuseCasting(QStringLiteral("ヴェロリンのファイルではありません。"));
}

// The table as a chosen casting shows it first: its backs, places, background and message,
// its button chosen and the start button ready.
void CastingEngine::showChosenCasting(CastingRun& run) {
    const Casting& casting = run.casting();
    clearTable(run);
    prepareTable(casting, table);
    table.clearBackground();
    table.hideCastingMessage();
    if (casting.backgroundShownAtChoice)
        table.showBackground(casting.backgroundNumber + 1);
    controls.showChosenCasting(slot);
    startPending_ = true;
    controls.showStartButtonSelected(false);
    controls.showStartButtonRaised();
    controls.setStartCaption(QStringLiteral("スタート"));
    if (casting.messageShownAtChoice)
        showCastingMessage(run);
    instruct(run, {Step::PressStart});
}

// The table runs only the rune castings of files it could read. The slot stays the one
// chosen, so that its casting can be made or mended in the editors.
void CastingEngine::refuseCasting(const QString& message) {
    current->end(RunEnd::Stopped);
    clearTable(*current);
    startPending_ = false;
    startable = false;
    controls.showStartButtonSelected(false);
    controls.setStartCaption(QString());
    controls.showChosenCasting(0);
    table.clearBackground();
    table.showCastingMessage(message);
}

void CastingEngine::forgetCasting() {
    slot = 0;
    casting_.reset();
    pendingShift = {};
    startPending_ = false;
    startable = false;
}

void CastingEngine::stopForEditing() {
    if (current) {
        current->end(RunEnd::Stopped);
        clearTable(*current);
    }
    loading = false;
    startPending_ = false;
}

void CastingEngine::startOrAdvance() {
    if (!casting_ || !startable)
        return;
    if (cardsMoving()) {
        current->nextWhileMoving();
        return;
    }
    if (startPending_ && saidWhyItCannotStart())
        return;
    controls.showStartButtonSelected(true);
    controls.showStartButtonPressed();
    if (startPending_)
        startSequence();
    else
        next();
}

// A casting whose deck could never fill its positions (a file written elsewhere) says so on
// the table instead of starting, and the table stays as the choice left it.
bool CastingEngine::saidWhyItCannotStart() {
    switch (castingFault(*casting_)) {
    case CastingFault::None:
        return false;
    case CastingFault::NoCards:
        table.showCastingMessage(QStringLiteral(
            "使用カードが選択されていないため、このキャスティングは開始できません。"));
        return true;
    case CastingFault::FewerCardsThanPositions:
        table.showCastingMessage(
            QStringLiteral("表示カード数 %1 に対して使用カードが %2 枚しかないため、"
                           "このキャスティングは開始できません。")
                .arg(casting_->positionCount)
                .arg(casting_->cardSet.size()));
        return true;
    }
    return false;
}

// The casting may still be laid out; its sequence takes the table over from here.
void CastingEngine::startSequence() {
    const std::shared_ptr<CastingRun> run = replaceRun();
    startPending_ = false;
    controls.showStartButtonPressed();
    clearTable(*run);
    startDetached(runSequence(run), QStringLiteral("The sequence of casting %1").arg(slot));
}

void CastingEngine::next() {
    if (!casting_ || !startable)
        return;
    if (cardsMoving()) {
        current->nextWhileMoving();
        return;
    }
    controls.showStartButtonPressed();
    deliver({InputKind::Next});
}

void CastingEngine::deliver(const Input& input) {
    if (current)
        current->deliver(input);
}

void CastingEngine::showSpecialFacesAgain() {
    if (current)
        vellorin::showSpecialFacesAgain(*current);
}

void CastingEngine::followTableResize() {
    const QSize before = std::exchange(castingTableSize, table.tableSize());
    if (!casting_ || program.settings.autoAdjustPositions != 1 || before.isEmpty())
        return;
    const TableGeometry from = measureTable(before);
    const TableGeometry to = measureTable(castingTableSize);
    pendingShift +=
        QPoint(to.tableCentreX - from.tableCentreX, to.tableCentreY - from.tableCentreY);
    // A row or piles on the table keep the places their operation knows them by.
    if (current && !current->hasEnded() && current->deckLaidOut())
        return;
    applyPendingShift();
}

void CastingEngine::applyPendingShift() {
    const QPoint by = std::exchange(pendingShift, QPoint());
    if (by.isNull() || !casting_)
        return;
    auto moved = std::make_shared<Casting>(*casting_);
    moveCastingBy(*moved, by);
    casting_ = std::move(moved);
    if (current)
        current->moveTo(casting_);
    table.shiftItems(by);
}

bool CastingEngine::cardsMoving() const {
    return current && !current->hasEnded() && current->cardsMoving();
}

bool CastingEngine::automaticWhirlRunning() const {
    return current && !current->hasEnded() && current->automaticWhirlRunning();
}

} // namespace vellorin
