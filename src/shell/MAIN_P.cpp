#include "shell/MAIN_P.h"

#include "datafiles/HistoryFile.h"
#include "datafiles/SettingsFile.h"
#include "shell/ColourNumber.h"
#include "shell/platform/Messages.h"
#include "shell/platform/MousePointer.h"
#include "shell/platform/Twips.h"
#include "startup/OPEN_P.h"
#include "startup/ProgramState.h"

#include <QCloseEvent>
#include <QLabel>

#include <algorithm>

namespace vellorin {

namespace {

constexpr QSize designedClientSize(792, 452);
constexpr std::int32_t startupMessageColour = 0x0000C0;
constexpr std::int16_t windowStateNormal = 0;
constexpr std::int16_t windowStateMinimized = 1;
constexpr std::int16_t windowStateMaximized = 2;

QFont tableFont(int pointSize) {
    return QFont(QStringLiteral("ＭＳ Ｐ明朝"), pointSize);
}

} // namespace

MAIN_P::MAIN_P() : Label15(new QLabel(this)) {
    setFont(tableFont(9));
    resize(designedClientSize);
    Label15->setFont(tableFont(24));
    QPalette labelColours = Label15->palette();
    labelColours.setColor(QPalette::WindowText, colourFromNumber(startupMessageColour));
    Label15->setPalette(labelColours);
    Label15->hide();
}

MAIN_P::~MAIN_P() {
    setTableSizeSource({});
}

void MAIN_P::load() {
    showHourglass();
    setTableSizeSource([this] { return size(); });
    MEASURE_TABLE(program().table);
    OPEN_P::unload();
    applyTableBackColour();
    setWindowTitle(messageTitle + QStringLiteral("    "));
    show();
    showStartupMessage();
    showDefaultPointer();
}

void MAIN_P::applyTableBackColour() {
    const auto colour = colourFromNumberText(program().settings.tableBackColour);
    if (!colour)
        return;
    QPalette background = palette();
    background.setColor(QPalette::Window, *colour);
    setPalette(background);
    setAutoFillBackground(true);
}

void MAIN_P::showStartupMessage() {
    Label15->setText(program().settings.tableTitle);
    Label15->adjustSize();
    const TableGeometry& table = program().table;
    Label15->move(table.tableCentreX - Label15->width() / 2,
                  table.tableCentreY - Label15->height() / 2);
    Label15->show();
}

void MAIN_P::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    MEASURE_TABLE(program().table);
}

void MAIN_P::closeEvent(QCloseEvent* event) {
    saveOnClose();
    event->accept();
}

void MAIN_P::saveOnClose() {
    SettingsRecord& settings = program().settings;
    if (settings.keepWindowSize == 1) {
        // The outer place and size, as the window is placed again on the next start; a
        // place above or left of the screen is kept as 0.
        const QRect frame = frameGeometry();
        settings.windowLeft = std::max(0, frame.x()) * twipsPerPixel;
        settings.windowTop = std::max(0, frame.y()) * twipsPerPixel;
        settings.windowWidth = frame.width() * twipsPerPixel;
        settings.windowHeight = frame.height() * twipsPerPixel;
        settings.windowState = isMinimized()   ? windowStateMinimized
                               : isMaximized() ? windowStateMaximized
                                               : windowStateNormal;
        SAVE_SETTINGS(settings);
    }
    if (settings.saveHistory == 1)
        SAVE_HISTORY(program().history);
}

} // namespace vellorin
