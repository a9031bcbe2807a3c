#include "platform/Printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

namespace vellorin {

void printLines(QPrinter& printer, const QFont& font, const QStringList& lines) {
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int pageHeight = painter.viewport().height();
    int top = 0;
    for (const QString& line : lines) {
        if (top > 0 && top + metrics.height() > pageHeight) {
            printer.newPage();
            top = 0;
        }
        painter.drawText(0, top + metrics.ascent(), line);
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
