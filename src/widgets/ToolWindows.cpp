/*
 * Places each tool window as it is adopted and keeps its command marked while it is open. It also
 * records the window's position and size as it closes or when keepPlaces runs. place uses the
 * place remembered under the window's name when there is one, pulled onto a screen by ontoScreen;
 * otherwise it asks placeBeside, giving it the table frame, the spread and the frames of the other
 * open windows. open holds QPointers, so windows already destroyed turn null and are skipped.
 * Every close saves all remembered places.
 */
#include "widgets/ToolWindows.h"

#include "widgets/LabelButton.h"
#include "widgets/ToolWindow.h"
#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vellorin {

ToolWindows::ToolWindows(QWidget& tableWindow, std::function<QRect()> spread)
    : QObject(&tableWindow), tableWindow(tableWindow), spread(std::move(spread)),
      places_(loadWindowPlaces()) {}

void ToolWindows::adopt(ToolWindow& window, LabelButton* command) {
    // Placed before it joins open, so its own frame is never among those to avoid.
    place(window);
    open.emplace_back(&window);
    if (command)
        command->showSelectedLook(true);
    connect(&window, &ToolWindow::closed, this, [this, &window, command] {
        remember(window);
        saveWindowPlaces(places_);
        // QPointer compares by the object it points to, so this removes this window's entry.
        std::erase(open, QPointer<ToolWindow>(&window));
        if (command)
            command->showSelectedLook(false);
    });
}

void ToolWindows::keepPlaces() {
    for (const QPointer<ToolWindow>& window : open)
        if (window && window->isVisible())
            remember(*window);
    saveWindowPlaces(places_);
}

// The frame is not known before the window shows; the table window's is the best guess.
void ToolWindows::place(ToolWindow& window) {
    const QScreen* screen =
        tableWindow.screen() ? tableWindow.screen() : QGuiApplication::primaryScreen();
    // Without any screen, a 1024 by 768 area is assumed.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize frame =
        tableWindow.isVisible() ? tableWindow.frameGeometry().size() - tableWindow.size() : QSize();
    const auto remembered = places_.find(window.name());
    if (remembered != places_.end()) {
        const WindowPlace& left = remembered->second;
        // A Height window keeps the width it was made with and takes only the remembered height;
        // windows of other sizings keep their made size.
        if (window.sizing() == ToolWindow::Sizing::Height)
            window.resize(window.width(), left.size.height());
        else if (window.sizing() == ToolWindow::Sizing::Free)
            window.resize(left.size);
        std::vector<QRect> screens;
        for (const QScreen* each : QGuiApplication::screens())
            screens.push_back(each->availableGeometry());
        window.move(ontoScreen(QRect(left.topLeft, window.size() + frame), screens, available));
        return;
    }
    window.move(placeBeside(window.size() + frame,
                            {available, tableWindow.frameGeometry(), spread(), openFrames()}));
}

void ToolWindows::remember(const ToolWindow& window) {
    // Keyed by name, so a later close overwrites the earlier place.
    places_.insert_or_assign(window.name(), WindowPlace{window.pos(), window.size()});
}

std::vector<QRect> ToolWindows::openFrames() const {
    std::vector<QRect> frames;
    for (const QPointer<ToolWindow>& window : open)
        if (window && window->isVisible())
            frames.push_back(window->frameGeometry());
    return frames;
}

} // namespace vellorin
