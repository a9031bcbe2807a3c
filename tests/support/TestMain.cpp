#include "support/ScriptedDialogs.h"
#include "support/ScriptedMessages.h"

#include <QApplication>

#include <gtest/gtest.h>

// Every test runs inside one application object, as the program does.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    // No test may wait for a message box or a dialog nobody answers.
    vellorin::testing::ScriptedMessages unattendedMessages;
    vellorin::testing::ScriptedDialogs unattendedDialogs;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
