#pragma once

#include "widgets/ToolWindow.h"

#include <QImage>
#include <QWidget>

#include <array>

class QLabel;

namespace vellorin {

class BarSurface;
class LabelButton;
class RenameBox;
struct ProgramData;

// The casting list: one page of 50 casting names as buttons. A left click on a name chooses
// that casting and closes the list; a right click renames the slot. The table window
// listens to what the list reports and keeps its casting bar in step.
class CastingListWindow final : public ToolWindow {
    Q_OBJECT

public:
    // The bars show the pictures of the table window's bars.
    CastingListWindow(ProgramData& program, QWidget* owner, const QImage& topBarPicture,
                      const QImage& bottomBarPicture);
    ~CastingListWindow() override;

    // The window's load: fonts, places, background, bars and the names of the page.
    void load();

    void applyWindowFonts() override;
    // The buttons take the bar-button colours of the settings.
    void applyColours();

    // The top bar with the five page buttons.
    BarSurface* pageBar;
    std::array<LabelButton*, 5> pageButtons{};
    // The names of the page and the slot numbers beside them.
    std::array<LabelButton*, 51> nameButtons{}; // 1..50
    std::array<QLabel*, 50> slotNumbers{};
    // The bottom bar with "閉じる".
    BarSurface* bottomBar;
    RenameBox* renameBox;

    // The numbers and names of the current registry page.
    void showPageNames();
    // A name given on the table window's casting bar.
    void showName(int button, const QString& name);

signals:
    // A name button pressed: the casting bar shows the row that holds it.
    void nameChosen(int button);
    // A name button released over the list: that casting is to be loaded.
    void castingChosen(int button);
    // The registry page changed; the casting bar shows its names.
    void pageChanged();
    // A slot was renamed in the list.
    void renamed(int button, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void createControls();
    void connectControls();
    void placeControls();
    void keepOuterSize();

    void pagePressed(int page);
    void pageReleased(int page);
    void pageClicked(int page);
    void namePressed(int button, Qt::MouseButton mouseButton);
    void nameReleased(int button, Qt::MouseButton mouseButton);
    void closeClicked();
    void finishRenaming(const QString& name);

    ProgramData& program;
    QImage background;
    int pageAtOpening = 0;
    int renameSlot = 0;
};

} // namespace vellorin
