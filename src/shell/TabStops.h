#pragma once

#include <vector>

class QWidget;

namespace vellorin {

// The stops Tab walks in a window, in their order, round from the last to the first, over
// what shows and takes the keyboard now. A bar is one stop, as a toolbar is: the arrows move
// along it, so that Tab passes it at once.
class TabStops {
public:
    explicit TabStops(QWidget& window) : window(window) {}

    // The bar's stop is its button that has the keyboard, or else its first one shown. The
    // buttons are read as Tab is pressed.
    void addBar(const std::vector<QWidget*>& buttons);
    // Each widget a stop of its own.
    void addEach(const std::vector<QWidget*>& widgets);

    // The keyboard goes to the next stop, or the one before; false when no stop takes it.
    bool moveFocus(bool next) const;

private:
    struct Group {
        const std::vector<QWidget*>* widgets;
        bool oneStop;
    };
    std::vector<QWidget*> stopsNow(QWidget* focused) const;

    QWidget& window;
    std::vector<Group> groups;
};

} // namespace vellorin
