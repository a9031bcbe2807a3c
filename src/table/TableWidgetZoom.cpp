// The table's zoom: everything on the table drawn larger by one factor.
#include "datafiles/SettingsRecord.h"
#include "datafiles/TableMeasures.h"
#include "datafiles/TableZoom.h"
#include "table/CardSurface.h"
#include "table/MeaningBarsAndPanel.h"
#include "table/TableTexts.h"
#include "table/TableWidget.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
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
        if (!meanings->isBar(item))
            centres.emplace_back(item, QRectF(item->geometry()).center() / zoom.factor);
    zoom.factor = factor;
    applyFonts();
    for (CardSurface* surface : findChildren<CardSurface*>(Qt::FindDirectChildrenOnly))
        surface->setZoom(factor);
    for (TableLabel* text : findChildren<TableLabel*>(Qt::FindDirectChildrenOnly))
        text->adjustSize();
    for (LabelButton* button : findChildren<LabelButton*>(Qt::FindDirectChildrenOnly))
        button->adjustSize();
    meanings->layOut();
    for (const auto& [item, centre] : centres)
        item->move((centre * factor - QPointF(item->width(), item->height()) / 2).toPoint());
    placeItemsAtZoom();
    emit zoomChanged(factor);
}

// What is docked or centred on the table takes its place at the new zoom, and the buttons'
// bevels are drawn at their new size.
void TableWidget::placeItemsAtZoom() {
    meanings->dockBars();
    setBackground(background, stretchedBackground);
    texts->followTable();
    for (LabelButton* button : findChildren<LabelButton*>(Qt::FindDirectChildrenOnly))
        if (button->isVisibleTo(this))
            drawBevel(BevelPlace::Table, this, button, BevelLook::Raised);
    update();
}

} // namespace vellorin
