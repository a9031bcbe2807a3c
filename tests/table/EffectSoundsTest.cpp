/*
 * Checks the operation and effect sounds against a recording sound. Operation sounds ignore the
 * movement setting, while effects need it on. A run cancelled while its sound plays must end there
 * when the call waits for the sound. A missing or empty file asks for nothing to be played.
 */
#include "LoadedTable.h"
#include "engine/EngineWaits.h"
#include "support/QtPrinters.h"
#include "support/WavBytes.h"
#include "table/Effects.h"

#include <QCoro/QCoroTask>

namespace vellorin {
namespace {

using EffectSounds = testing::LoadedTable;
using Request = testing::RecordingSound::Request;

// A new casting is started while the sound plays.
class CancellingSound final : public Sound {
public:
    // Cancels the run from inside play, as a new casting started mid-sound would, then finishes
    // normally.
    QCoro::Task<> play(QString, bool) override {
        cancelRun();
        co_return;
    }
};

// True only when the task ends by throwing RunCancelled; any other exception still propagates.
QCoro::Task<bool> endsCancelled(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (const RunCancelled&) {
        co_return true;
    }
    co_return false;
}

TEST_F(EffectSounds, OperationSoundsPlayToTheEndWhateverTheSettingsSay) {
    folder.writeBytes("WAV/SD06.WAV", testing::squareWaveWav(50));
    folder.writeBytes("WAV/SD07.WAV", "");
    program().settings.motionAndSound = 0;
    // Sounds 6, 7 and 8 with motion off; only 6 has a playable file.
    for (int n : {6, 7, 8})
        QCoro::waitFor(PLAY_OPERATION_SOUND(n));
    EXPECT_EQ(sound.requests, (std::vector<Request>{{folder.path("WAV/SD06.WAV"), true}}))
        << "an empty SD07 and a missing SD08 play nothing";
}

TEST_F(EffectSounds, EffectSoundsPlayOnlyWithMovementAndSoundOn) {
    folder.writeBytes("WAV/EF01.WAV", testing::squareWaveWav(50));
    folder.writeBytes("WAV/EF03.WAV", testing::squareWaveWav(50));
    const struct {
        int motionAndSound, n, mode;
        std::vector<Request> played;
    } cases[] = {
        {0, 1, 0, {}},
        {1, 2, 0, {}},
        {1, 1, 0, {{folder.path("WAV/EF01.WAV"), true}}},
        {1, 3, 1, {{folder.path("WAV/EF03.WAV"), false}}},
    };
    for (const auto& c : cases) {
        sound.requests.clear();
        program().settings.motionAndSound = static_cast<std::int16_t>(c.motionAndSound);
        QCoro::waitFor(PLAY_EFFECT(c.n, c.mode));
        EXPECT_EQ(sound.requests, c.played) << c.motionAndSound << c.n << c.mode;
    }
}

TEST_F(EffectSounds, ARunCancelledWhileItsSoundPlaysEndsThere) {
    folder.writeBytes("WAV/SD01.WAV", testing::squareWaveWav(50));
    folder.writeBytes("WAV/EF01.WAV", testing::squareWaveWav(50));
    program().settings.motionAndSound = 1;
    CancellingSound cancelling;
    // Replaces the fixture's recorder for this test; the recorder goes back at the end.
    Sound::install(&cancelling);
    EXPECT_TRUE(QCoro::waitFor(endsCancelled(PLAY_OPERATION_SOUND(1))));
    EXPECT_TRUE(QCoro::waitFor(endsCancelled(PLAY_EFFECT(1, 0))));
    // Mode 1 does not wait on the sound, so the effect returns normally although play cancelled
    // the run.
    EXPECT_FALSE(QCoro::waitFor(endsCancelled(PLAY_EFFECT(1, 1)))) << "nothing waited for";
    Sound::install(&sound);
}

} // namespace
} // namespace vellorin
