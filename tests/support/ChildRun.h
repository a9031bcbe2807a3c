#pragma once

#include <QString>

class QProcess;

namespace vellorin::testing {

// What a test cannot make inside its own process (an environment the toolkit reads only as
// it starts, a file system of its own) it gets by running again as a child process that
// has it; the child does the test's work and the test passes when the child passes.

// The test filter that runs the current test alone.
QString currentTestFilter();

// Checks that the child, which ran the current test alone, passed.
void expectChildPassed(QProcess& child, const QString& output);

// In the test process: runs the current test as a child with `variable` set to `value`
// and checks that it passed; returns true, and the test returns. In the child, where the
// variable is set: returns false, and the test goes on.
bool runAsChildWith(const char* variable, const QString& value);

} // namespace vellorin::testing
