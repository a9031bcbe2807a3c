#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace vellorin {

// The largest side of a picture the card editor takes. A card on the table is shown at its
// picture's own size, so a card larger than a screen is of no use, and a picture of this
// size still turns at once; the shipped cards are 48 x 72.
constexpr int largestPictureSide = 4096;

bool fitsPictureLimit(QSize size);

// The size of a picture held in `bytes` (any format the toolkit reads), from its header
// alone; none when the bytes hold no picture.
std::optional<QSize> pictureSizeOf(const QByteArray& bytes);

// Loads a BMP, GIF or JPEG file into `target`; a file that does not load leaves the
// target as it was.
bool loadPicture(const QString& path, QImage& target);

// Writes the picture as a BMP file, replacing the file only once it is complete. Returns
// the system's error number on failure, when the old file is as it was.
std::optional<int> savePictureAsBmp(const QImage& picture, const QString& path);

// Loads a picture named below the program folder without extension ("PICT/OPEN"):
// tries ".GIF", ".JPG" and ".BMP" in turn, each file that loads replacing the picture
// before, so BMP wins over JPG and JPG over GIF. True when any of them loaded.
bool loadPictureFile(const QString& relativeName, QImage& target);

// The finer twin of a picture loadPictureFile loaded from "<name>.BMP": "<name>@2x.BMP" in
// the same folder, twice its size each way and not older than it (a picture saved over the
// plain one later has no twin of its own). Taken with a pixel ratio of 2, so that it keeps
// the size of the picture it stands for; false, and the picture as it was, without one.
bool loadFinerTwin(const QString& relativeName, QImage& picture);

// The picture as loadPictureFile loads it, with its finer twin when it has one: how the table
// loads the cards it shows.
bool loadPictureWithTwin(const QString& relativeName, QImage& target);

// The size of the picture loadPictureFile would load, read from the files' headers alone;
// none when no file of the name has a picture.
std::optional<QSize> pictureFileSize(const QString& relativeName);

} // namespace vellorin
