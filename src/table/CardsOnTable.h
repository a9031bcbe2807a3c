#pragma once

#include "engine/Reading.h"

#include <array>

class QWidget;

namespace vellorin {

class CardSurface;
class TableLabel;

// The cards the table lays out, as its parts look them up: the surfaces of positions 1..78
// with their position labels and card names, and the special cards beside the casting. The
// table creates them once; the pointers never change after.
struct CardsOnTable {
    std::array<CardSurface*, 79> positions{}; // 1..78
    std::array<TableLabel*, 79> labels{};     // 1..78
    std::array<TableLabel*, 79> names{};      // 1..78
    CardSurface* meaningCard = nullptr;
    CardSurface* significatorCard = nullptr;
    CardSurface* keyCard = nullptr;

    // The card of position 1..78; none for other numbers.
    CardSurface* at(int card) const;
    CardSurface* special(SpecialCard card) const;
    // The special cards in their slots' order (79..81).
    std::array<CardSurface*, 3> specials() const {
        return {meaningCard, significatorCard, keyCard};
    }
    // Every card by the slot the engine counts it by: 1..78 the positions, 79..81 the
    // special cards.
    std::array<CardSurface*, 82> bySlot() const;
    // The position 1..78 or special slot 79..81 a surface shows; 0 for other widgets.
    int slotOf(const QWidget* widget) const;
    bool isLabelOrName(const QWidget* widget) const;
};

} // namespace vellorin
