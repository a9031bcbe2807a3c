/*
 * Shows a single splash window: the image PICT/OPEN, or a plain yellow 200×100 area when it fails
 * to load, enlarged three times and titled in its top-left corner. The window is centred on the
 * primary screen and deletes itself when closed. A weak pointer tracks the open window, which lets
 * open replace an earlier splash, lets closeOpen close it and lets current report it. The first
 * paint emits shownOnScreen for callers waiting to load.
 */
#include "startup/SplashWindow.h"

#include "platform/Messages.h"
#include "platform/Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace vellorin {

namespace {

// Becomes null when the window deletes itself, so current and closeOpen never reach a deleted
// window.
QPointer<SplashWindow> openSplash;

constexpr int imageScale = 3;
// Without a splash image the window is a plain yellow area of this size, three times
// over, wide enough for the title line.
constexpr QSize plainAreaSize(200, 100);
const QColor splashBackColour(255, 255, 0);
const QColor splashTextColour(0, 255, 0);

QFont splashFont() {
    QFont font(QStringLiteral("ＭＳ Ｐ明朝"), 24, QFont::Bold, true);
    return font;
}

} // namespace

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(splashFont());
}

SplashWindow* SplashWindow::open() {
    // An earlier splash is closed before the new one is made, so only one is ever open.
    closeOpen();
    auto* splash = new SplashWindow;
    openSplash = splash;
    QImage splashImage;
    if (!loadPictureFile(QStringLiteral("PICT/OPEN"), splashImage)) {
        splashImage = QImage(plainAreaSize, QImage::Format_RGB32);
        splashImage.fill(splashBackColour);
    }
    splash->drawSurface(splashImage);
    splash->centreOnScreen();
    splash->show();
    return splash;
}

void SplashWindow::closeOpen() {
    if (openSplash)
        openSplash->close();
}

SplashWindow* SplashWindow::current() {
    return openSplash;
}

void SplashWindow::drawSurface(const QImage& splashImage) {
    // For example, a 200×100 image becomes a 600×300 window.
    setFixedSize(splashImage.size() * imageScale);
    surface = QPixmap(size());
    surface.fill(splashBackColour);
    QPainter painter(&surface);
    // A plain pixel copy: the enlarged image keeps its hard pixel edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Drawing into the whole rect stretches the image to the enlarged size.
    painter.drawImage(rect(), splashImage);
    painter.setFont(font());
    painter.setPen(splashTextColour);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop,
                     messageTitle + u'\n' + QStringLiteral("Cartomancy System for Windows."));
}

void SplashWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect whole = screen->geometry();
    // For example, a 1920×1080 screen at 0,0 and a 600×300 window give a top-left corner of
    // 660,390.
    move(whole.x() + whole.width() / 2 - width() / 2,
         whole.y() + whole.height() / 2 - height() / 2);
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, surface);
    // shownOnScreen is emitted once, on the first paint only.
    if (!drawnOnScreen) {
        drawnOnScreen = true;
        emit shownOnScreen();
    }
}

} // namespace vellorin
