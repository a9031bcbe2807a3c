/*
 * Exercises LabelButton, a label that acts as a push button. Mouse and key presses become pressed,
 * released and clicked signals, and two looks switch between normal and selected. Tab focus draws
 * a frame, and screen readers see a push button that can be pressed. Each look is given as two
 * colour numbers built by colourNumber and a style string, where "1" fills the background.
 * signalOrder records the signals of one action as letters, so a test can compare their order as a
 * single string.
 */
#include "widgets/LabelButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// Packs a colour as red + 256·green + 65536·blue, so (0, 0, 192) gives 12582912 and (0, 255, 0)
// gives 65280.
QString colourNumber(int red, int green, int blue) {
    return QString::number(red + 256 * green + 65536 * blue);
}

TEST(LabelButton, ReportsPressReleaseAndClick) {
    LabelButton button("結果一覧表示", nullptr);
    button.resize(121, 15);
    QSignalSpy pressed(&button, &LabelButton::pressed);
    QSignalSpy released(&button, &LabelButton::released);
    QSignalSpy clicked(&button, &LabelButton::clicked);

    // The right button is pressed and released first, so the spies show that each signal carries
    // the button that was used.
    QTest::mousePress(&button, Qt::RightButton, {}, {10, 5});
    QTest::mouseRelease(&button, Qt::RightButton, {}, {10, 5});
    QTest::mousePress(&button, Qt::LeftButton, {}, {10, 5});
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {10, 5});

    ASSERT_EQ(pressed.size(), 2);
    EXPECT_EQ(pressed[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(pressed[1][0].value<Qt::MouseButton>(), Qt::LeftButton);
    ASSERT_EQ(released.size(), 2);
    EXPECT_EQ(released[1][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1) << "only the left button clicks";
}

TEST(LabelButton, LettingGoOutsideIsNoClick) {
    LabelButton button("終了", nullptr);
    button.resize(121, 15);
    QSignalSpy released(&button, &LabelButton::released);
    QSignalSpy clicked(&button, &LabelButton::clicked);

    QTest::mousePress(&button, Qt::LeftButton, {}, {10, 5});
    // The button is 15 pixels high, so y = 40 is outside it; the release is still sent, but no
    // click follows.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {10, 40});

    EXPECT_EQ(released.size(), 1);
    EXPECT_EQ(clicked.size(), 0);
}

TEST(LabelButton, SwitchesBetweenNormalAndSelectedLooks) {
    LabelButton button("基本設定", nullptr);
    EXPECT_EQ(button.alignment(), Qt::AlignCenter);
    const LabelLook normal{colourNumber(0, 255, 0), colourNumber(0, 0, 0), "0"};
    const LabelLook selected{colourNumber(0, 0, 192), colourNumber(0, 255, 255), "1"};
    button.setLooks(normal, selected);
    EXPECT_EQ(button.palette().color(QPalette::WindowText), QColor(0, 255, 0));
    // The normal look's style "0" leaves the background unfilled; the selected look's "1" turns
    // filling on.
    EXPECT_FALSE(button.autoFillBackground());

    button.showSelectedLook(true);
    EXPECT_TRUE(button.showsSelectedLook());
    EXPECT_EQ(button.palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(button.palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_TRUE(button.autoFillBackground());

    button.showSelectedLook(false);
    EXPECT_EQ(button.palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_FALSE(button.autoFillBackground());
}

TEST(LabelButton, UnreadableColoursAndStylesKeepTheLookBefore) {
    LabelButton button("終了", nullptr);
    button.setLooks({colourNumber(0, 255, 0), colourNumber(10, 20, 30), "1"}, {});
    // 16777216 is one past 255 + 256·255 + 65536·255 = 16777215, the largest packed colour, and
    // "2" is not a style the looks use; the colours and fill from the first call must survive.
    button.setLooks({"", "16777216", "2"}, {});

    EXPECT_EQ(button.palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(button.palette().color(QPalette::Window), QColor(10, 20, 30));
    EXPECT_TRUE(button.autoFillBackground());
}

// Each signal as one letter, in the order sent: p press, r release, c click.
QString signalOrder(LabelButton& button, const std::function<void()>& act) {
    QString order;
    // Each lambda is connected with the button as its context; a press or release from another
    // button adds "?", so a wrong button shows up in the string.
    QObject::connect(&button, &LabelButton::pressed, &button,
                     [&](Qt::MouseButton mouse) { order += mouse == Qt::LeftButton ? "p" : "?"; });
    QObject::connect(&button, &LabelButton::released, &button,
                     [&](Qt::MouseButton mouse) { order += mouse == Qt::LeftButton ? "r" : "?"; });
    QObject::connect(&button, &LabelButton::clicked, &button, [&] { order += "c"; });
    act();
    // Removes every connection whose receiver is the button, which drops the lambdas that hold a
    // reference to the local string before it goes out of scope; the QSignalSpy connections have
    // the spies as receivers and stay.
    QObject::disconnect(&button, nullptr, &button, nullptr);
    return order;
}

TEST(LabelButton, KeysPressItAsTheLeftButtonDoes) {
    LabelButton button("保存", nullptr);
    button.resize(121, 15);
    EXPECT_EQ(signalOrder(button,
                          [&] {
                              QTest::mousePress(&button, Qt::LeftButton, {}, {10, 5});
                              QTest::mouseRelease(&button, Qt::LeftButton, {}, {10, 5});
                          }),
              "prc");
    // Return, Enter and Space must each give the same press, release, click sequence as a left
    // click.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        EXPECT_EQ(signalOrder(button, [&] { QTest::keyClick(&button, key); }), "prc") << key;
    EXPECT_EQ(signalOrder(button, [&] { QTest::keyClick(&button, Qt::Key_A); }), "");
    EXPECT_EQ(
        signalOrder(button, [&] { QTest::keyClick(&button, Qt::Key_Return, Qt::ControlModifier); }),
        "")
        << "Ctrl+Return is the window's, not the button's";
}

TEST(LabelButton, HeldKeyShowsPressedUntilLetGoAndLosingTheKeyboardIsNoClick) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new LabelButton("閉じる", &window);
    auto* box = new QLineEdit(&window);
    layout->addWidget(button);
    layout->addWidget(box);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus();

    EXPECT_EQ(signalOrder(*button,
                          [&] {
                              QTest::keyPress(button, Qt::Key_Space);
                              QTest::keyPress(button, Qt::Key_Space, {}, -1);
                          }),
              "p")
        << "a second press while held is the key repeating";
    // Moving the focus to the line edit while Space is still down ends the press with a release
    // but no click.
    EXPECT_EQ(signalOrder(*button, [&] { box->setFocus(); }), "r");
}

TEST(LabelButton, TabReachesItAndTheFrameShowsIt) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    auto* button = new LabelButton("保存", &window);
    layout->addWidget(box);
    layout->addWidget(button);
    button->setLooks({colourNumber(255, 255, 255), colourNumber(0, 0, 128), "1"}, {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    // The caption is white on a filled dark blue face, so before focus, column 1 has no white
    // pixel.
    const QImage before = button->grab().toImage();
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = button->grab().toImage();
    // The frame is drawn in the caption's colour, just inside the face.
    const auto captionColourAtLeftEdge = [](const QImage& image) {
        // Column 1 lies just inside the face, where the focus frame is expected.
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(1, y) == QColor(255, 255, 255))
                return true;
        return false;
    };
    EXPECT_FALSE(captionColourAtLeftEdge(before));
    EXPECT_TRUE(captionColourAtLeftEdge(focused));

    // The first click happens while the button has focus; after the focus moves back to the line
    // edit, a second click must not take it.
    QTest::mouseClick(button, Qt::LeftButton, {}, {5, 5});
    box->setFocus();
    QTest::mouseClick(button, Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(box->hasFocus()) << "a click leaves the keyboard where it was";
}

TEST(LabelButton, ScreenReadersSeeAPushButtonThatPresses) {
    LabelButton button("コピー", nullptr);
    QSignalSpy clicked(&button, &LabelButton::clicked);
    // The test needs this interface for the button's role, name and actions.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(face, nullptr);

    EXPECT_EQ(face->role(), QAccessible::PushButton);
    EXPECT_EQ(face->text(QAccessible::Name), "コピー");
    EXPECT_TRUE(face->state().focusable);
    button.setText("貼り付け");
    EXPECT_EQ(face->text(QAccessible::Name), "貼り付け");

    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The press action takes the same path as a click and sends all three signals.
    EXPECT_EQ(
        signalOrder(button, [&] { actions->doAction(QAccessibleActionInterface::pressAction()); }),
        "prc");
    button.setEnabled(false);
    // The earlier press action left clicked at 1; while the button is disabled, the action must
    // add nothing.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.size(), 1) << "a disabled button does not press";
}

} // namespace
} // namespace vellorin
