/*
 * Loads the table's pictures from files into the main window and shows them: the rune card backs
 * at startup, the two bar backgrounds, the meaning panel's frame and a numbered table background.
 * Bar backgrounds repeat a tile across the width of the window's screen. The frame and the
 * background are set only when their file loads. The background is either shown at its own size or
 * scaled to the window, depending on a setting.
 */
#include "table/TableImages.h"

#include "shell/MAIN_P.h"
#include "shell/platform/Messages.h"
#include "shell/platform/Pictures.h"
#include "shell/platform/ProgramFolder.h"
#include "startup/ProgramState.h"
#include "table/BarSurface.h"
#include "table/CardSurface.h"

#include <QGuiApplication>
#include <QScreen>

namespace vellorin {

namespace {

const char* const pictureExtensions[] = {".GIF", ".JPG", ".BMP"};

// Uses the primary screen when the window is not yet on a screen, and the window's own width when
// there is no screen at all.
int screenWidth(const MAIN_P& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : window.width();
}

// The tile starts as the placeholder and stays that way unless LOAD_PICTURE_FILE replaces it. The
// result of the load is not checked, so a bar is always built.
QImage barPicture(const QString& tileName, int width) {
    QImage tile = placeholderBarTile();
    LOAD_PICTURE_FILE(tileName, tile);
    return tiledBar(tile, width);
}

} // namespace

void loadCardBacksAtStartup(MAIN_P& window) {
    // The letters fill slots 4 to 7 of Picture7 in this order: P to 4, N to 5, L to 6 and R to 7.
    const QChar letters[] = {u'P', u'N', u'L', u'R'};
    // All GIF files first, then all JPG, then all BMP: the last format found wins.
    for (const char* extension : pictureExtensions)
        for (int k = 0; k < 4; ++k)
            loadPicture(programFile(cardPictureName(1, {}, letters[k], runeBackNumber) +
                                    QLatin1String(extension)),
                        window.Picture7[4 + k]);
    // Slot 0 is loaded by name alone, and only a failure here shows the message. Failures in slots
    // 4 to 7 pass silently.
    if (!LOAD_PICTURE_FILE(cardPictureName(1, {}, u'P', runeBackNumber), window.Picture7[0]))
        Messages::current().showOk(QStringLiteral(
            "カード画像ファイルの存在を確認して下さい。\r\n"
            "ファイルが無い場合は　CONVERT.EXE　にてカード画像ファイルを生成して下さい。\r\n"
            "ヘルプのインストールの項目を確認して下さい。\r\n"));
}

void BUILD_BAR_BACKGROUNDS(MAIN_P& window) {
    const int width = screenWidth(window);
    window.Picture2->setBackgroundPicture(barPicture(QStringLiteral("PICT/BAR_U"), width));
    window.Picture3->setBackgroundPicture(barPicture(QStringLiteral("PICT/BAR_D"), width));
}

void LOAD_PANEL_FRAME(MAIN_P& window) {
    QImage frame;
    if (LOAD_PICTURE_FILE(QStringLiteral("PICT/WAKU"), frame))
        window.Picture4->setPicture(frame);
}

void SHOW_BACKGROUND(MAIN_P& window, int n) {
    // The number is padded to two digits: n = 3 gives "PICT/BACK03" and n = 10 gives
    // "PICT/BACK10".
    const QString name = QStringLiteral("PICT/BACK%1").arg(n, 2, 10, QLatin1Char('0'));
    // Any setting other than 1 shows the picture at its own size.
    if (program().settings.stretchBackground != 1) {
        QImage picture;
        if (LOAD_PICTURE_FILE(name, picture))
            window.setBackgroundPicture(picture);
        return;
    }
    QImage picture;
    if (LOAD_PICTURE_FILE(name, picture))
        window.setBackgroundPicture(stretchedPicture(picture, window.size()));
}

} // namespace vellorin
