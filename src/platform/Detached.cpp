/*
 * Logs, as a critical message, an exception that left a detached task.
 */
#include "platform/Detached.h"

#include <QtGlobal>

namespace vellorin::detail {

void reportUnexpectedException(const QString& what, const char* message) {
    qCritical("%s ended with an unexpected exception: %s", qUtf8Printable(what), message);
}

} // namespace vellorin::detail
