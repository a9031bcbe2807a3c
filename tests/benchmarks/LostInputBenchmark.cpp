// Counts the inputs the table loses when the user jumps onto a target and clicks at once,
// as a touch screen, a pen or an accessibility tool does. A copy of the built program
// folder (or of the folder given) runs on the table window offscreen; a scripted user goes
// through the shipped castings, again and again until it has acted at `--waits` waits
// (200 unless given), and gives every action as a pointer that arrives on its target (the
// start button, a card, the 選択 or 反転 button) and presses in the same moment, with no
// event handled in between. An action is lost when the casting does not take it: the card
// stays closed, the whirl goes on, the wait goes on. A lost action is tried again.
// Printed: per casting the actions and the lost ones, then the totals; with --steps, every
// action and whether it was lost.
#include "benchmarks/WatchedReading.h"
#include "datafiles/ProgramData.h"
#include "engine/CastingEngine.h"
#include "engine/CastingRun.h"
#include "platform/FontSubstitutes.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "shell/TableWindow.h"
#include "startup/Startup.h"
#include "support/FolderCopy.h"
#include "support/ScriptedMessages.h"
#include "support/TableInspection.h"
#include "support/TableWindowInspection.h"
#include "table/CardSurface.h"
#include "table/TableWidget.h"
#include "widgets/LabelButton.h"
#include "widgets/TableLabel.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

using namespace vellorin;

// Nothing is heard, and no sound holds the table.
class SilentSound final : public Sound {
public:
    SilentSound() { Sound::install(this); }
    ~SilentSound() override { Sound::install(nullptr); }
    QCoro::Task<> play(QString, bool) override { co_return; }
};

// The pointer arrives in the middle of the widget and presses there at once: the movement
// and the press reach the program in one go, as a jump and a click do.
void jumpAndClick(QWidget* target) {
    const QPointF inside(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(inside);
    QMouseEvent move(QEvent::MouseMove, inside, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QMouseEvent press(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

bool everyStep = false;

constexpr InputKind clickedInputs[] = {InputKind::Next, InputKind::CardClick,
                                       InputKind::SelectPressed, InputKind::ReversePressed};

// How an action shows that the casting took it.
enum class Check { CardOpened, WhirlStopped, WaitEnded };

struct Tally {
    int actions = 0;
    int lost = 0;
};

// The user of one reading, from the choice of the casting to its end.
class JumpingUser {
public:
    JumpingUser(TableWindow& window, int slot) : window(window), engine(window.engine()) {
        testing::inside(window).castingBar()->showPage((slot - 1) / 5);
        QTest::mouseClick(testing::inside(window).castingButton(slot), Qt::LeftButton);
    }

    void look() {
        if (finished)
            return;
        if (checking && !settled())
            return;
        if (!engine.casting() || readingOver) {
            finished = true;
            return;
        }
        if (readyForTheUser())
            takeTheAction();
    }

    bool finished = false;
    Tally tally;

private:
    const CastingRun* run() const { return engine.run(); }
    bool waitsFor(InputKind kind) const { return run() && run()->waitsFor(kind); }
    bool whirls() const { return waitsFor(InputKind::TableClick); }
    testing::TableInspection table() const {
        return testing::inside(*testing::inside(window).table());
    }

    bool readyForTheUser() const {
        if (engine.startPending())
            return !engine.cardsMoving() && !engine.isLoading();
        return std::any_of(std::begin(clickedInputs), std::end(clickedInputs),
                           [this](InputKind kind) { return waitsFor(kind); });
    }

    // Whether the action was taken, or has had its time: a lost one counts and is tried
    // again.
    bool settled() {
        bool taken = !engine.casting() || !run() || run() != runAtAction || run()->hasEnded();
        if (!taken) {
            switch (check) {
            case Check::CardOpened:
                taken = run()->reading().position(openedPosition).open;
                break;
            case Check::WhirlStopped:
                // The whirl that takes the stop finishes its pass without asking again.
                taken = !whirls() || table().instructionLine()->isHidden();
                break;
            case Check::WaitEnded:
                taken = run()->waitsSoFar() != waitsAtAction;
                break;
            }
        }
        const qint64 patience = check == Check::WhirlStopped ? 5000 : 1000;
        if (!taken && sinceAction.elapsed() < patience)
            return false;
        lostInARow = taken ? 0 : lostInARow + 1;
        if (!taken) {
            if (everyStep)
                std::printf("     (lost)\n");
            ++tally.lost;
            // Tried again.
            whirlStopped = false;
        }
        checking = false;
        return true;
    }

    void act(QWidget* target, Check howTaken, int card = 0) {
        ++tally.actions;
        if (everyStep) {
            const auto* button = qobject_cast<LabelButton*>(target);
            std::printf("     %s\n", qPrintable(button ? button->text().trimmed()
                                                       : QStringLiteral("カード %1").arg(card)));
        }
        check = howTaken;
        openedPosition = card;
        runAtAction = run();
        waitsAtAction = run() ? run()->waitsSoFar() : 0;
        checking = !engine.startPending();
        sinceAction.start();
        jumpAndClick(target);
    }

    void press(Check howTaken = Check::WaitEnded) {
        act(testing::inside(window).startButton(), howTaken);
    }
    void clickCard(int card) {
        act(table().positionCard(card), Check::WaitEnded, card);
        ++clicksInStep;
    }

    void takeTheAction() {
        if (engine.startPending() || openingDone) {
            readingOver = openingDone;
            press();
            return;
        }
        if (whirls()) {
            if (!whirlStopped)
                press(Check::WhirlStopped);
            whirlStopped = true;
            return;
        }
        whirlStopped = false;
        // A step of the deck is known by what its read-out says.
        const TableLabel* readout = table().operationReadout();
        const QString operation = readout->isHidden() ? QString() : readout->text();
        if (operation != stepOperation) {
            stepOperation = operation;
            clicksInStep = 0;
        }
        if (waitsFor(InputKind::SelectPressed) || waitsFor(InputKind::ReversePressed)) {
            if (clicksInStep++ == 0)
                act(waitsFor(InputKind::SelectPressed) ? table().selectCaption()
                                                       : table().reverseCaption(),
                    Check::WaitEnded);
            else
                press();
            return;
        }
        if (waitsFor(InputKind::CardDoubleClick)) {
            openNextCard();
            return;
        }
        if (waitsFor(InputKind::CardClick)) {
            chooseOnTheRow(operation);
            return;
        }
        press();
    }

    void openNextCard() {
        const Casting& casting = *engine.casting();
        // A card that cannot be opened by hand is left to 次へ.
        if (lostInARow >= 3)
            openingDone = true;
        for (int position = 1; !openingDone && position <= casting.positionCount; ++position)
            if (!casting.position(position).disabled && !run()->reading().position(position).open) {
                act(table().positionCard(position), Check::CardOpened, position);
                return;
            }
        openingDone = true;
        press();
    }

    // What the row of cards is laid out for, as its read-out says.
    void chooseOnTheRow(const QString& operation) {
        const int wanted = engine.casting()->positionCount;
        if (operation.contains(QStringLiteral("カット位置の前後")))
            clicksInStep == 0 ? clickCard(13) : press();
        else if (operation.contains(QStringLiteral("２分割")))
            clickCard(13);
        else if (operation.contains(QStringLiteral("３分割")))
            clickCard(clicksInStep == 0 ? 9 : 17);
        else if (operation.contains(QStringLiteral("任意の位置")))
            clicksInStep < wanted ? clickCard(2 * clicksInStep + 1) : press();
        else if (operation.contains(QStringLiteral("等間隔")) ||
                 operation.contains(QStringLiteral("象徴札")))
            clickCard(5);
        else
            press();
    }

    TableWindow& window;
    CastingEngine& engine;
    QElapsedTimer sinceAction;
    const CastingRun* runAtAction = nullptr;
    int waitsAtAction = 0;
    bool checking = false;
    Check check = Check::WaitEnded;
    int openedPosition = 0;
    int clicksInStep = 0;
    int lostInARow = 0;
    bool whirlStopped = false;
    QString stepOperation;
    bool openingDone = false;
    bool readingOver = false;
};

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    everyStep = arguments.removeAll(QStringLiteral("--steps")) > 0;
    int wantedWaits = 200;
    if (const int at = arguments.indexOf(QStringLiteral("--waits"));
        at >= 0 && at + 1 < arguments.size()) {
        wantedWaits = arguments[at + 1].toInt();
        arguments.remove(at, 2);
    }
    const QString original =
        arguments.isEmpty() ? QStringLiteral(VELLORIN_PROGRAM_DIR) : arguments.front();
    installJapaneseFontSubstitutes();
    QTemporaryDir folder;
    if (!testing::workOnCopyOfProgramFolder(original, folder))
        return 1;
    testing::ScriptedMessages messages;
    SilentSound sound;
    ProgramData program;
    loadDataFiles(program);
    TableWindow window(program);
    window.load();
    window.show();

    Tally total;
    for (int round = 1; total.actions < wantedWaits; ++round) {
        for (int slot = 1; slot <= 9; ++slot) {
            JumpingUser user(window, slot);
            benchmarks::watchUntilFinished(user);
            std::printf("round %d SP%-2d %3d actions %3d lost%s\n", round, slot, user.tally.actions,
                        user.tally.lost, user.finished ? "" : "  (did not reach its end)");
            total.actions += user.tally.actions;
            total.lost += user.tally.lost;
        }
    }
    std::printf("total: %d actions, %d lost\n", total.actions, total.lost);
    for (const QString& message : messages.shown)
        std::printf("message: %s\n", qPrintable(message));
    return 0;
}
