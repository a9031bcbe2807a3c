// The table as the results take it: its picture between the bars and its cards' places.
#include "datafiles/CastingRules.h"
#include "datafiles/TableMeasures.h"
#include "table/CardSurface.h"
#include "table/MeaningBarsAndPanel.h"
#include "table/TableKeyboard.h"
#include "table/TableWidget.h"

#include <QPainter>

#include <vector>

namespace vellorin {

QImage TableWidget::picture(int positionCount, MeaningArea meaningArea) {
    for (int position = 1; position <= positionCount && position <= castingPositionCount;
         ++position)
        raiseCard(position);
    std::vector<QWidget*> hidden;
    std::vector<QWidget*> notPictured = meanings->widgetsOf(partsOf(meaningArea));
    notPictured.push_back(keyboard->keyboardFrame());
    for (QWidget* part : notPictured)
        if (part->isVisible()) {
            part->hide();
            hidden.push_back(part);
        }
    // Rendered into a picture of one pixel per table pixel: on a scaled screen and on a
    // zoomed table the table's own pixels, which the result page's areas count in. A zoomed
    // table is taken as it shows and scaled back, so that nothing on it moves for the
    // picture.
    const QRect between(0, zoom.toScreen(barHeight), width(),
                        height() - 2 * zoom.toScreen(barHeight));
    const QSize tablePixels(zoom.toTable(width()), zoom.toTable(height()) - 2 * barHeight);
    QImage shot(between.size(), QImage::Format_RGB32);
    shot.fill(palette().color(QPalette::Window));
    render(&shot, QPoint(), QRegion(between));
    if (shot.size() != tablePixels)
        shot = shot.scaled(tablePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // What was showing comes back, in front of the cards.
    for (QWidget* part : hidden) {
        part->show();
        part->raise();
    }
    return shot;
}

QRect TableWidget::specialCardPlace(SpecialCard card) const {
    return zoom.toTable(cards.special(card)->geometry());
}

const PictureSets& TableWidget::picturesInUse() const {
    return pictureSets;
}

} // namespace vellorin
