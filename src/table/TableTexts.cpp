/*
 * Creates the table's text labels as children of the table, and places and shows them on request.
 * Each show method sets the caption, places the label from the table's centre through the zoom,
 * then shows and raises it. The instruction line picks its top from a few candidate places, taking
 * the one that covers least of the kept-clear cards and piles and the two read-outs. Showing a
 * read-out checks the line again. Hiding the instructions is put off to the next turn of the event
 * loop through a flag, which a show in the same turn clears.
 */
#include "table/TableTexts.h"

#include "datafiles/SettingsRecord.h"
#include "datafiles/TableMeasures.h"
#include "table/MeaningBarsAndPanel.h"
#include "table/TableLooks.h"
#include "table/TablePlaces.h"
#include "table/ZoomMapping.h"
#include "widgets/AnnouncingLabel.h"
#include "widgets/SlotFonts.h"
#include "widgets/TableLabel.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace vellorin {

namespace {
// The title stands on a plate of its own, so that it reads on any table colour and
// background picture the settings give.
constexpr QColor startupMessageColour(0xFA, 0xF4, 0xD6);
// These two colours are fixed rather than taken from the settings; applyColours puts them on the
// title's palette each time.
constexpr QColor startupMessagePlate(0x08, 0x2C, 0x18);
} // namespace

TableTexts::TableTexts(QWidget& table, const ZoomMapping& zoom, const MeaningBarsAndPanel& meanings,
                       std::vector<const QWidget*> keptClear)
    : table(table), zoom(zoom), meanings(meanings), keptClear(std::move(keptClear)) {
    // The labels are children of the table, so the table deletes them, and those made later lie
    // above those made earlier.
    startupMessage = new TableLabel(&table);
    startupMessage->setFont(tableFont(24));
    // The margins leave a rim of the plate colour around the title, since auto-fill paints the
    // whole label.
    startupMessage->setContentsMargins(12, 6, 12, 6);
    startupMessage->setAutoFillBackground(true);
    selectionReadout_ = new TableLabel(&table);
    castingMessage_ = new TableLabel(&table);
    operationReadout_ = new TableLabel(&table);
    instructionLine_ = new AnnouncingLabel(&table);
    // Kept hidden until showInstructions, because every later visibility check on the line depends
    // on this state.
    instructionLine_->hide();
    instructionLine_->setAccessibleDescription(QStringLiteral("操作の説明"));
}

void TableTexts::applyColours(const SettingsRecord& s) {
    castingMessage_->setLook({s.messageTextColour, s.messageBackColour, s.messageBackStyle});
    // Both read-outs share one look, just as they share one font slot below.
    for (TableLabel* readout : {operationReadout_, selectionReadout_})
        readout->setLook(operationReadoutLook(s));
    instructionLine_->setLook(
        {s.operationHelpTextColour, s.operationHelpBackColour, s.operationHelpBackStyle});
    QPalette title = startupMessage->palette();
    title.setColor(QPalette::WindowText, startupMessageColour);
    title.setColor(QPalette::Window, startupMessagePlate);
    startupMessage->setPalette(title);
}

std::vector<std::pair<QWidget*, FontSlot>> TableTexts::fontSlots() const {
    return {{castingMessage_, FontSlot::CastingMessage},
            {operationReadout_, FontSlot::OperationReadout},
            {selectionReadout_, FontSlot::OperationReadout},
            {instructionLine_, FontSlot::OperationHelp},
            {startupMessage, FontSlot::StartupMessage}};
}

void TableTexts::hide() {
    for (QWidget* text :
         std::initializer_list<QWidget*>{selectionReadout_, castingMessage_, operationReadout_,
                                         instructionLine_, startupMessage})
        text->hide();
}

void TableTexts::followTable() {
    // isVisibleTo(&table) tests the title against the table alone, so it is re-centred even while
    // the window itself is not shown yet.
    if (startupMessage->isVisibleTo(&table))
        centreOnTable(table, zoom, *startupMessage);
    placeInstructionLineAgain();
}

void TableTexts::showCastingMessage(const QString& text) {
    castingMessage_->setCaption(text);
    centreOnTable(table, zoom, *castingMessage_);
    castingMessage_->show();
    castingMessage_->raise();
}

void TableTexts::hideCastingMessage() {
    castingMessage_->hide();
}

void TableTexts::showStartupMessage(const QString& text) {
    startupMessage->setCaption(text);
    centreOnTable(table, zoom, *startupMessage);
    startupMessage->show();
}

void TableTexts::showOperationReadout(const QString& text) {
    // This is measured in table pixels, so at zoom 2 the read-out stands 100 screen pixels down.
    constexpr int readoutTop = 50;
    operationReadout_->setCaption(text);
    // The width is read after the caption is set, so the label is centred at its new width.
    operationReadout_->move(tableCentreX(table, zoom) - operationReadout_->width() / 2,
                            zoom.toScreen(readoutTop));
    operationReadout_->show();
    operationReadout_->raise();
    // A newly shown read-out may land where the instruction line lies.
    keepInstructionLineOffItems();
}

void TableTexts::showSelectionReadout(const QString& text, int top) {
    selectionReadout_->setCaption(text);
    selectionReadout_->move(tableCentreX(table, zoom) - selectionReadout_->width() / 2,
                            zoom.toScreen(top));
    selectionReadout_->show();
    selectionReadout_->raise();
    keepInstructionLineOffItems();
}

void TableTexts::hideSelectionReadout() {
    selectionReadout_->setCaption(QString());
    selectionReadout_->hide();
}

void TableTexts::hideReadouts() {
    for (TableLabel* readout : {operationReadout_, selectionReadout_}) {
        readout->setCaption(QString());
        readout->hide();
    }
}

void TableTexts::showInstructions(const QString& text) {
    // Clearing this flag cancels a hide requested earlier in the same turn, so the pending timer
    // leaves the line shown.
    instructionsHiding = false;
    // When the same text is already shown, it is neither announced nor moved again.
    if (instructionLine_->isVisibleTo(&table) && instructionLine_->text() == text)
        return;
    instructionLine_->announce(text);
    // Placement follows the new text, since the line's width enters the centring.
    placeInstructionLine();
    instructionLine_->show();
    instructionLine_->raise();
}

// The run hides the line as the user acts and often shows it again at once, in the same
// turn of events: hidden only once that turn is over, it is not shown anew, and a screen
// reader does not read it out again unchanged.
void TableTexts::hideInstructions() {
    // A hide is already pending; a second timer is not needed.
    if (instructionsHiding)
        return;
    instructionsHiding = true;
    // The zero-delay timer runs once the current events are done, and it is tied to this object,
    // so it is dropped if the object goes. std::exchange reads the flag and clears it at once.
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(instructionsHiding, false))
            instructionLine_->hide();
    });
}

void TableTexts::placeInstructionLineAgain() {
    if (instructionLine_->isVisibleTo(&table))
        placeInstructionLine();
}

void TableTexts::keepInstructionLineOffItems() {
    // The line moves only when it actually overlaps something; an untouched line keeps its place.
    if (instructionLine_->isVisibleTo(&table) && coveredItemArea(instructionLine_->geometry()) > 0)
        placeInstructionLine();
}

// Centred just above the lower meaning bar; where a card lies there, in the lower meaning
// bar's place when that bar is not shown, or under the upper bars. A card is never hidden
// by it, nor the operation's readouts: of places that all cover some, the one that covers
// least is taken.
void TableTexts::placeInstructionLine() {
    const int gapToMeaningBar = zoom.toScreen(6);
    const int barHeight = zoom.toScreen(vellorin::barHeight);
    const int meaningBarHeight = zoom.toScreen(vellorin::meaningBarHeight);
    const int lineHeight = instructionLine_->height();
    const int height = table.height();
    // The candidates are listed in preference order; for example, with a table height of 600, a
    // bar of 30, a meaning bar of 40, a gap of 6 and a line of 20, the first top is 504, then 550
    // if the lower bar is hidden, then 76, then 30 if the upper bar is hidden.
    std::vector<int> tops{height - barHeight - meaningBarHeight - gapToMeaningBar - lineHeight};
    if (meanings.bar(MeaningBar::Lower)->isHidden())
        tops.push_back(height - barHeight - lineHeight);
    tops.push_back(barHeight + meaningBarHeight + gapToMeaningBar);
    if (meanings.bar(MeaningBar::Upper)->isHidden())
        tops.push_back(barHeight);
    const int left = tableCentreX(table, zoom) - instructionLine_->width() / 2;
    const auto covered = [&](int top) {
        return coveredItemArea(QRect(QPoint(left, top), instructionLine_->size()));
    };
    // min_element keeps the first of equal values, so the earliest candidate that covers the least
    // wins; a first place covering nothing is always taken.
    instructionLine_->move(left, *std::min_element(tops.begin(), tops.end(), [&](int a, int b) {
                               return covered(a) < covered(b);
                           }));
}

// This sums the overlap of each item with the place, so a spot under two overlapping items counts
// twice.
int TableTexts::coveredItemArea(const QRect& place) const {
    int area = 0;
    const auto add = [&](const QWidget* item) {
        // Hidden items cover nothing, whatever their geometry.
        if (item->isVisibleTo(&table)) {
            const QRect covered = item->geometry() & place;
            area += covered.width() * covered.height();
        }
    };
    for (const QWidget* item : keptClear)
        add(item);
    add(operationReadout_);
    add(selectionReadout_);
    return area;
}

QRect TableTexts::openArea() const {
    const int barHeight = zoom.toScreen(vellorin::barHeight);
    // The full table width, less one bar's height at the top and one at the bottom.
    QRect area(0, barHeight, table.width(), table.height() - 2 * barHeight);
    if (instructionLine_->isVisibleTo(&table)) {
        const QRect line = instructionLine_->geometry();
        // A line in the lower half cuts the area off above it; otherwise the area starts just
        // below it.
        if (line.center().y() > area.center().y())
            area.setBottom(line.top() - 1);
        else
            area.setTop(line.bottom() + 1);
    }
    // The engine counts in table pixels, so the screen rectangle is converted back.
    return zoom.toTable(area);
}

bool TableTexts::staysWhenItemsShift(const QWidget* widget) const {
    return widget == instructionLine_ || widget == startupMessage || widget == operationReadout_;
}

// The operation's name keeps its place under the top of the table.
void TableTexts::followItemsAcross(int by) {
    // Only the x position changes; the read-out keeps its height below the top.
    operationReadout_->move(operationReadout_->pos() + QPoint(by, 0));
}

} // namespace vellorin
