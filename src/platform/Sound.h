#pragma once

#include "platform/Replaceable.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <memory>

class QSoundEffect;

namespace vellorin {

// The longest a waited sound of `length` keeps its caller: its length, and a grace for an
// audio output that reports the end late. Without an output nothing is heard, so the
// table keeps the pace the sound would give it and no more.
std::chrono::milliseconds longestSoundWait(std::chrono::milliseconds length, bool audioOutput);

// Playing the program's WAV files.
class Sound : public Replaceable<Sound> {
public:
    virtual ~Sound() = default;

    // Starts the sound. The waiting form completes when the sound has ended; it completes
    // at once when the file is missing or cannot be played.
    virtual QCoro::Task<> play(QString path, bool wait) = 0;

    // The sound in use; tests install a double, nullptr restores the real one.
    static Sound& current();
};

// Sound through the toolkit's sound effects. A sound not waited for replaces the one
// not waited for before it, as the window system's own playback does.
class SoundEffectSound final : public Sound {
public:
    QCoro::Task<> play(QString path, bool wait) override;

private:
    // Owned by the application object: a sound effect must end before the sound system
    // does when the program exits.
    QPointer<QSoundEffect> unwaited;
};

} // namespace vellorin
