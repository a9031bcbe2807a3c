#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace vellorin::picturegen {

// The picture turned clockwise by `quarterTurns` quarter turns, pixel for pixel.
QImage turned(const QImage& picture, int quarterTurns);

// Writes every picture of the program folder (rune faces and backs, the tarot backs of
// the five picture decks, table backgrounds, bar tiles, the panel frame, the casting
// list background and the splash picture) as BMP files below `programFolder`.
// Returns one message for each file that could not be written.
QStringList writeProgramPictures(const QString& programFolder);

} // namespace vellorin::picturegen
