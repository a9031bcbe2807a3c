#include "editors/ColourSample.h"

#include "datafiles/ColourNumber.h"
#include "editors/ColourItems.h"
#include "widgets/LabelLook.h"

#include <QLabel>
#include <QPainter>

namespace vellorin {

namespace {
// As wide as the casting's widest lines are drawn.
constexpr int sampleLineWidth = 5;
} // namespace

ColourSample::ColourSample(QWidget* parent)
    : QWidget(parent), text(new QLabel(QStringLiteral("テスト文字"), this)) {
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->hide();
}

void ColourSample::showItem(const SettingsRecord& settings, const ColourItem& item) {
    // A colour that is no colour number shows as black, as the table shows it.
    ground_ = colourFromNumberText(groundColour(settings, item)).value_or(Qt::black);
    text->setVisible(item.sample == SampleShows::Text);
    if (item.sample == SampleShows::Text) {
        // Text and back colours fall back to the ground's neighbours, not to the last item's.
        QPalette colours = text->palette();
        colours.setColor(QPalette::WindowText, Qt::black);
        colours.setColor(QPalette::Window, ground_);
        text->setPalette(colours);
        text->setAutoFillBackground(false);
        applyLabelLook(*text, sampleLook(settings, item));
    }
    showsLine_ = item.sample == SampleShows::Line;
    lineInverts_ = linesInvert(settings);
    lineColour_ = colourFromNumberText(settings.lineColour).value_or(Qt::black);
    centreText();
    update();
}

void ColourSample::centreText() {
    text->adjustSize();
    text->move((width() - text->width()) / 2, (height() - text->height()) / 2);
}

void ColourSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ground_.isValid() ? ground_ : palette().color(QPalette::Window));
    if (!showsLine_)
        return;
    painter.setCompositionMode(lineInverts_ ? QPainter::RasterOp_NotDestination
                                            : QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(lineColour_, sampleLineWidth));
    const int middle = height() / 2;
    painter.drawLine(width() / 6, middle, width() - width() / 6, middle);
}

void ColourSample::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    centreText();
}

} // namespace vellorin
