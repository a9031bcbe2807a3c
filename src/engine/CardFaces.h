#pragma once

#include <QChar>

#include <optional>

namespace vellorin {

// The picture letter of a card at a position: P upright, N reversed, L and R their
// horizontal turns. The rule is the position's (0 as drawn, 1 always upright, 2 always
// reversed); nothing for values outside the known rules and placements.
std::optional<QChar> orientationLetter(int rule, bool reversed, int horizontal);

// The key card is always shown vertical: upright "P" or reversed "N" by its rule.
QChar keyCardLetter(int rule, bool reversed);

} // namespace vellorin
