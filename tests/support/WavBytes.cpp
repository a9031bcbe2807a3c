/*
 * Builds a minimal RIFF WAVE file in memory from one format chunk and one data chunk of unsigned
 * 8-bit samples, with every size field little-endian.
 */
#include "support/WavBytes.h"

#include <QtEndian>

namespace vellorin::testing {

namespace {

constexpr int sampleRate = 8000;

QByteArray littleEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

QByteArray squareWaveWav(int milliseconds) {
    // Samples count rate × ms / 1000, truncated: 50 ms gives 400 bytes.
    QByteArray samples(sampleRate * milliseconds / 1000, '\0');
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<char>((i / 10) % 2 ? 168 : 88);
    const QByteArray format = littleEndian16(1) + littleEndian16(1) + littleEndian32(sampleRate) +
                              littleEndian32(sampleRate) + littleEndian16(1) + littleEndian16(8);
    const QByteArray chunks = "fmt " + littleEndian32(format.size()) + format + "data" +
                              littleEndian32(samples.size()) + samples;
    // The RIFF size counts all that follows it: the four bytes of WAVE plus both chunks.
    return "RIFF" + littleEndian32(4 + chunks.size()) + "WAVE" + chunks;
}

} // namespace vellorin::testing
