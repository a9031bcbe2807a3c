#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace vellorin {

// The keys of a bar whose buttons show a page at a time: Left and Right go from one shown
// button to the next (Home and End to the ends), PageUp and PageDown turn the bar's page,
// and the keyboard stays in the same column.
class BarKeyboard final : public QObject {
public:
    // `buttons`: every button of the bar, shown or not, from left to right within a page;
    // `turnPage`: shows the page `by` pages on, backwards when negative.
    BarKeyboard(QWidget* bar, std::vector<QWidget*> buttons, std::function<void(int by)> turnPage);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QWidget*> shown() const;

    QWidget* bar;
    std::vector<QWidget*> buttons;
    std::function<void(int)> turnPage;
};

} // namespace vellorin
