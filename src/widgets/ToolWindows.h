#pragma once

#include "datafiles/WindowPlaces.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <vector>

class QWidget;

namespace vellorin {

class LabelButton;
class ToolWindow;

// The tool windows open over the table window. Each is placed where the user last left it
// (in DATA/WINPOS.DAT, kept across runs), or, the first time, beside the casting on the table
// and beside the windows already open; its command stays marked while it is open.
class ToolWindows final : public QObject {
    Q_OBJECT

public:
    // `spread` tells what the casting on the table covers, in desktop coordinates (empty
    // without a casting).
    ToolWindows(QWidget& tableWindow, std::function<QRect()> spread);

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
