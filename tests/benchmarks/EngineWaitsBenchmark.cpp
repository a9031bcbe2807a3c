// Measures what waiting costs: the processor time the program uses while a casting waits
// five seconds for the user, and the interval between the frames of a card's glide.
#include "engine/DeckRow.h"
#include "engine/EngineWaits.h"
#include "platform/Durations.h"
#include "startup/ProgramState.h"
#include "table/CardSurface.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <sys/resource.h>

namespace {

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

QCoro::Task<> waitForTheUser() {
    using namespace vellorin;
    program().engine.waitReleased = 0;
    QTimer::singleShot(5000, [] {
        program().engine.waitReleased = -1;
        notifyEngine();
    });
    co_await waitUntil([] { return program().engine.waitReleased == -1; });
}

QCoro::Task<> glide(vellorin::CardSurface& card, int frames) {
    co_await vellorin::GLIDE_CARD(card, 600, 400, frames);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    const double before = processorSeconds();
    QElapsedTimer wall;
    wall.start();
    QCoro::waitFor(waitForTheUser());
    std::printf("wait for the user: %.2f s of wall time, %.4f s of processor time (%.3f %%)\n",
                wall.elapsed() / 1000.0, processorSeconds() - before,
                100.0 * (processorSeconds() - before) / (wall.elapsed() / 1000.0));

    QWidget table;
    table.resize(800, 600);
    vellorin::CardSurface card(&table);
    card.move(0, 0);
    constexpr int frames = 200;
    wall.restart();
    QCoro::waitFor(glide(card, frames));
    std::printf("glide of %d frames: %.2f ms a frame (the program's frame is %lld ms)\n", frames,
                static_cast<double>(wall.elapsed()) / frames,
                static_cast<long long>(vellorin::frameInterval.count()));
    return 0;
}
