#pragma once

#include "datafiles/Casting.h"

#include <QChar>

namespace vellorin {

// The picture letter of a card: P upright, N reversed, L and R their horizontal turns, as
// its rule reads it.
QChar orientationLetter(OrientationRule rule, bool drawnReversed, Placement placement);

// The key card is always shown vertical: upright "P" or reversed "N" by its rule.
QChar keyCardLetter(OrientationRule rule, bool drawnReversed);

} // namespace vellorin
