/*
 * Tests how operation sounds and effect sounds reach the installed Sound, as seen in the
 * recorder's requests of path and a flag that is true when the caller awaits the sound.
 * EndingSound ends the run while it plays, and endsTheRun reports whether awaiting a call then
 * throws RunEnded. Each test writes its WAV files into the scratch folder first and plays on a run
 * of its own from newRun.
 */
#include "engine/Effects.h"

#include "EngineTable.h"
#include "support/QtPrinters.h"
#include "support/WavBytes.h"

namespace vellorin {
namespace {

using testing::EngineTable;
using Request = testing::RecordingSound::Request;
using Effects = EngineTable;

// The table closes while the sound plays.
class EndingSound final : public Sound {
public:
    // Keeps a reference, so the run must outlive this sound for as long as it is installed.
    explicit EndingSound(CastingRun& run) : run(run) {}
    // Ends the run before returning, so the run is already over by the time the caller resumes
    // after the sound.
    QCoro::Task<> play(QString, bool) override {
        run.end(RunEnd::Closed);
        co_return;
    }
    CastingRun& run;
};

// True only when awaiting the task throws RunEnded; a task that completes gives false, and any
// other exception passes through.
QCoro::Task<bool> endsTheRun(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (const RunEnded&) {
        co_return true;
    }
    co_return false;
}

TEST_F(Effects, OperationSoundsPlayToTheEndWhateverTheSettingsSay) {
    folder.writeBytes("WAV/SD06.WAV", testing::squareWaveWav(50));
    // An empty file counts as no sound, just as the missing SD08 does.
    folder.writeBytes("WAV/SD07.WAV", "");
    // Zero turns movement and sound off, which operation sounds must ignore.
    program.settings.motionAndSound = 0;
    const auto run = newRun();
    for (int n : {6, 7, 8})
        QCoro::waitFor(playOperationSound(*run, n));
    EXPECT_EQ(sound.requests, (std::vector<Request>{{folder.path("WAV/SD06.WAV"), true}}))
        << "an empty SD07 and a missing SD08 play nothing";
}

TEST_F(Effects, EffectSoundsPlayOnlyWithMovementAndSoundOn) {
    folder.writeBytes("WAV/EF01.WAV", testing::squareWaveWav(50));
    folder.writeBytes("WAV/EF03.WAV", testing::squareWaveWav(50));
    // Setting 0 plays nothing, the missing EF02 plays nothing, and EF03 played with NotAwaited is
    // recorded with the flag false.
    const struct {
        int motionAndSound, n;
        EffectEnd end;
        std::vector<Request> played;
    } cases[] = {
        {0, 1, EffectEnd::Awaited, {}},
        {1, 2, EffectEnd::Awaited, {}},
        {1, 1, EffectEnd::Awaited, {{folder.path("WAV/EF01.WAV"), true}}},
        {1, 3, EffectEnd::NotAwaited, {{folder.path("WAV/EF03.WAV"), false}}},
    };
    const auto run = newRun();
    for (const auto& c : cases) {
        // Cleared so that each case is compared only with its own requests.
        sound.requests.clear();
        program.settings.motionAndSound = static_cast<std::int16_t>(c.motionAndSound);
        QCoro::waitFor(playEffect(*run, c.n, c.end));
        EXPECT_EQ(sound.requests, c.played) << c.motionAndSound << c.n;
    }
}

TEST_F(Effects, ARunEndedWhileItsSoundPlaysEndsThere) {
    folder.writeBytes("WAV/SD01.WAV", testing::squareWaveWav(50));
    folder.writeBytes("WAV/EF01.WAV", testing::squareWaveWav(50));
    program.settings.motionAndSound = 1;
    const auto run = newRun();
    EndingSound ending(*run);
    // Replaces the recorder; the EXPECTs below do not stop the test, so the recorder is always
    // reinstalled at the end.
    Sound::install(&ending);
    EXPECT_TRUE(QCoro::waitFor(endsTheRun(playOperationSound(*run, 1))));
    EXPECT_TRUE(QCoro::waitFor(endsTheRun(playEffect(*run, 1))));
    // The call does not wait for the sound, so it never sees the run that ended during it.
    EXPECT_FALSE(QCoro::waitFor(endsTheRun(playEffect(*run, 1, EffectEnd::NotAwaited))))
        << "nothing waited for";
    Sound::install(&sound);
}

} // namespace
} // namespace vellorin
