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
    if (!saveCasting(slot_, casting_, program.settings, tableSize))
        return false;
    casting_.savedTableSize = tableSize;
    if (slot_ >= 1 && slot_ <= castingSlotCount)
        casting_.name = program.settings.castingNames[slot_];
    return true;
}

} // namespace vellorin
