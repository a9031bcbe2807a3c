#pragma once

#include <QWidget>

class QLabel;

namespace vellorin {

// The main window: the table on which the castings are laid out. For now it shows the
// empty table with the start-up message; closing it saves what is kept and ends the
// program.
class MAIN_P final : public QWidget {
    Q_OBJECT

public:
    MAIN_P();
    ~MAIN_P() override;

    // Prepares and shows the window, closing the splash window.
    void load();

    QLabel* Label15; // start-up message, centred on the empty table

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyTableBackColour();
    void showStartupMessage();
    void saveOnClose();
};

} // namespace vellorin
