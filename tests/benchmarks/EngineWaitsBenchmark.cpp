// Measures what waiting and moving cost on the table widget: the processor time while a
// casting waits five seconds for the user (at a pause and at the start of a shuffle), the
// pace of a glide's frames, of the whirl's passes and of the gathering's frames against
// their configured times, the processor share of the whirl with the shipped settings, and
// the time the shuffle's arithmetic takes for 78 cards.
//
// Options: --zoom 100|125|150|200|auto, the table zoom (default 100), and --size WxH, the
// table's size on the screen (default 800x600); "--zoom auto --size 1920x1080" is the table
// filling a large screen.
#include "datafiles/ProgramData.h"
#include "datafiles/TableZoom.h"
#include "engine/CastingControls.h"
#include "engine/CastingRun.h"
#include "engine/Glide.h"
#include "engine/Operations.h"
#include "engine/ResultKeeper.h"
#include "engine/Shuffle.h"
#include "platform/Durations.h"
#include "platform/RandomSource.h"
#include "support/TableInspection.h"
#include "table/CardSurface.h"
#include "table/TableWidget.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

using namespace vellorin;

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The bars and the results are not measured.
class NoControls final : public CastingControls, public ResultKeeper {
public:
    void setStartCaption(const QString&) override {}
    void showStartButtonPressed() override {}
    void showStartButtonRaised() override {}
    void showStartButtonSelected(bool) override {}
    void showCastingPressed(int) override {}
    void showCastingRaised(int) override {}
    void showChosenCasting(int) override {}
    void showCastingDescription() override {}
    void recordResult(const Casting&, const Reading&) override {}
    void writeResultPicture(const Casting&, const Reading&) override {}
    void showResultList() override {}
};

// When a card surface was moved, in milliseconds since the measurement began.
class MoveTimes : public QObject {
public:
    explicit MoveTimes(const QElapsedTimer& clock) : clock(clock) {}
    std::vector<double> times;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move)
            times.push_back(clock.nsecsElapsed() / 1e6);
        return false;
    }

private:
    const QElapsedTimer& clock;
};

double meanInterval(const std::vector<double>& times, std::size_t from, std::size_t to) {
    if (to <= from + 1 || to > times.size())
        return 0;
    return (times[to - 1] - times[from]) / double(to - 1 - from);
}

struct Report {
    double wall = 0;
    double processor = 0;
    void print(const char* what) const {
        std::printf("%s: %.2f s of wall time, %.4f s of processor time (%.3f %% of a core)\n", what,
                    wall, processor, 100.0 * processor / wall);
    }
};

// Runs the event loop for a while and says what it cost.
Report spend(std::chrono::milliseconds time) {
    const double before = processorSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
    return {wall.elapsed() / 1000.0, processorSeconds() - before};
}

// A generator of its own for each run, as the table window gives its runs.
std::unique_ptr<RandomSource> ownRandomSource() {
    auto random = std::make_unique<MersenneRandomSource>();
    random->seedFromClock();
    return random;
}

QCoro::Task<> glide(std::shared_ptr<CastingRun> run, int frames) {
    co_await glideCard(*run, 1, {{0, 0}, {600, 400}, frames, frameInterval, StepRounding::Down});
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto option = [&](const char* name, const char* otherwise) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QLatin1String(otherwise);
    };
    const QStringList size = option("--size", "800x600").split(u'x');
    const QSize tableSize(size.value(0).toInt(), size.value(1).toInt());
    ProgramData program;
    SettingsRecord& settings = program.settings;
    settings.tableZoom = tableZoomFromText(option("--zoom", "100"));
    // The shipped pace.
    settings.cardDelay = 1000;
    settings.shuffleDelay = 2000;
    settings.moveFrames = 3;
    settings.motionAndSound = 1;
    auto casting = std::make_shared<Casting>();
    casting->deckKind = DeckKind::Rune;
    for (int card = 1; card <= 25; ++card)
        casting->cardSet.push_back(card);
    TableWidget table(settings, nullptr);
    table.resize(tableSize);
    table.show();
    std::printf("table of %d x %d at %.0f %%\n", table.width(), table.height(),
                100 * table.zoomFactor());
    NoControls controls;
    // The table's first showing and painting are not part of any wait.
    spend(std::chrono::milliseconds(500));

    // A pause waiting for the user.
    auto run = std::make_shared<CastingRun>(program, casting, table, controls, controls,
                                            ownRandomSource());
    QCoro::Task<> pause = [](std::shared_ptr<CastingRun> run) -> QCoro::Task<> {
        co_await run->next();
    }(run);
    spend(std::chrono::seconds(5)).print("a pause waiting 5 s for next");
    run->deliver({InputKind::Next});
    QCoro::waitFor(pause);

    // A glide.
    table.showCard(1);
    QElapsedTimer clock;
    clock.start();
    MoveTimes glideMoves(clock);
    testing::inside(table).positionCard(1)->installEventFilter(&glideMoves);
    constexpr int frames = 200;
    QCoro::waitFor(glide(run, frames));
    std::printf("glide of %d frames: %.2f ms a frame (configured: %lld ms)\n", frames,
                meanInterval(glideMoves.times, 0, glideMoves.times.size()),
                static_cast<long long>(frameInterval.count()));
    testing::inside(table).positionCard(1)->removeEventFilter(&glideMoves);

    // The automatic shuffle: its start wait, the whirl, the gathering.
    settings.shuffleTimeLimit = 0;
    run = std::make_shared<CastingRun>(program, casting, table, controls, controls,
                                       ownRandomSource());
    QCoro::Task<> shuffle = shuffleAutomatically(*run, Operation::ShuffleAutomatically);
    spend(std::chrono::seconds(5)).print("the shuffle's start waiting 5 s");
    MoveTimes whirlMoves(clock);
    testing::inside(table).positionCard(1)->installEventFilter(&whirlMoves);
    run->deliver({InputKind::Next});
    const Report whirl = spend(std::chrono::seconds(5));
    whirl.print("the whirl with the shipped settings");
    const double pass = meanInterval(whirlMoves.times, 2, whirlMoves.times.size());
    const double configuredPass =
        25 * durationOfCounts(settings.shuffleDelay).count() / 1000.0 + frameInterval.count();
    std::printf("a pass of the whirl over 25 cards: %.2f ms (configured: %.2f ms)\n", pass,
                configuredPass);
    testing::inside(table).positionCard(1)->removeEventFilter(&whirlMoves);
    // The gathering: the intervals between the frames of each card's way back to the deck.
    std::vector<std::unique_ptr<MoveTimes>> gathered;
    for (int card = 1; card <= 25; ++card) {
        gathered.push_back(std::make_unique<MoveTimes>(clock));
        testing::inside(table).positionCard(card)->installEventFilter(gathered.back().get());
    }
    run->deliver({InputKind::Next});
    QCoro::waitFor(shuffle);
    std::vector<double> frameIntervals;
    for (const auto& card : gathered) {
        // The last pass of the whirl moved the card once; its way back begins after.
        for (std::size_t i = 2; i + 1 < card->times.size(); ++i)
            frameIntervals.push_back(card->times[i] - card->times[i - 1]);
    }
    std::sort(frameIntervals.begin(), frameIntervals.end());
    std::printf("a frame of the gathering: %.2f ms, the median of %zu (configured: %.2f ms)\n",
                frameIntervals.empty() ? 0.0 : frameIntervals[frameIntervals.size() / 2],
                frameIntervals.size(), durationOfCounts(settings.shuffleDelay).count() / 1000.0);

    // The shuffle's arithmetic for 78 cards.
    DeckCards tarot;
    for (int card = 1; card <= 78; ++card)
        tarot.push_back({card, false});
    const std::unique_ptr<RandomSource> random = ownRandomSource();
    constexpr int shuffles = 200;
    QElapsedTimer arithmetic;
    arithmetic.start();
    for (int n = 0; n < shuffles; ++n)
        shuffleDeck(tarot, *random);
    std::printf("shuffling 78 cards: %.3f ms (goal: under 5 ms)\n",
                arithmetic.nsecsElapsed() / 1e6 / shuffles);
    return 0;
}
