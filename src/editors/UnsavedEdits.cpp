/*
 * Asks whether to save, discard or cancel a window's edits and turns the answer into whether the
 * window may go on.
 */
#include "editors/UnsavedEdits.h"

#include "datafiles/RecordText.h"
#include "platform/Messages.h"

namespace vellorin {

bool settleUnsavedEdits(const std::function<bool()>& save, const std::function<void()>& discard,
                        const QString& edited) {
    const QString question = QStringLiteral("変更を保存しますか？");
    // With a name, it stands on a line of its own above the question, joined by the files' line
    // break.
    switch (Messages::current().askSaveChanges(edited.isEmpty() ? question
                                                                : edited + newLine + question)) {
    case SaveChoice::Save:
        // A failed save keeps the window from going on.
        return save();
    case SaveChoice::Discard:
        if (discard)
            discard();
        return true;
    case SaveChoice::Cancel:
        // Cancel falls through to false.
        break;
    }
    return false;
}

} // namespace vellorin
