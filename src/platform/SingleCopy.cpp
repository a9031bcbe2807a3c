#include "platform/SingleCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>

namespace vellorin {

SingleCopy& SingleCopy::current() {
    static LockFileSingleCopy lockFileSingleCopy;
    return installedOr(lockFileSingleCopy);
}

LockFileSingleCopy::LockFileSingleCopy() = default;

LockFileSingleCopy::~LockFileSingleCopy() = default;

bool LockFileSingleCopy::claim(const QString& folder) {
    auto candidate = std::make_unique<QLockFile>(singleCopyLockPath(folder));
    // Only a lock whose process has gone is stale; a copy that has run for hours still
    // holds its folder.
    candidate->setStaleLockTime(0);
    if (candidate->tryLock()) {
        lock = std::move(candidate);
        return true;
    }
    // Only a lock that another live copy holds stops this one. A lock that cannot be made
    // at all (an unwritable temporary folder, a full disk) says nothing of other copies.
    return candidate->error() != QLockFile::LockFailedError;
}

QString singleCopyLockPath(const QString& folder) {
    // The same folder reached through a link or with a trailing "/" is the same folder.
    const QDir dir(folder);
    const QString canonical = dir.canonicalPath();
    const QString key = canonical.isEmpty() ? dir.absolutePath() : canonical;
    const QByteArray digest =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir::tempPath() + QStringLiteral("/vellorin-") + QString::fromLatin1(digest) +
           QStringLiteral(".lock");
}

} // namespace vellorin
