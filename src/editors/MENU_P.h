#pragma once

#include "shell/WindowFonts.h"

#include <QImage>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace vellorin {

class BarSurface;
class LabelButton;
class MAIN_P;

// The casting list: one page of 50 casting names as buttons. A left click on a name loads
// that casting onto the table and closes the list; a right click renames the slot.
class MENU_P final : public QWidget, public FontedWindow {
    Q_OBJECT

public:
    explicit MENU_P(MAIN_P& table);

    // The window's load: fonts, places, background, bars and the names of the page.
    void load();
    bool isOpen() const { return open; }

    void applyWindowFonts() override;

    // The top bar with the five page buttons.
    BarSurface* Picture2;
    std::array<LabelButton*, 5> Label2{};
    // The names of the page and the slot numbers beside them.
    std::array<LabelButton*, 51> Label1{}; // 1..50
    std::array<QLabel*, 50> Label3{};
    // The bottom bar with "閉じる".
    BarSurface* Picture3;
    LabelButton* Label4;
    QLineEdit* Text1;

    // The numbers and names of the current casting page.
    void showPageNames();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void connectControls();
    void placeControls();
    void keepOuterSize();
    void loadBackground();
    void giveButtonsTheirLooks();

    void pagePressed(int page);
    void pageReleased(int page);
    void pageClicked(int page);
    void namePressed(int p, Qt::MouseButton button);
    void nameReleased(int p, Qt::MouseButton button);
    void closePressed();
    void closeReleased();
    void closeClicked();
    void finishRenaming();

    MAIN_P& table;
    QImage background;
    int pageAtOpening = 0;
    int renameSlot = 0;
    bool open = false;
};

} // namespace vellorin
