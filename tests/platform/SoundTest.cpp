/*
 * Tests the sound layer. wavPlayLength reads a WAV's playing time from its format and data chunks.
 * SoundEffectSound::play returns a QCoro task: when the sound is not waited on, or cannot play,
 * the task is ready at once; otherwise it becomes ready only once the event loop has run.
 * longestSoundWait caps how long a waited sound may take. RecordingSound is a double that takes
 * the calls made through Sound::current() and records them.
 */
#include "platform/Sound.h"

#include "platform/WavLength.h"
#include "support/RecordingSound.h"
#include "support/ScratchProgramFolder.h"
#include "support/WavBytes.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using namespace std::chrono_literals;
using testing::ScratchProgramFolder;

TEST(WavLength, ComesFromTheFormatAndDataChunks) {
    EXPECT_EQ(wavPlayLength(testing::squareWaveWav(300)), 300ms);

    // Real files often carry a list chunk, of odd length and so padded, before the data.
    QByteArray withList = testing::squareWaveWav(250);
    // The extra chunk goes just before the "data" chunk header.
    const qsizetype dataChunk = withList.indexOf("data");
    // The chunk is "LIST", a little-endian size of 3, three payload bytes and one pad byte to
    // reach an even length: 12 bytes in all. The length is passed explicitly because the bytes
    // include zeros.
    withList.insert(dataChunk, QByteArray("LIST\x03\x00\x00\x00"
                                          "abc\0",
                                          12));
    EXPECT_EQ(wavPlayLength(withList), 250ms);

    EXPECT_EQ(wavPlayLength("not a wave file at all"), std::nullopt);
    EXPECT_EQ(wavPlayLength(testing::squareWaveWav(300).left(40)), std::nullopt)
        << "cut off before the data chunk";
}

TEST(Sound, AWaitedSoundThatCannotPlayEndsAtOnce) {
    ScratchProgramFolder folder;
    // A RIFF/WAVE header followed by junk gives a file that exists but cannot play.
    folder.writeBytes("WAV/EF01.WAV", "RIFF....WAVEjunk");
    SoundEffectSound sound;

    EXPECT_TRUE(sound.play(folder.path("WAV/MISSING.WAV"), true).isReady());
    EXPECT_TRUE(sound.play(folder.path("WAV/EF01.WAV"), true).isReady());
}

TEST(Sound, AWaitedSoundEndsOnlyAfterTheEventLoopHasRun) {
    ScratchProgramFolder folder;
    folder.writeBytes("WAV/SD01.WAV", testing::squareWaveWav(200));
    SoundEffectSound sound;

    // A sound that is not waited on is ready at once, even when it plays.
    EXPECT_TRUE(sound.play(folder.path("WAV/SD01.WAV"), false).isReady());

    QCoro::Task<> waited = sound.play(folder.path("WAV/SD01.WAV"), true);
    EXPECT_FALSE(waited.isReady());
    // qWaitFor runs the event loop for up to 10 s until the waited task is ready.
    EXPECT_TRUE(QTest::qWaitFor([&] { return waited.isReady(); }, 10000));
}

TEST(Sound, WithoutAnAudioOutputASoundWaitsNoLongerThanItLasts) {
    // Without an audio output the wait equals the sound's length; with an output it is allowed to
    // run longer.
    EXPECT_EQ(longestSoundWait(200ms, false), 200ms);
    EXPECT_GT(longestSoundWait(200ms, true), 200ms) << "an output may report the end late";

    // The timing check below holds only without an audio output, so machines with one skip it.
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output";
    ScratchProgramFolder folder;
    folder.writeBytes("WAV/EF01.WAV", testing::squareWaveWav(200));
    SoundEffectSound sound;
    QElapsedTimer clock;
    clock.start();
    QCoro::Task<> waited = sound.play(folder.path("WAV/EF01.WAV"), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waited.isReady(); }, 10000));
    // The 200 ms sound may take at most 450 ms, which leaves 250 ms for starting up.
    EXPECT_LT(clock.elapsed(), 450) << "25 runes dealt in 25 s were a sound's length too long";
}

QCoro::Task<> playOperationSounds() {
    // Going through Sound::current() means whichever Sound is current receives both requests.
    co_await Sound::current().play("WAV/SD06.WAV", true);
    co_await Sound::current().play("WAV/EF03.WAV", false);
}

TEST(Sound, TheDoubleRecordsWhatWasAskedAndEndsAtOnce) {
    testing::RecordingSound sound;
    // Both awaits finish at once with the double in place, so the task is ready without running an
    // event loop.
    EXPECT_TRUE(playOperationSounds().isReady());
    const std::vector<testing::RecordingSound::Request> expected{{"WAV/SD06.WAV", true},
                                                                 {"WAV/EF03.WAV", false}};
    EXPECT_EQ(sound.requests, expected);
}

} // namespace
} // namespace vellorin
