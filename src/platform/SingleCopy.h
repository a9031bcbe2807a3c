#pragma once

#include "platform/Replaceable.h"

#include <QString>

#include <memory>

class QLockFile;

namespace vellorin {

// The test whether another copy of the program is already running from the same
// program folder.
class SingleCopy : public Replaceable<SingleCopy> {
public:
    virtual ~SingleCopy() = default;

    // Claims the program folder for this copy for as long as it runs; false only when
    // another running copy holds it.
    virtual bool claim(const QString& folder) = 0;

    // The test in use; tests install a double, nullptr restores the real one.
    static SingleCopy& current();
};

// A lock file per program folder in the system's temporary folder. The lock names the
// process that holds it, so the lock of a copy that crashed does not block a new start;
// where no lock can be made the program runs without one.
class LockFileSingleCopy final : public SingleCopy {
public:
    LockFileSingleCopy();
    ~LockFileSingleCopy() override;

    bool claim(const QString& folder) override;

private:
    std::unique_ptr<QLockFile> lock;
};

// The lock file that stands for a program folder.
QString singleCopyLockPath(const QString& folder);

} // namespace vellorin
