#include "editors/UnsavedEdits.h"

#include "platform/Messages.h"

namespace vellorin {

bool settleUnsavedEdits(const std::function<bool()>& save, const std::function<void()>& discard) {
    switch (Messages::current().askSaveChanges(QStringLiteral("変更を保存しますか？"))) {
    case SaveChoice::Save:
        return save();
    case SaveChoice::Discard:
        if (discard)
            discard();
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

} // namespace vellorin
