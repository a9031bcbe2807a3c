/*
 * Writes the program's WAV folder into a temporary directory and checks each file by reading its
 * 44-byte header and 16-bit samples directly. SetUp writes the folder into first. writeSoundFolder
 * returns an empty string on success and an error text otherwise. The tests check the set of file
 * names, the header fields, each length in samples, the peak level, quiet ends, identical bytes
 * from a second run, and the error text when the target is a plain file.
 */
#include "soundgen/SoundFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vellorin {
namespace {

// The files the table and the operation sequence play, and how long each should last:
// short effects, operation sounds under a second, the gong and the bowl left to ring.
struct ExpectedSound {
    // File name inside the WAV folder.
    const char* name;
    // Expected duration, turned into a sample count at 22050 samples per second.
    double seconds;
};
// Listed in name order, because the test compares the folder listing with this table in order.
const ExpectedSound expectedSounds[] = {
    {"EF01.WAV", 0.03}, {"EF02.WAV", 0.03}, {"EF03.WAV", 0.05}, {"SD01.WAV", 0.8},
    {"SD02.WAV", 0.9},  {"SD03.WAV", 0.9},  {"SD04.WAV", 1.5},  {"SD05.WAV", 1.5},
    {"SD06.WAV", 0.25}, {"SD07.WAV", 0.7},  {"SD08.WAV", 0.75}, {"SD09.WAV", 0.75},
    {"SD10.WAV", 0.6},
};
// A RIFF header of 12 bytes, a 24-byte fmt chunk and an 8-byte data chunk header, all before the
// first sample.
constexpr int headerSize = 44;
// Largest positive 16-bit sample, used as the reference for the level checks.
constexpr int fullScale = 32767;

// Builds the value from its last byte down, shifting each earlier byte in below it. For example,
// bytes 22 56 00 00 give 0x00005622 = 22050.
std::uint32_t littleEndian(const QByteArray& bytes, int offset, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

// Sample i starts at byte 44 + 2i; the cast makes the 16-bit pattern signed, so 0xFFFF reads as
// -1.
std::int16_t sampleAt(const QByteArray& bytes, int index) {
    return static_cast<std::int16_t>(littleEndian(bytes, headerSize + 2 * index, 2));
}

// An unreadable file gives an empty array, which the size assertion in the format test then stops
// on.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SoundGenerator : public ::testing::Test {
protected:
    // A non-empty return is the error text, and gtest prints it when this assertion fails.
    void SetUp() override { ASSERT_EQ(soundgen::writeSoundFolder(first.path().toStdString()), ""); }
    QByteArray sound(const QTemporaryDir& folder, const char* name) const {
        return readFile(folder.path() + QStringLiteral("/WAV/") + QLatin1String(name));
    }

    // The temporary directory and everything written into it are removed when the fixture is
    // destroyed.
    QTemporaryDir first;
};

TEST_F(SoundGenerator, WritesExactlyTheExpectedSounds) {
    QStringList expected;
    for (const ExpectedSound& sound : expectedSounds)
        expected << QLatin1String(sound.name);
    EXPECT_EQ(QDir(first.path() + QStringLiteral("/WAV")).entryList(QDir::Files), expected);
}

TEST_F(SoundGenerator, EverySoundIsMono16BitPcmOfItsLengthWithHeadroomAndSilentEdges) {
    for (const ExpectedSound& expected : expectedSounds) {
        SCOPED_TRACE(expected.name);
        const QByteArray bytes = sound(first, expected.name);
        ASSERT_GT(bytes.size(), headerSize);
        // Rounds to the nearest whole sample; for example, 0.25 s gives 5512.5, which rounds to
        // 5513.
        const int samples = static_cast<int>(std::lround(expected.seconds * 22050));
        EXPECT_EQ(bytes.left(4), "RIFF");
        // The RIFF size counts everything after the "RIFF" id and the size field itself, so it is
        // 8 less than the file.
        EXPECT_EQ(littleEndian(bytes, 4, 4), static_cast<std::uint32_t>(bytes.size() - 8));
        EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(littleEndian(bytes, 16, 4), 16u);
        EXPECT_EQ(littleEndian(bytes, 20, 2), 1u);          // PCM
        EXPECT_EQ(littleEndian(bytes, 22, 2), 1u);          // mono
        EXPECT_EQ(littleEndian(bytes, 24, 4), 22050u);      // samples per second
        EXPECT_EQ(littleEndian(bytes, 28, 4), 22050u * 2u); // bytes per second
        EXPECT_EQ(littleEndian(bytes, 32, 2), 2u);          // bytes per sample frame
        EXPECT_EQ(littleEndian(bytes, 34, 2), 16u);         // bits per sample
        EXPECT_EQ(bytes.mid(36, 4), "data");
        // These are fatal checks, so the sample reads below can never run past the end of the
        // data.
        ASSERT_EQ(littleEndian(bytes, 40, 4), static_cast<std::uint32_t>(2 * samples));
        ASSERT_EQ(bytes.size(), headerSize + 2 * samples);

        int peak = 0;
        for (int i = 0; i < samples; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(sampleAt(bytes, i))));
        // About -6 dBFS: audible next to the others, never clipping.
        EXPECT_GT(peak, fullScale * 45 / 100);
        // Integer arithmetic puts the allowed peak between 14745 and 18021, roughly half of full
        // scale.
        EXPECT_LT(peak, fullScale * 55 / 100);

        // A sound that starts or stops away from zero clicks.
        EXPECT_EQ(sampleAt(bytes, 0), 0);
        // The last sample is at index samples - 1.
        EXPECT_EQ(sampleAt(bytes, samples - 1), 0);
        // 44 samples at 22050 per second is just under 2 ms; each of them must stay below 327,
        // which is 1% of full scale.
        const int lastTwoMilliseconds = 44;
        for (int i = samples - lastTwoMilliseconds; i < samples; ++i)
            ASSERT_LT(std::abs(static_cast<int>(sampleAt(bytes, i))), fullScale / 100) << i;
    }
}

// A second folder written by a separate run must match the first byte for byte.
TEST_F(SoundGenerator, TwoRunsWriteIdenticalBytes) {
    QTemporaryDir second;
    ASSERT_EQ(soundgen::writeSoundFolder(second.path().toStdString()), "");
    for (const ExpectedSound& expected : expectedSounds) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(sound(first, expected.name), sound(second, expected.name));
    }
}

TEST_F(SoundGenerator, ReportsAProgramFolderItCannotWriteInto) {
    // Creates a plain file where the folder should go, and expects the returned error to name that
    // path.
    const QString notAFolder = first.path() + QStringLiteral("/plain-file");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::string error = soundgen::writeSoundFolder(notAFolder.toStdString());
    EXPECT_NE(error.find("plain-file"), std::string::npos) << error;
}

} // namespace
} // namespace vellorin
