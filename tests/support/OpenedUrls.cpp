/*
 * Registers itself for "file" addresses so that QDesktopServices::openUrl calls its open slot, and
 * removes the handler again on destruction.
 */
#include "support/OpenedUrls.h"

#include <QDesktopServices>

namespace vellorin::testing {

OpenedUrls::OpenedUrls() {
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

OpenedUrls::~OpenedUrls() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

} // namespace vellorin::testing
