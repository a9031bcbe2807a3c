#include "engine/CardFaces.h"

namespace vellorin {

QChar orientationLetter(OrientationRule rule, bool drawnReversed, Placement placement) {
    const bool reversed = readsReversed(rule, drawnReversed);
    if (placement == Placement::Horizontal)
        return reversed ? u'R' : u'L';
    return reversed ? u'N' : u'P';
}

QChar keyCardLetter(OrientationRule rule, bool drawnReversed) {
    return readsReversed(rule, drawnReversed) ? u'N' : u'P';
}

} // namespace vellorin
