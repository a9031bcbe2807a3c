#pragma once

#include "engine/OperationTable.h"
#include "shell/WindowFonts.h"
#include "table/CardPictures.h"

#include <QImage>
#include <QLineF>
#include <QWidget>

#include <array>
#include <vector>

class QFrame;
class QLineEdit;
class QTimer;

namespace vellorin {

class BarSurface;
class CardSurface;
class LabelButton;
class TableLabel;

// A line drawn on the table below every card, label and panel.
struct DrawnLine {
    QLineF line;
    QColor colour;
    int width = 1;
    bool inverting = false; // draw mode 6: inverts what lies beneath
};

// The table: the window on which the castings are laid out, with the casting bar along
// its top edge and the command bar along its bottom edge. Its controls are named as on
// the form, so that the table's procedures can reach them; the window itself holds the
// handlers of its bars and little else.
class MAIN_P final : public QWidget, public FontedWindow {
    Q_OBJECT

public:
    MAIN_P();
    ~MAIN_P() override;

    // The window's load: places, bars, card backs, colours, background and start-up message.
    void load();

    void applyWindowFonts() override;

    // Casting bar with one button per casting of the page, and the rename box.
    BarSurface* Picture2;
    std::array<LabelButton*, 51> Label1{}; // 1..50
    QLineEdit* Text1;
    // Command bar with the fifteen commands.
    BarSurface* Picture3;
    std::array<LabelButton*, 15> Label2{};

    // Meaning bars and panel.
    QWidget* Picture8;
    QWidget* Picture10;
    TableLabel* Label21;
    TableLabel* Label22;
    std::array<TableLabel*, 2> Label16{};
    CardSurface* Picture4;
    std::array<TableLabel*, 4> Label4{};

    // Cards at positions 1..81 (79..81 only hold pictures), the special cards on the table,
    // the card-back holders and the piles.
    std::array<CardSurface*, 82> Picture1{};
    CardSurface* Picture9;
    CardSurface* Picture19;
    CardSurface* Picture20;
    std::array<QImage, 8> Picture7;
    std::array<CardSurface*, 3> Picture12{};

    // Texts on the table.
    std::array<TableLabel*, 79> Label10{}; // position labels 1..78
    std::array<TableLabel*, 79> Label3{};  // card names 1..78
    TableLabel* Label15;                   // start-up message
    TableLabel* Label5;                    // selection read-out
    TableLabel* Label6;                    // casting message
    TableLabel* Label14;                   // operation read-out
    std::array<TableLabel*, 3> Label17{};
    std::array<TableLabel*, 3> Label18{};
    LabelButton* Label19;
    LabelButton* Label20;
    QFrame* Shape1;
    QTimer* Timer1;

    // Which five commands and which five casting buttons show.
    int commandBarSet = 0;
    int castingBarPage = 0;
    int renameSlot = 0;
    QString mainCaption;
    std::array<QString, operationCodeCount> operationNames;
    int cardHalfWidth = 0;
    int cardHalfHeight = 0;

    // The picture deck and its folders.
    int pictureDeck = 0;
    PictureSets pictureSets;

    // The table's own drawing: its background picture and the lines.
    void setBackgroundPicture(const QImage& picture);
    void clearBackgroundPicture();
    const QImage& backgroundPicture() const { return background; }
    void drawLine(const DrawnLine& line);
    void clearDrawing();
    const std::vector<DrawnLine>& drawnLines() const { return lines; }

    // The five casting buttons of page `page` of the bar, and the five commands of set `set`.
    void showCastingBarPage(int page);
    void showCommandSet(int set);
    // The casting bar's captions from the names of the current casting page.
    void refreshCastingBarCaptions();

    // Draws the button raised or pressed, but only while the first command set shows.
    void drawStartButton(int state);

    // Leaves the program the way the "終了" command does.
    void exitProgram();

signals:
    // Right click on the table background, a position label or a card name.
    void tableRightClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectBars();
    void connectTable();
    void dockBars();
    void placeBarButtons();
    void placeStartupMessage();
    void restoreWindowPlace();

    void castingButtonPressed(int index, Qt::MouseButton button);
    void commandPressed(int index);
    void commandReleased(int index);
    void runCommand(int index);
    void startOrAdvance();
    void finishRenaming();

    void saveOnClosing(bool clampNegativePlace);

    QImage background;
    std::vector<DrawnLine> lines;
    bool closingSaved = false;
};

} // namespace vellorin
