/*
 * Tests LockFileSingleCopy, which claims a program folder so that another claim on the same folder
 * is refused while the first object lives. A path with a trailing slash names the same folder.
 * Destroying the claimant frees the folder. The lock's location follows TMPDIR, and a lock that
 * cannot be made refuses nobody.
 */
#include "platform/SingleCopy.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(SingleCopy, OneCopyPerProgramFolderWhileItRuns) {
    QTemporaryDir folder;
    QTemporaryDir otherFolder;
    // first is held in a unique_ptr so that it can be destroyed partway through the test.
    auto first = std::make_unique<LockFileSingleCopy>();
    LockFileSingleCopy second;
    LockFileSingleCopy elsewhere;

    EXPECT_TRUE(first->claim(folder.path()));
    EXPECT_FALSE(second.claim(folder.path() + u'/')) << "the same folder, written with a slash";
    EXPECT_TRUE(elsewhere.claim(otherFolder.path()));

    // reset destroys the first claimant, which must free its folder.
    first.reset();
    EXPECT_TRUE(second.claim(folder.path())) << "a copy that has ended frees its folder";
}

// No file can be made in /proc, not even by the administrator.
TEST(SingleCopy, ALockThatCannotBeMadeIsNoOtherCopy) {
    QTemporaryDir folder;
    const QByteArray previous = qgetenv("TMPDIR");
    // Pointing TMPDIR at /proc makes every lock file impossible to create.
    qputenv("TMPDIR", "/proc");
    // This check shows the lock path really moved, so the claims below exercise the failing case.
    ASSERT_TRUE(singleCopyLockPath(folder.path()).startsWith("/proc/"));
    LockFileSingleCopy copy;
    LockFileSingleCopy another;
    EXPECT_TRUE(copy.claim(folder.path()));
    EXPECT_TRUE(another.claim(folder.path())) << "nothing known of other copies: they run too";
    if (previous.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
}

} // namespace
} // namespace vellorin
