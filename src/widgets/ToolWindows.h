#pragma once

#include "datafiles/WindowPlaces.h"
#include "widgets/ToolWindow.h"
#include "widgets/WindowPlacement.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <vector>

class QWidget;

namespace vellorin {

class LabelButton;

// The tool windows open over the table window. Each is placed where the user last left it
// (in DATA/WINPOS.DAT, kept across runs), or, the first time, beside the casting on the table
// and beside the windows already open; its command stays marked while it is open.
class ToolWindows final : public QObject {
    Q_OBJECT

public:
    // `spread` tells what the casting on the table covers, in desktop coordinates (empty
    // without a casting).
    ToolWindows(QWidget& tableWindow, std::function<QRect()> spread);

    // The window of `open`'s kind, once: the open one comes forward and nullptr is returned;
    // else the one `make` makes (nullptr when it makes none), adopted, for the caller to show.
    template <class Window, class Make>
    Window* openOnce(QPointer<Window>& open, LabelButton* command, Make make) {
        if (open) {
            bringForward(*open);
            return nullptr;
        }
        Window* window = make();
        if (!window)
            return nullptr;
        open = window;
        connect(window, &ToolWindow::closed, this, [&open] { open.clear(); });
        adopt(*window, command);
        return window;
    }

    // The same for a window that needs nothing more than to show.
    template <class Window, class Make>
    void showOnce(QPointer<Window>& open, LabelButton* command, Make make) {
        if (Window* window = openOnce(open, command, make))
            window->show();
    }

    // A window just made, before it shows: placed, its command (when it has one) marked
    // until it closes, its place remembered as it closes.
    void adopt(ToolWindow& window, LabelButton* command);

    // Writes where each open window stands, as the program ends.
    void keepPlaces();

    const WindowPlaces& places() const { return places_; }

private:
    void place(ToolWindow& window);
    void remember(const ToolWindow& window);
    std::vector<QRect> openFrames() const;

    QWidget& tableWindow;
    std::function<QRect()> spread;
    WindowPlaces places_;
    std::vector<QPointer<ToolWindow>> open;
};

} // namespace vellorin
