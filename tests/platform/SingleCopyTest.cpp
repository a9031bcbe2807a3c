#include "platform/SingleCopy.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(SingleCopy, OneCopyPerProgramFolderWhileItRuns) {
    QTemporaryDir folder;
    QTemporaryDir otherFolder;
    auto first = std::make_unique<LockFileSingleCopy>();
    LockFileSingleCopy second;
    LockFileSingleCopy elsewhere;

    EXPECT_TRUE(first->claim(folder.path()));
    EXPECT_FALSE(second.claim(folder.path() + u'/')) << "the same folder, written with a slash";
    EXPECT_TRUE(elsewhere.claim(otherFolder.path()));

    first.reset();
    EXPECT_TRUE(second.claim(folder.path())) << "a copy that has ended frees its folder";
}

} // namespace
} // namespace vellorin
