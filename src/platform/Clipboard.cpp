/*
 * Forwards the program's clipboard calls to the application's Qt clipboard, and reads the size of
 * an offered picture from its encoded bytes through pictureSizeOf, decoding a picture only when it
 * is the program's own in-process copy.
 */
#include "platform/Clipboard.h"

#include "platform/Pictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace vellorin {

Clipboard& Clipboard::current() {
    static SystemClipboard systemClipboard;
    // The function-local system clipboard is made on the first call and lives until the program
    // ends; installedOr chooses between it and an installed double.
    return installedOr(systemClipboard);
}

QString SystemClipboard::text() {
    return QGuiApplication::clipboard()->text();
}

void SystemClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QImage SystemClipboard::image() {
    return QGuiApplication::clipboard()->image();
}

// Another program offers its picture encoded (PNG first); this program's own copy is a
// picture already.
std::optional<QSize> SystemClipboard::imageSize() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // No clipboard data at all means no picture.
    if (!data)
        return std::nullopt;
    QStringList formats = data->formats();
    // Moves "image/png" to the front and keeps the other formats in their order: {"text/plain",
    // "image/bmp", "image/png"} becomes {"image/png", "text/plain", "image/bmp"}.
    std::stable_partition(formats.begin(), formats.end(),
                          [](const QString& format) { return format == u"image/png"; });
    // The first image format whose bytes pictureSizeOf can size wins; one it cannot read falls
    // through to the next.
    for (const QString& format : formats)
        if (format.startsWith(u"image/"))
            if (const std::optional<QSize> size = pictureSizeOf(data->data(format)))
                return size;
    // Only the program's own copy carries this format, so only then is the picture itself decoded
    // for its size.
    if (!formats.contains(u"application/x-qt-image"))
        return std::nullopt;
    if (const QImage own = qvariant_cast<QImage>(data->imageData()); !own.isNull())
        return own.size();
    return std::nullopt;
}

void SystemClipboard::setImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

void SystemClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

} // namespace vellorin
