#pragma once

#include "datafiles/Casting.h"
#include "datafiles/SettingsRecord.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vellorin {

// The registry shows the 250 slots in five pages of 50: page p (0..4) holds slots
// 50p + 1 .. 50p + 50, at places 1..50.
constexpr int castingsPerPage = 50;
constexpr int registryPageCount = castingSlotCount / castingsPerPage;

constexpr bool isCastingSlot(int slot) {
    return slot >= 1 && slot <= castingSlotCount;
}
// The slot at place 1..50 of a page.
constexpr int slotOnPage(int page, int place) {
    return castingsPerPage * page + place;
}
// The place 1..50 of a slot on a page; 0 when the page does not show it.
constexpr int placeOnPage(int page, int slot) {
    const int place = slot - castingsPerPage * page;
    return place >= 1 && place <= castingsPerPage ? place : 0;
}

// The casting registry: the names the slots go by and their change-forbidden marks, as the
// settings keep them or as the basic settings window holds them while the user edits. A
// slot outside 1..250 has no name and no mark.
class CastingRegistry {
public:
    using Names = std::array<QString, castingSlotCount + 1>;
    using Locks = std::array<std::int16_t, castingSlotCount + 1>;

    CastingRegistry(const Names& names, const Locks& locks) : names(names), locks(locks) {}
    explicit CastingRegistry(const SettingsRecord& settings)
        : CastingRegistry(settings.castingNames, settings.castingLocked) {}

    QString name(int slot) const { return isCastingSlot(slot) ? names[slot] : QString(); }
    // A change-forbidden casting may be loaded and run, never written.
    bool isChangeForbidden(int slot) const { return isCastingSlot(slot) && locks[slot] == 1; }
    // A casting goes by its slot's name in the registry, whatever name its file holds; a
    // casting outside the slots keeps its own.
    void nameCasting(Casting& casting, int slot) const {
        if (isCastingSlot(slot))
            casting.name = names[slot];
    }

private:
    const Names& names;
    const Locks& locks;
};

} // namespace vellorin
