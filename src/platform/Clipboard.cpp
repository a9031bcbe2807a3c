#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vellorin {

Clipboard& Clipboard::current() {
    static SystemClipboard systemClipboard;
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

void SystemClipboard::setImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

void SystemClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

} // namespace vellorin
