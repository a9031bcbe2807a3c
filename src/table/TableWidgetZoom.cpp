// The table's zoom: everything on the table drawn larger by one factor.
#include "datafiles/SettingsRecord.h"
#include "datafiles/TableMeasures.h"
#include "datafiles/TableZoom.h"
#include "table/CardSurface.h"
#include "table/TableWidget.h"
#include "widgets/AnnouncingLabel.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
#include "widgets/SlotFonts.h"
#include "widgets/TableLabel.h"

#include <utility>
#include <vector>

namespace vellorin {

void TableWidget::fitCasting(QSize laidOut) {
    laidOutOn = laidOut;
    refitZoom();
}

void TableWidget::followZoomSetting() {
    refitZoom();
}

// Before any casting is chosen, the empty table fits the table the program was designed on.
void TableWidget::refitZoom() {
    applyZoom(tableZoomFactor(settings.tableZoom,
                              laidOutOn.isEmpty() ? designedClientSize : laidOutOn,
                              window()->frameGeometry().size()));
}

// Every item keeps its centre in table pixels while it grows or shrinks around it.
void TableWidget::applyZoom(double factor) {
    if (factor == zoom.factor)
        return;
    std::vector<std::pair<QWidget*, QPointF>> centres;
    for (QWidget* item : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (item != upperMeaningBar && item != lowerMeaningBar)
            centres.emplace_back(item, QRectF(item->geometry()).center() / zoom.factor);
    zoom.factor = factor;
    applyFonts();
    for (CardSurface* surface : findChildren<CardSurface*>(Qt::FindDirectChildrenOnly))
        surface->setZoom(factor);
    for (TableLabel* text : findChildren<TableLabel*>(Qt::FindDirectChildrenOnly))
        text->adjustSize();
    for (LabelButton* button : findChildren<LabelButton*>(Qt::FindDirectChildrenOnly))
        button->adjustSize();
    layOutMeaningBars();
    layOutMeaningPanel();
    for (const auto& [item, centre] : centres)
        item->move((centre * factor - QPointF(item->width(), item->height()) / 2).toPoint());
    dockMeaningBars();
    setBackground(background, stretchedBackground);
    if (startupMessage->isVisibleTo(this))
        centreOnTable(*startupMessage);
    if (instructionLine->isVisibleTo(this))
        placeInstructionLine();
    for (LabelButton* button : findChildren<LabelButton*>(Qt::FindDirectChildrenOnly))
        if (button->isVisibleTo(this))
            drawBevel(BevelPlace::Table, this, button, BevelLook::Raised);
    update();
    emit zoomChanged(factor);
}

// The settings' sizes are those of the table's own pixels.
void TableWidget::applyTableFont(QWidget* control, FontSlot slot) {
    applyZoomedSlotFont(settings, control, slot, fontsZoom, zoom.factor);
}

} // namespace vellorin
