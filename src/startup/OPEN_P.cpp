/*
 * Shows a single splash window: the image PICT/OPEN, or a plain yellow 200×100 area when it fails
 * to load, enlarged three times and titled in its top-left corner. The window is centred on the
 * primary screen and deletes itself on close. load replaces any splash already open and sets
 * program().splashShown to -1. A weak pointer tracks the open window for loaded and unload. The
 * first paint emits shownOnScreen.
 */
#include "startup/OPEN_P.h"

#include "shell/platform/Messages.h"
#include "shell/platform/Pictures.h"
#include "startup/ProgramState.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace vellorin {

namespace {

// QPointer turns null once the window deletes itself on close, so loaded then gives nullptr.
QPointer<OPEN_P> openSplash;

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

OPEN_P::OPEN_P() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(splashFont());
}

OPEN_P* OPEN_P::load() {
    // Any splash already open is closed first, so at most one splash exists at a time.
    unload();
    auto* splash = new OPEN_P;
    openSplash = splash;
    QImage splashImage;
    if (!LOAD_PICTURE_FILE(QStringLiteral("PICT/OPEN"), splashImage)) {
        splashImage = QImage(plainAreaSize, QImage::Format_RGB32);
        splashImage.fill(splashBackColour);
    }
    splash->drawSurface(splashImage);
    splash->centreOnScreen();
    splash->show();
    program().splashShown = -1;
    return splash;
}

void OPEN_P::unload() {
    if (openSplash)
        openSplash->close();
}

OPEN_P* OPEN_P::loaded() {
    return openSplash;
}

void OPEN_P::drawSurface(const QImage& splashImage) {
    // For example, a 200×100 image gives a 600×300 window.
    setFixedSize(splashImage.size() * imageScale);
    surface = QPixmap(size());
    surface.fill(splashBackColour);
    QPainter painter(&surface);
    // A plain pixel copy: the enlarged image keeps its hard pixel edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Drawing into the whole rect scales the image up to the window's size.
    painter.drawImage(rect(), splashImage);
    painter.setFont(font());
    painter.setPen(splashTextColour);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop,
                     messageTitle + u'\n' + QStringLiteral("Cartomancy System for Windows."));
}

void OPEN_P::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window keeps the position it was given.
    if (!screen)
        return;
    const QRect whole = screen->geometry();
    // For example, a 1920×1080 screen at 0,0 and a 600×300 window place the window at 660,390.
    move(whole.x() + whole.width() / 2 - width() / 2,
         whole.y() + whole.height() / 2 - height() / 2);
}

void OPEN_P::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, surface);
    // The flag makes shownOnScreen fire only on the first paint.
    if (!drawnOnScreen) {
        drawnOnScreen = true;
        emit shownOnScreen();
    }
}

} // namespace vellorin
