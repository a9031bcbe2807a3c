#pragma once

#include "table/CardPictures.h"

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace vellorin {

struct MeaningTables;
struct ResultEntry;

// A text made safe for the page: "<", ">", "&" and the double quote become entities, and
// every CR is preceded by "<BR>".
QString pageText(const QString& text);

// Where the cards lie on the table whose picture the page shows, in the table's pixels:
// the cards of the casting on the table (position 1 first) with their labels, and the
// special cards.
struct TablePlaces {
    std::vector<QRect> positions;
    std::vector<QString> labels;
    QRect meaningCard;
    QRect significator;
    QRect keyCard;
};

// One clickable area of the table picture: where it lies in the picture, the anchor it
// jumps to, and the two texts of its ALT.
struct MapArea {
    QRect place;
    QString target;
    QString label;
    QString cardName;
};

// The areas of the table picture, the last position first, then the special cards the
// result has. The picture leaves out the bar above the table, so every area lies that much
// higher than its card.
std::vector<MapArea> mapAreas(const ResultEntry& entry, const MeaningTables& meanings,
                              const TablePlaces& places);

// What the page takes from the program: the font of the result text and the picture
// folders of the picture deck in use.
struct PageLook {
    QString fontName;
    PictureSets pictureSets;
};

// 結果.HTM: the result's header, the table picture with its areas when given, and a block
// for every card with its label, name, orientation, picture and meaning.
QString resultPage(const ResultEntry& entry, const MeaningTables& meanings, const PageLook& look,
                   const std::optional<std::vector<MapArea>>& tablePicture);

} // namespace vellorin
