// Measures how long the shipped castings make the user watch. A copy of the built program
// folder (or of the folder given) runs on the table window offscreen with its own settings,
// castings and sounds; a scripted user acts the moment a casting takes an action: starts
// it, stops the whirl at once, cuts, reverses, picks and draws as each step asks, opens
// every card and goes on with 次へ. A forced wait lasts from an action until the casting
// takes the next one (or has ended). Printed per casting: the longest forced wait, what it
// followed, and the total; with --steps, every action and the wait after it.
//
// Waited sounds last the length of their files, as with an audio output that reports the
// end of a sound on time.
#include "benchmarks/WatchedReading.h"
#include "datafiles/ProgramData.h"
#include "engine/CastingEngine.h"
#include "engine/CastingRun.h"
#include "platform/FontSubstitutes.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "platform/WavLength.h"
#include "platform/WholeFile.h"
#include "shell/TableWindow.h"
#include "startup/Startup.h"
#include "support/FolderCopy.h"
#include "support/ScriptedMessages.h"
#include "support/TableInspection.h"
#include "support/TableWindowInspection.h"
#include "table/TableWidget.h"
#include "widgets/LabelButton.h"
#include "widgets/TableLabel.h"

#include <QApplication>
#include <QCoro/QCoroTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace vellorin;

// Every waited sound keeps the table for its length; nothing is heard.
class SoundOfItsLength final : public Sound {
public:
    SoundOfItsLength() { Sound::install(this); }
    ~SoundOfItsLength() override { Sound::install(nullptr); }

    QCoro::Task<> play(QString path, bool wait) override {
        if (!wait)
            co_return;
        if (const auto length = wavPlayLength(readWholeFile(path).bytes))
            co_await QCoro::sleepFor(*length);
    }
};

constexpr InputKind userInputs[] = {
    InputKind::Next,          InputKind::CardClick,      InputKind::TableClick,
    InputKind::PointerMove,   InputKind::CardPointed,    InputKind::CardDoubleClick,
    InputKind::SelectPressed, InputKind::ReversePressed, InputKind::PileEndMarksClicked,
    InputKind::PileDropped,
};

// A text filled up to `columns` on a terminal, where Japanese characters take two columns.
QByteArray padded(const QString& text, int columns) {
    int used = 0;
    for (QChar c : text)
        used += c.unicode() >= 0x1100 ? 2 : 1;
    return (text + QString(std::max(columns - used, 0), u' ')).toUtf8();
}

struct Step {
    QString action;
    double forcedWait = 0; // seconds
};

// The user of one reading, from the choice of the casting to its end.
class ScriptedUser {
public:
    ScriptedUser(TableWindow& window, int slot) : window(window), engine(window.engine()) {
        testing::inside(window).castingBar()->showPage((slot - 1) / 5);
        act(QStringLiteral("キャスティング選択"), [&] {
            QTest::mouseClick(testing::inside(window).castingButton(slot), Qt::LeftButton);
        });
    }

    // Watches for the casting to take an action, and takes it at once.
    void look() {
        if (finished || !accepted())
            return;
        steps.back().forcedWait = sinceAction.nsecsElapsed() / 1e9;
        if (!engine.casting() || readingOver) {
            finished = true;
            return;
        }
        takeTheAction();
    }

    bool finished = false;
    std::vector<Step> steps;

private:
    const CastingRun* run() const { return engine.run(); }

    bool waitsForTheUser() const {
        const CastingRun* current = run();
        return current &&
               std::any_of(std::begin(userInputs), std::end(userInputs),
                           [current](InputKind kind) { return current->waitsFor(kind); });
    }
    bool waitsFor(InputKind kind) const { return run() && run()->waitsFor(kind); }
    // The automatic whirl and the mouse whirl take clicks on the table.
    bool whirls() const { return waitsFor(InputKind::TableClick); }

    bool accepted() const {
        if (!engine.casting())
            return true;
        if (engine.startPending())
            return !engine.cardsMoving() && !engine.isLoading();
        if (!run() || (run() == runAtAction && run()->waitsSoFar() <= waitsAtAction))
            return false;
        // The pass the whirl was in finishes after it was stopped; nothing is asked there.
        if (whirlStopped && whirls())
            return false;
        return waitsForTheUser();
    }

    template <class Action> void act(const QString& name, Action action) {
        steps.push_back({name});
        sinceAction.start();
        action();
        runAtAction = run();
        waitsAtAction = run() ? run()->waitsSoFar() : 0;
    }

    void next(const QString& name) {
        act(name, [this] { engine.next(); });
        clicksInStep = 0;
    }
    void deliver(const QString& name, Input input) {
        act(name, [&] { engine.deliver(input); });
        ++clicksInStep;
    }
    void click(int card) {
        deliver(QStringLiteral("カード %1 をクリック").arg(card), {InputKind::CardClick, card});
    }

    static QString readout(TableLabel* label) {
        return label->isHidden() ? QString() : label->text();
    }

    void takeTheAction() {
        whirlStopped = false;
        if (engine.startPending()) {
            act(QStringLiteral("スタート"), [this] { engine.startOrAdvance(); });
            return;
        }
        if (openingDone) {
            // The pause after the opening: whatever follows ends the reading.
            readingOver = true;
            next(QStringLiteral("次へ（読み終えて）"));
            return;
        }
        if (whirls()) {
            whirlStopped = true;
            next(QStringLiteral("シャッフルストップ"));
            return;
        }
        if (waitsFor(InputKind::SelectPressed)) {
            if (clicksInStep == 0)
                deliver(QStringLiteral("選択"), {InputKind::SelectPressed});
            else
                next(QStringLiteral("次へ（乱数で引く）"));
            return;
        }
        if (waitsFor(InputKind::ReversePressed)) {
            if (clicksInStep == 0)
                deliver(QStringLiteral("反転"), {InputKind::ReversePressed});
            else
                next(QStringLiteral("次へ（反転を終える）"));
            return;
        }
        if (waitsFor(InputKind::CardDoubleClick)) {
            openNextCard();
            return;
        }
        if (waitsFor(InputKind::CardClick)) {
            chooseOnTheRow();
            return;
        }
        next(QStringLiteral("次へ"));
    }

    void openNextCard() {
        const Casting& casting = *engine.casting();
        for (int position = 1; position <= casting.positionCount; ++position)
            if (!casting.position(position).disabled && !run()->reading().position(position).open) {
                click(position);
                return;
            }
        openingDone = true;
        next(QStringLiteral("次へ（全部開いて）"));
    }

    // What the row of cards is laid out for, as its read-outs say.
    void chooseOnTheRow() {
        const testing::TableInspection table = testing::inside(*testing::inside(window).table());
        const QString operation = readout(table.operationReadout());
        const int wanted = engine.casting()->positionCount;
        if (operation.contains(QStringLiteral("カット位置の前後")))
            clicksInStep == 0 ? click(13) : next(QStringLiteral("次へ（カットを終える）"));
        else if (operation.contains(QStringLiteral("２分割")))
            click(13);
        else if (operation.contains(QStringLiteral("３分割")))
            click(clicksInStep == 0 ? 9 : 17);
        else if (operation.contains(QStringLiteral("任意の位置")))
            clicksInStep < wanted ? click(2 * clicksInStep + 1)
                                  : next(QStringLiteral("次へ（選んで引く）"));
        else if (operation.contains(QStringLiteral("等間隔")) ||
                 operation.contains(QStringLiteral("象徴札")))
            click(5);
        else
            next(QStringLiteral("次へ"));
    }

    TableWindow& window;
    CastingEngine& engine;
    QElapsedTimer sinceAction;
    const CastingRun* runAtAction = nullptr;
    int waitsAtAction = 0;
    int clicksInStep = 0;
    bool whirlStopped = false;
    bool openingDone = false;
    bool readingOver = false;
};

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool everyStep = arguments.removeAll(QStringLiteral("--steps")) > 0;
    const QString original =
        arguments.isEmpty() ? QStringLiteral(VELLORIN_PROGRAM_DIR) : arguments.front();
    installJapaneseFontSubstitutes();
    QTemporaryDir folder;
    if (!testing::workOnCopyOfProgramFolder(original, folder))
        return 1;
    testing::ScriptedMessages messages;
    SoundOfItsLength sound;
    ProgramData program;
    loadDataFiles(program);
    TableWindow window(program);
    window.load();
    window.show();

    std::printf("     %s %s %s %s\n", padded("casting", 14).data(), padded("longest", 9).data(),
                padded("after", 24).data(), "total");
    for (int slot = 1; slot <= 9; ++slot) {
        const QString name = program.settings.castingNames[slot];
        ScriptedUser user(window, slot);
        benchmarks::watchUntilFinished(user);

        double total = 0;
        const Step* longest = &user.steps.front();
        for (const Step& step : user.steps) {
            total += step.forcedWait;
            if (step.forcedWait > longest->forcedWait)
                longest = &step;
            if (everyStep)
                std::printf("     %s %6.2f s\n", padded(step.action, 34).data(), step.forcedWait);
        }
        std::printf("SP%-2d %s %6.2f s  %s %6.2f s%s\n", slot, padded(name, 14).data(),
                    longest->forcedWait, padded(longest->action, 24).data(), total,
                    user.finished ? "" : "  (did not reach its end)");
    }
    for (const QString& message : messages.shown)
        std::printf("message: %s\n", qPrintable(message));
    return 0;
}
