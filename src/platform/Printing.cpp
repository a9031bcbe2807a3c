#include "platform/Printing.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>

namespace vellorin {

namespace {

// A line too wide for the page goes on over as many printed lines as it needs, broken
// between words where it has them and anywhere in Japanese text.
QStringList linesWithin(const QString& line, const QFont& font, QPaintDevice& device, int width) {
    QTextLayout layout(line, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList pieces;
    layout.beginLayout();
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
        piece.setLineWidth(width);
        pieces << line.mid(piece.textStart(), piece.textLength());
    }
    layout.endLayout();
    return pieces.isEmpty() ? QStringList{QString()} : pieces;
}

// Text printed up to what the printer reaches is hard to read and cut off by many
// printers: the lines keep at least 15 mm from every edge of the paper.
void keepTextMargins(QPrinter& printer) {
    constexpr double leastMillimetres = 15.0;
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    printer.setPageMargins(QMarginsF(std::max(margins.left(), leastMillimetres),
                                     std::max(margins.top(), leastMillimetres),
                                     std::max(margins.right(), leastMillimetres),
                                     std::max(margins.bottom(), leastMillimetres)),
                           QPageLayout::Millimeter);
}

} // namespace

void printLines(QPrinter& printer, const QFont& font, const QStringList& lines) {
    keepTextMargins(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect page = painter.viewport();
    int top = 0;
    for (const QString& line : lines)
        for (const QString& piece : linesWithin(line, painter.font(), printer, page.width())) {
            if (top > 0 && top + metrics.height() > page.height()) {
                printer.newPage();
                top = 0;
            }
            painter.drawText(0, top + metrics.ascent(), piece);
            top += metrics.lineSpacing();
        }
    painter.end();
}

void printWidgetImage(QPrinter& printer, QWidget& widget) {
    const QPixmap image = widget.grab();
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QSize page = painter.viewport().size();
    const QSize scaled = image.size().scaled(page, Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint(0, 0), scaled), image);
    painter.end();
}

} // namespace vellorin
