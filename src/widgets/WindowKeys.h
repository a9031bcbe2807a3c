#pragma once

#include <QObject>

namespace vellorin {

class ToolWindow;

// The keys every tool window answers: Tab walks its controls as they are read; Esc presses
// its close button (or closes a window without one), so that closing asks about unsaved edits
// as the button does; Enter presses the window's Enter button; Ctrl+S saves as its "保存"
// does. Esc and Enter are taken only when no control of the window used them, so that an
// open rename box still takes Esc for its own.
class WindowKeys final : public QObject {
public:
    explicit WindowKeys(ToolWindow& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void escape();
    bool enter();

    ToolWindow& window;
};

} // namespace vellorin
