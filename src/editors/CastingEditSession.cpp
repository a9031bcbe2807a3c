#include "editors/CastingEditSession.h"

#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"

namespace vellorin {

CastingEditSession::CastingEditSession(ProgramData& program, int slot, Casting casting,
                                       QSize tableSize)
    : program(program), slot_(slot), casting_(std::move(casting)), tableSize(tableSize) {}

bool CastingEditSession::locked() const {
    return slot_ >= 1 && slot_ <= castingSlotCount && program.settings.castingLocked[slot_] == 1;
}

void CastingEditSession::apply(const std::function<void(Casting&)>& change) {
    change(casting_);
    emit applied();
}

bool CastingEditSession::save() {
    if (!saveCasting(slot_, casting_, program.settings, tableSize))
        return false;
    casting_.savedTableSize = tableSize;
    if (slot_ >= 1 && slot_ <= castingSlotCount)
        casting_.name = program.settings.castingNames[slot_];
    emit saved();
    return true;
}

} // namespace vellorin
