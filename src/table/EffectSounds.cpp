/*
 * Plays the program's WAV sounds as coroutines: operation sounds always, effect sounds only while
 * motionAndSound is 1. Both find their file through soundFile, which pads n to two digits, and
 * both skip a missing or empty file.
 */
#include "engine/EngineWaits.h"
#include "shell/platform/ProgramFolder.h"
#include "shell/services/Sound.h"
#include "startup/ProgramState.h"
#include "table/Effects.h"

#include <QFileInfo>

#include <optional>

namespace vellorin {

namespace {

// WAV/SDnn.WAV or WAV/EFnn.WAV; nothing for a missing or empty file.
std::optional<QString> soundFile(const char* kind, int n) {
    const QString path = programFile(
        QStringLiteral("WAV/%1%2.WAV").arg(QLatin1String(kind)).arg(n, 2, 10, QLatin1Char('0')));
    const QFileInfo file(path);
    if (!file.isFile() || file.size() == 0)
        return std::nullopt;
    return path;
}

QCoro::Task<> playToTheEnd(QString path) {
    // The run is taken before the sound starts, so a run cancelled while it plays throws once the
    // sound ends.
    const std::uint64_t run = currentRun();
    co_await Sound::current().play(std::move(path), true);
    throwIfRunCancelled(run);
}

} // namespace

QCoro::Task<> PLAY_OPERATION_SOUND(int n) {
    if (const auto path = soundFile("SD", n))
        co_await playToTheEnd(*path);
}

QCoro::Task<> PLAY_EFFECT(int n, int mode) {
    if (program().settings.motionAndSound != 1)
        co_return;
    const auto path = soundFile("EF", n);
    if (!path)
        co_return;
    // Mode 0 waits through playToTheEnd; any other mode starts the sound with no wait and no
    // cancel check.
    if (mode == 0)
        co_await playToTheEnd(*path);
    else
        co_await Sound::current().play(*path, false);
}

} // namespace vellorin
