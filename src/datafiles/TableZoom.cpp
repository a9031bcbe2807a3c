/*
 * Turns the table zoom setting into a caption, a scale factor and the text of DATA/VIEW.DAT, and
 * reads and writes that file.
 */
#include "datafiles/TableZoom.h"

#include "datafiles/RecordText.h"
#include "platform/ProgramFolder.h"

#include <algorithm>
#include <cmath>

namespace vellorin {

namespace {
// Steps of 5 %.
constexpr double automaticStepsPerUnit = 20;
} // namespace

QString tableZoomCaption(TableZoom zoom) {
    if (zoom == TableZoom::Automatic)
        return QStringLiteral("自動");
    return QStringLiteral("%1 %").arg(static_cast<int>(zoom));
}

double tableZoomFactor(TableZoom zoom, QSize laidOutOn, QSize table) {
    if (zoom != TableZoom::Automatic)
        return static_cast<int>(zoom) / 100.0;
    // An empty size would divide by zero, so such a table keeps its own pixels.
    if (laidOutOn.isEmpty() || table.isEmpty())
        return 1.0;
    // Laid out on 792 × 452 and shown on 1200 × 700, the fit is min(1.515, 1.549) = 1.515, which
    // floors to 30 steps, giving 1.5.
    const double fit = std::min(double(table.width()) / laidOutOn.width(),
                                double(table.height()) / laidOutOn.height());
    // A hair over the step's floor, so that 1.5 computed as 1.4999... stays 1.5.
    return std::max(1.0, std::floor(fit * automaticStepsPerUnit + 1e-9) / automaticStepsPerUnit);
}

QString tableZoomText(TableZoom zoom) {
    return QString::number(static_cast<int>(zoom));
}

TableZoom tableZoomFromText(const QString& text) {
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    // Only a number that is one of the offered percentages is kept: " 150 " reads as 150 %, while
    // "175" or "abc" reads as automatic.
    for (TableZoom zoom : tableZoomChoices)
        if (number && static_cast<int>(zoom) == value)
            return zoom;
    return TableZoom::Automatic;
}

QString tableZoomFilePath() {
    return programFile(QStringLiteral("DATA/VIEW.DAT"));
}

TableZoom loadTableZoom() {
    const RecordFile file =
        readRecordFile(tableZoomFilePath(),
                       QStringLiteral("表示設定データ [ VIEW.DAT ] のバージョンが違います。"));
    if (file.status != RecordFile::Status::Accepted)
        return TableZoom::Automatic;
    // Field 0 is the version and the zoom is field 1; a file that lacks field 1 reads an empty
    // text, which gives automatic.
    return tableZoomFromText(file.fields[1]);
}

bool saveTableZoom(TableZoom zoom) {
    return writeTextFile(bracketed(dataVersion) + bracketed(tableZoomText(zoom)),
                         tableZoomFilePath());
}

} // namespace vellorin
