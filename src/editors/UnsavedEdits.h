#pragma once

#include <QString>

#include <functional>

namespace vellorin {

// Asks "変更を保存しますか？" about a window's unsaved edits, under the name of what was
// edited when there is one. True when the window may go on: the edits were saved, or
// discarded (after `discard`, when given); false when the user cancelled or the save
// failed, and the edits stay.
bool settleUnsavedEdits(const std::function<bool()>& save,
                        const std::function<void()>& discard = {}, const QString& edited = {});

} // namespace vellorin
