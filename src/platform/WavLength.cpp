/*
 * Walks the chunks of a RIFF WAVE file to find the byte rate and the data size, then divides one
 * by the other to get a playing time in milliseconds.
 */
#include "platform/WavLength.h"

#include <QtEndian>

namespace vellorin {

namespace {

constexpr qsizetype chunkHeaderSize = 8;
// The format tag, the channel count and the sample rate come before the byte rate.
constexpr qsizetype byteRateOffset = 8; // within the format chunk

quint32 readLittleEndian32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

std::optional<std::chrono::milliseconds> wavPlayLength(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<quint32> byteRate;
    std::optional<quint32> dataSize;
    qsizetype at = 12;
    // The walk stops at the first header cut off by the end of the bytes. A data chunk's body need
    // not be present, since only its declared size is used. A later chunk of the same kind
    // overwrites an earlier one.
    while (at + chunkHeaderSize <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = readLittleEndian32(bytes, at + 4);
        const qsizetype body = at + chunkHeaderSize;
        if (id == "fmt " && body + byteRateOffset + 4 <= bytes.size())
            byteRate = readLittleEndian32(bytes, body + byteRateOffset);
        else if (id == "data")
            dataSize = size;
        // Chunks are padded to an even length.
        at = body + static_cast<qsizetype>(size) + (size & 1);
    }
    if (!byteRate || !dataSize || *byteRate == 0)
        return std::nullopt;
    // A data size of 176400 at 176400 bytes per second gives 1000 ms. Widening to qint64 keeps the
    // product from overflowing.
    return std::chrono::milliseconds(static_cast<qint64>(*dataSize) * 1000 / *byteRate);
}

} // namespace vellorin
