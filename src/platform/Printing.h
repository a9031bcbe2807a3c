#pragma once

#include <QFont>
#include <QStringList>

class QPrinter;
class QWidget;

namespace vellorin {

// Prints the lines one under another in the font, from the top of the printable area
// within margins of at least 15 mm,
// a line too wide for the page going on over the next lines, starting a new page when one
// is full; ends the document.
void printLines(QPrinter& printer, const QFont& font, const QStringList& lines);

// Prints the image of a window scaled to fit the printable area, keeping its proportions.
void printWidgetImage(QPrinter& printer, QWidget& widget);

} // namespace vellorin
