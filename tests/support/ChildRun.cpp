/*
 * Runs the current test again in a child copy of the test binary with one extra environment
 * variable, then judges the child by its exit and output. The variable also marks the child: there
 * runAsChildWith returns false and the test body runs. In the parent it returns true after
 * checking the child.
 */
#include "support/ChildRun.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace vellorin::testing {

QString currentTestFilter() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // For test X of suite S this gives "--gtest_filter=S.X".
    return QStringLiteral("--gtest_filter=%1.%2")
        .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()));
}

void expectChildPassed(QProcess& child, const QString& output) {
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << "the child:\n" << output.toStdString();
    // An exit code of 0 alone would also come from a filter that matched no test; the PASSED line
    // proves that one test ran.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

bool runAsChildWith(const char* variable, const QString& value) {
    if (qEnvironmentVariableIsSet(variable))
        return false;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), value);
    child.setProcessEnvironment(environment);
    // Merged channels put both output streams into the text shown on failure.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {currentTestFilter()});
    // Waits at most 100 seconds.
    child.waitForFinished(100'000);
    expectChildPassed(child, QString::fromUtf8(child.readAll()));
    return true;
}

} // namespace vellorin::testing
