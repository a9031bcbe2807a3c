/*
 * Stores tool window positions as "name=left,top,width,height" lines in a Shift_JIS file.
 * windowPlacesText and parseWindowPlaces convert between the map and the text, and
 * loadWindowPlaces and saveWindowPlaces wrap them with decoding, encoding and reading or replacing
 * the whole file.
 */
#include "datafiles/WindowPlaces.h"

#include "datafiles/RecordText.h"
#include "platform/ProgramFolder.h"
#include "platform/ShiftJis.h"
#include "platform/WholeFile.h"

#include <QStringList>

#include <optional>

namespace vellorin {

namespace {

// Far larger than any screen; a bigger number is a damaged line, not a place.
constexpr int largestCoordinate = 100000;
// A window file is a few lines; anything larger is not one.
constexpr qint64 largestFileSize = 64 * 1024;

// Surrounding blanks are allowed, so " 12" reads as 12; anything that is not a number, or lies
// beyond ±largestCoordinate, gives no value.
std::optional<int> coordinate(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < -largestCoordinate || value > largestCoordinate)
        return std::nullopt;
    return value;
}

std::optional<std::pair<QString, WindowPlace>> parseLine(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    // A negative index (no "=") or an "=" at the very start leaves no name.
    if (equals <= 0)
        return std::nullopt;
    const QString name = line.left(equals).trimmed();
    const QStringList numbers = line.mid(equals + 1).split(u',');
    if (name.isEmpty() || numbers.size() != 4)
        return std::nullopt;
    const auto left = coordinate(numbers[0]);
    const auto top = coordinate(numbers[1]);
    const auto width = coordinate(numbers[2]);
    const auto height = coordinate(numbers[3]);
    // Left and top may be negative, but width and height must be at least 1;
    // "結果一覧表示=10,20,300,200" gives a place at (10,20) of 300×200.
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return std::pair{name, WindowPlace{{*left, *top}, {*width, *height}}};
}

} // namespace

QString windowPlacesPath() {
    return programFile(QStringLiteral("DATA/WINPOS.DAT"));
}

QString windowPlacesText(const WindowPlaces& places) {
    QString text;
    // The map iterates in name order, so the file always lists the windows sorted by name.
    for (const auto& [name, place] : places)
        text += QStringLiteral("%1=%2,%3,%4,%5")
                    .arg(name)
                    .arg(place.topLeft.x())
                    .arg(place.topLeft.y())
                    .arg(place.size.width())
                    .arg(place.size.height()) +
                newLine;
    return text;
}

WindowPlaces parseWindowPlaces(const QString& text) {
    WindowPlaces places;
    for (const QString& line : text.split(u'\n'))
        if (const auto parsed = parseLine(QString(line).remove(u'\r')))
            places.insert_or_assign(parsed->first, parsed->second);
    return places;
}

WindowPlaces loadWindowPlaces() {
    const FileRead read = readWholeFile(windowPlacesPath(), largestFileSize);
    if (read.status != FileRead::Status::Read)
        return {};
    return parseWindowPlaces(decodeShiftJis(read.bytes));
}

bool saveWindowPlaces(const WindowPlaces& places) {
    return !replaceWholeFile(windowPlacesPath(), encodeShiftJis(windowPlacesText(places)));
}

} // namespace vellorin
