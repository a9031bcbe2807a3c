#include "platform/Sound.h"

#include "platform/Durations.h"
#include "platform/WavLength.h"
#include "platform/WholeFile.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace vellorin {

namespace {

// Without an audio output the toolkit warns at every sound played; the program says so
// once and plays nothing.
bool audioOutputPresent() {
    if (!QMediaDevices::audioOutputs().isEmpty())
        return true;
    static bool told = false;
    if (!std::exchange(told, true))
        qWarning("No audio device detected: the sounds stay silent.");
    return false;
}

void start(QSoundEffect& effect, const QString& path) {
    effect.setSource(QUrl::fromLocalFile(path));
    effect.play();
}

} // namespace

std::chrono::milliseconds longestSoundWait(std::chrono::milliseconds length, bool audioOutput) {
    return audioOutput ? length + soundEndGrace : length;
}

Sound& Sound::current() {
    static SoundEffectSound soundEffectSound;
    return installedOr(soundEffectSound);
}

QCoro::Task<> SoundEffectSound::play(QString path, bool wait) {
    const FileRead file = readWholeFile(path);
    const auto length = wavPlayLength(file.bytes);
    if (!length)
        co_return;
    const bool audible = audioOutputPresent();
    if (!wait) {
        if (!audible)
            co_return;
        delete unwaited;
        unwaited = new QSoundEffect(QCoreApplication::instance());
        start(*unwaited, path);
        co_return;
    }
    // One timer ends the wait: at the sound's length (plus a grace for an output that
    // reports the end late), or on the next turn of the event loop once the effect stops
    // playing or fails. Without an output nothing plays, and the table keeps the pace the
    // sound would give it.
    QTimer end;
    end.setSingleShot(true);
    end.setInterval(longestSoundWait(*length, audible));
    end.start();
    std::unique_ptr<QSoundEffect> effect;
    if (audible) {
        effect = std::make_unique<QSoundEffect>();
        start(*effect, path);
        const auto endSoon = [&] {
            if (!effect->isPlaying() || effect->status() == QSoundEffect::Error)
                end.start(0);
        };
        QObject::connect(effect.get(), &QSoundEffect::playingChanged, &end, endSoon);
        QObject::connect(effect.get(), &QSoundEffect::statusChanged, &end, endSoon);
        endSoon();
    }
    co_await end;
}

} // namespace vellorin
