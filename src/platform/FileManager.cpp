/*
 * Opens a folder in the desktop's file manager.
 */
#include "platform/FileManager.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace vellorin {

bool showInFileManager(const QString& folder) {
    // A relative folder is first made absolute against the current directory.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(folder).absolutePath()));
}

} // namespace vellorin
