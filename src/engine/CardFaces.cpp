#include "engine/CardFaces.h"

namespace vellorin {

std::optional<QChar> orientationLetter(int rule, bool reversed, int horizontal) {
    if (horizontal != 0 && horizontal != 1)
        return std::nullopt;
    bool showReversed = false;
    switch (rule) {
    case 0:
        showReversed = reversed;
        break;
    case 1:
        showReversed = false;
        break;
    case 2:
        showReversed = true;
        break;
    default:
        return std::nullopt;
    }
    if (horizontal == 1)
        return showReversed ? u'R' : u'L';
    return showReversed ? u'N' : u'P';
}

QChar keyCardLetter(int rule, bool reversed) {
    if (rule == 1)
        return u'P';
    if (rule == 2)
        return u'N';
    return reversed ? u'N' : u'P';
}

} // namespace vellorin
