#pragma once

#include <QString>

namespace vellorin::testing {

// What a test cannot do to the machine it runs on, it does on a file system of its own: a
// small tmpfs that fills up, or one mounted read-only so that even root cannot write. The
// test runs again as a child process in a private mount namespace, with the file system
// mounted and filled with a copy of a folder the test prepared; the child does the test's
// work there and the test passes when the child passes.
enum class OwnFileSystem { Writable, ReadOnly };

// In the test process: runs the current test as such a child and checks that it passed,
// or skips the test saying why the machine cannot mount one; returns true, and the test
// returns. In the child: returns false, and the test goes on with the mounted folder as
// `ownFileSystemFolder()`.
bool runAsChildOnOwnFileSystem(const QString& contents, int sizeKiB, OwnFileSystem kind);

// The mounted folder in the child, ending in "/"; empty in the test process.
QString ownFileSystemFolder();

// Writes to the file system until it is full.
void fillFileSystem(const QString& folder);

} // namespace vellorin::testing
