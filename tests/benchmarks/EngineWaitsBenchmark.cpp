// Measures what waiting costs: the processor time the program uses while a casting waits
// five seconds for the user, and the interval between the frames of a card's glide on the
// table widget.
#include "datafiles/ProgramData.h"
#include "engine/CastingControls.h"
#include "engine/CastingRun.h"
#include "engine/Glide.h"
#include "platform/Durations.h"
#include "platform/RandomSource.h"
#include "table/TableWidget.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

using namespace vellorin;

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The bars are not measured.
class NoControls final : public CastingControls {
public:
    void setStartCaption(const QString&) override {}
    void showStartButtonPressed() override {}
    void showStartButtonRaised() override {}
    void showStartButtonSelected(bool) override {}
    void showCastingButtonPressed(int) override {}
    void showCastingButtonRaised(int) override {}
    void showChosenCastingButton(int) override {}
};

QCoro::Task<> waitForTheUser(std::shared_ptr<CastingRun> run) {
    QTimer::singleShot(5000, [run] { run->deliver({InputKind::Next}); });
    co_await run->next();
}

QCoro::Task<> glide(std::shared_ptr<CastingRun> run, int frames) {
    co_await glideCard(*run, 1, {{0, 0}, {600, 400}, frames, frameInterval, StepRounding::Down});
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ProgramData program;
    CastingState state;
    TableWidget table(program.settings, nullptr);
    table.resize(800, 600);
    table.show();
    table.showCard(1);
    NoControls controls;
    const auto run =
        std::make_shared<CastingRun>(program, state, table, controls, RandomSource::current());

    const double before = processorSeconds();
    QElapsedTimer wall;
    wall.start();
    QCoro::waitFor(waitForTheUser(run));
    std::printf("wait for the user: %.2f s of wall time, %.4f s of processor time (%.3f %%)\n",
                wall.elapsed() / 1000.0, processorSeconds() - before,
                100.0 * (processorSeconds() - before) / (wall.elapsed() / 1000.0));

    constexpr int frames = 200;
    wall.restart();
    QCoro::waitFor(glide(run, frames));
    std::printf("glide of %d frames: %.2f ms a frame (the program's frame is %lld ms)\n", frames,
                static_cast<double>(wall.elapsed()) / frames,
                static_cast<long long>(frameInterval.count()));
    return 0;
}
