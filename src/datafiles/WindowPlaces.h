#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <map>

namespace vellorin {

// Where the user left a tool window: the top left corner of its frame on the desktop and
// the size of its inside.
struct WindowPlace {
    QPoint topLeft;
    QSize size;
    bool operator==(const WindowPlace&) const = default;
};

// The places by window name (the window's caption, "結果一覧表示").
using WindowPlaces = std::map<QString, WindowPlace>;

// DATA/WINPOS.DAT: one line per window, "name=left,top,width,height", in Shift_JIS.
QString windowPlacesPath();

QString windowPlacesText(const WindowPlaces& places);
// A line that does not read as a place is left out; the others still count.
WindowPlaces parseWindowPlaces(const QString& text);

// The places the file holds; a missing or unreadable file holds none. Nothing is said:
// without the file the windows open in places of their own.
WindowPlaces loadWindowPlaces();
// Replaces the file whole, or leaves it as it was; false when it could not be written.
bool saveWindowPlaces(const WindowPlaces& places);

} // namespace vellorin
