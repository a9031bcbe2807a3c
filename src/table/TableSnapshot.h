#pragma once

#include "datafiles/Casting.h"
#include "engine/Reading.h"
#include "table/CardPictures.h"

#include <QImage>
#include <QRect>

namespace vellorin {

// What the results take from the table: its picture as the user sees it, and where its
// cards lie.
class TableSnapshot {
public:
    virtual ~TableSnapshot() = default;

    // The table between the casting bar and the command bar in the table's own pixels,
    // whatever the scale of the screen: the cards of positions 1..positionCount brought to
    // the front first, the last on top, and the meaning area in use left out.
    virtual QImage picture(int positionCount, MeaningArea meaningArea) = 0;
    // Where a card of positions 1..78 and a special card lie, in table pixels.
    virtual QRect cardPlace(int position) const = 0;
    virtual QRect specialCardPlace(SpecialCard card) const = 0;
    // The folders of the picture deck the table shows.
    virtual const PictureSets& picturesInUse() const = 0;
};

} // namespace vellorin
