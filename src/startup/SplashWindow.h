#pragma once

#include <QPixmap>
#include <QWidget>

namespace vellorin {

// The splash window shown while the data files load: the splash image three times its
// size with the program's title over it. It closes before the table window loads.
class SplashWindow final : public QWidget {
    Q_OBJECT

public:
    // Opens and shows the splash window; the window deletes itself when it closes.
    static SplashWindow* open();
    static void closeOpen();

    // The splash window while it is open, else nullptr.
    static SplashWindow* current();

    // Whether the window has been drawn on the screen yet; showing it may draw it at once.
    bool isDrawnOnScreen() const { return drawnOnScreen; }

signals:
    // The first time the window has been drawn on the screen.
    void shownOnScreen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SplashWindow();

    void drawSurface(const QImage& splashImage);
    void centreOnScreen();

    QPixmap surface; // what was drawn on the window, kept across repaints
    bool drawnOnScreen = false;
};

} // namespace vellorin
