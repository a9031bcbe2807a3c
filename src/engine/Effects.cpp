#include "engine/Effects.h"

#include "engine/CastingRun.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"

#include <QFileInfo>

#include <optional>

namespace vellorin {

namespace {

// WAV/SDnn.WAV or WAV/EFnn.WAV; nothing for a missing or empty file.
std::optional<QString> soundFile(const char* kind, int n) {
    const QString path = ownOrShippedFile(
        QStringLiteral("WAV/%1%2.WAV").arg(QLatin1String(kind)).arg(n, 2, 10, QLatin1Char('0')));
    const QFileInfo file(path);
    if (!file.isFile() || file.size() == 0)
        return std::nullopt;
    return path;
}

QCoro::Task<> playToTheEnd(CastingRun& run, QString path) {
    run.noteWait();
    co_await Sound::current().play(std::move(path), true);
    // The sound is not one of the run's waits: an ended run stops here.
    run.throwIfEnded();
}

} // namespace

QCoro::Task<> playOperationSound(CastingRun& run, int n) {
    if (const auto path = soundFile("SD", n))
        co_await playToTheEnd(run, *path);
}

QCoro::Task<> playEffect(CastingRun& run, int n, EffectEnd end) {
    if (!run.motion().effectsSound)
        co_return;
    const auto path = soundFile("EF", n);
    if (!path)
        co_return;
    if (end == EffectEnd::Awaited)
        co_await playToTheEnd(run, *path);
    else
        co_await Sound::current().play(*path, false);
}

} // namespace vellorin
