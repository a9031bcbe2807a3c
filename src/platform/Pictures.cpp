/*
 * Finds, loads, measures and saves card pictures named without an extension. Every name goes
 * through ownOrShippedFile, so a file in the program folder is taken before the shipped one.
 * loadPictureFile tries GIF, JPG and BMP, each later load replacing the earlier one. loadFinerTwin
 * may then swap in a BMP twice the size with a pixel ratio of 2, and pictureFileSize reads the
 * headers in the same order. Saving encodes the BMP in memory first and hands the finished bytes
 * to replaceWholeFile.
 */
#include "platform/Pictures.h"

#include "platform/ProgramFolder.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>

namespace vellorin {

bool fitsPictureLimit(QSize size) {
    return size.width() <= largestPictureSide && size.height() <= largestPictureSide;
}

std::optional<QSize> pictureSizeOf(const QByteArray& bytes) {
    // QBuffer takes a non-const byte array, so the caller's bytes are copied before being read.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (const QSize size = reader.size(); size.isValid())
        return size;
    return std::nullopt;
}

bool loadPicture(const QString& path, QImage& target) {
    QImage loaded;
    if (!loaded.load(path))
        return false;
    // The target is assigned only after a load that succeeded, so a failed load leaves it
    // untouched.
    target = std::move(loaded);
    return true;
}

std::optional<int> savePictureAsBmp(const QImage& picture, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Nothing has been written yet when encoding fails, so the old file stays as it was.
    if (!picture.save(&buffer, "BMP"))
        return EINVAL;
    return replaceWholeFile(path, bytes);
}

bool loadPictureFile(const QString& relativeName, QImage& target) {
    bool anyLoaded = false;
    // `|=` always makes the call, so a later format still loads after an earlier one succeeded.
    for (const char* extension : {".GIF", ".JPG", ".BMP"})
        anyLoaded |= loadPicture(ownOrShippedFile(relativeName + QLatin1String(extension)), target);
    return anyLoaded;
}

bool loadFinerTwin(const QString& relativeName, QImage& picture) {
    const QFileInfo plain(ownOrShippedFile(relativeName + QStringLiteral(".BMP")));
    const QFileInfo twin(ownOrShippedFile(relativeName + QStringLiteral("@2x.BMP")));
    if (!plain.exists() || !twin.exists() || plain.absolutePath() != twin.absolutePath() ||
        twin.lastModified() < plain.lastModified())
        return false;
    QImage finer;
    // A 48 x 72 picture takes only a 96 x 144 twin; a twin of any other size is refused.
    if (!loadPicture(twin.filePath(), finer) || finer.size() != 2 * picture.size())
        return false;
    // With a ratio of 2, the 96 x 144 image paints over 48 x 72 logical pixels.
    finer.setDevicePixelRatio(2);
    picture = finer;
    return true;
}

bool loadPictureWithTwin(const QString& relativeName, QImage& target) {
    if (!loadPictureFile(relativeName, target))
        return false;
    // Without a twin the plain picture stands, so the result is not checked.
    loadFinerTwin(relativeName, target);
    return true;
}

std::optional<QSize> pictureFileSize(const QString& relativeName) {
    std::optional<QSize> size;
    for (const char* extension : {".GIF", ".JPG", ".BMP"}) {
        QImageReader reader(ownOrShippedFile(relativeName + QLatin1String(extension)));
        // A later valid header overrides an earlier one, giving the same BMP-over-JPG-over-GIF
        // order.
        if (const QSize read = reader.size(); read.isValid())
            size = read;
    }
    return size;
}

} // namespace vellorin
