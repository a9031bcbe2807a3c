#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// Presses Enter in the question box as soon as it is up, as a hurried user would.
void pressEnterInTheNextBox() {
    auto* waiting = new QTimer;
    QObject::connect(waiting, &QTimer::timeout, [waiting] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            waiting->deleteLater();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    waiting->start(10);
}

// Enter answers every question with the button that changes nothing.
TEST(WindowMessages, EnterAnswersEveryQuestionWithTheSafeButton) {
    WindowMessages messages;
    pressEnterInTheNextBox();
    EXPECT_FALSE(messages.askYesNo("上書きコピーします。よろしいですか？")) << "いいえ";
    pressEnterInTheNextBox();
    EXPECT_EQ(messages.askSaveChanges("変更を保存しますか？"), SaveChoice::Cancel);
}

} // namespace
} // namespace vellorin
