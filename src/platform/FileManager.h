#pragma once

#include <QString>

namespace vellorin {

// Shows `folder` in the desktop's file manager; false when no program could be asked to.
bool showInFileManager(const QString& folder);

} // namespace vellorin
