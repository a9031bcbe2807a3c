#include "editors/CastingEditSession.h"

#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"

namespace vellorin {

CastingEditSession::CastingEditSession(ProgramData& program, int slot, Casting casting,
                                       QSize tableSize, Origin origin)
    : program(program), slot_(slot), casting_(std::move(casting)), tableSize(tableSize),
      origin_(origin) {}

bool CastingEditSession::locked() const {
    return slot_ >= 1 && slot_ <= castingSlotCount && program.settings.castingLocked[slot_] == 1;
}

void CastingEditSession::apply(const std::function<void(Casting&)>& change) {
    change(casting_);
    applied_ = true;
    emit changed();
}

bool CastingEditSession::save() {
    return write(casting_);
}

bool CastingEditSession::saveWith(const std::function<void(Casting&)>& change) {
    Casting edited = casting_;
    change(edited);
    if (!write(edited))
        return false;
    casting_ = std::move(edited);
    applied_ = true;
    emit changed();
    return true;
}

// The file holds the slot's registry name and the table size it was written at.
bool CastingEditSession::write(Casting& casting) const {
    if (!saveCasting(slot_, casting, program.settings, tableSize))
        return false;
    casting.savedTableSize = tableSize;
    if (slot_ >= 1 && slot_ <= castingSlotCount)
        casting.name = program.settings.castingNames[slot_];
    return true;
}

} // namespace vellorin
