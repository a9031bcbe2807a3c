/*
 * Builds the window that shows texts between two bar surfaces. The constructor colours the window
 * and both bars, gives the bars the table window's bar pictures, and bounds the window's size.
 * Each resize lays the top bar at the top, the command bar at the bottom, and every box given to
 * layOnPaper in the band between. applyColours hands the settings' bar-button looks to the
 * label-buttons on either bar. The settings record is held by reference, so it must outlive the
 * window.
 */
#include "widgets/PaperWindow.h"

#include "datafiles/SettingsRecord.h"
#include "platform/Twips.h"
#include "widgets/BarSurface.h"
#include "widgets/LabelButton.h"
#include "widgets/LabelLook.h"

#include <QPainter>
#include <QTextEdit>

#include <algorithm>

namespace vellorin {

namespace {

// The window's inside, and the least height it may be given.
constexpr QSize paperWindowSize(10530 / twipsPerPixel, 7080 / twipsPerPixel);
// Both heights are twips divided down to pixels; the 405 taken off is the same figure
// paperBarHeight uses for one bar.
constexpr int paperWindowLowest = (1230 - 405) / twipsPerPixel;
constexpr int paperBarHeight = 405 / twipsPerPixel;

// Forces Height sizing, whatever the caller's description says, so frameOf gives it the customised
// title bar of a window that is not free-sized.
ToolWindow::Description sizedByHeight(ToolWindow::Description description) {
    description.sizing = ToolWindow::Sizing::Height;
    return description;
}

} // namespace

PaperWindow::PaperWindow(const Description& description, QWidget* tableWindow,
                         const SettingsRecord& settings, const QImage& topBarPicture,
                         const QImage& bottomBarPicture)
    : ToolWindow(sizedByHeight(description), tableWindow), topBar(new BarSurface(this)),
      commandBar(new BarSurface(this)), settings(settings) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, paperWindowColour);
    setPalette(colours);
    setAutoFillBackground(true);
    topBar->setBackColour(paperWindowBarColour);
    commandBar->setBackColour(paperWindowBarColour);
    topBar->setBackgroundPicture(topBarPicture);
    commandBar->setBackgroundPicture(bottomBarPicture);
    // A fixed width with a minimum and a maximum height lets the user change only the height,
    // between paperWindowLowest and the full inside height.
    setFixedWidth(paperWindowSize.width());
    setMinimumHeight(paperWindowLowest);
    setMaximumHeight(paperWindowSize.height());
    resize(paperWindowSize);
}

void PaperWindow::applyColours() {
    const LabelLook normal{settings.barButtonTextColour, settings.barButtonBackColour,
                           settings.barButtonBackStyle};
    const LabelLook selected{settings.barButtonSelectedTextColour,
                             settings.barButtonSelectedBackColour,
                             settings.barButtonSelectedBackStyle};
    // Only buttons that already exist on the bars at this call get the looks; findChildren
    // searches recursively, so buttons nested deeper in a bar count too.
    for (BarSurface* bar : {topBar, commandBar})
        for (LabelButton* button : bar->findChildren<LabelButton*>())
            button->setLooks(normal, selected);
}

void PaperWindow::layOnPaper(QTextEdit* box) {
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, paperWindowColour);
    colours.setColor(QPalette::Text, Qt::black);
    box->setPalette(colours);
    // The box is only recorded here; it gets its geometry at the next resize.
    texts.push_back(box);
}

void PaperWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

void PaperWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    topBar->setGeometry(0, 0, width(), paperBarHeight);
    commandBar->setGeometry(0, height() - paperBarHeight, width(), paperBarHeight);
    for (QTextEdit* box : texts)
        box->setGeometry(0, paperBarHeight, width(), std::max(0, height() - 2 * paperBarHeight));
}

} // namespace vellorin
