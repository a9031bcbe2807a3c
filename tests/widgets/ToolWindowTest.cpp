/*
 * Tests the keys and fonts that ToolWindow gives a tool window, using SmallWindow. SmallWindow
 * makes a line edit, a check box and labelled buttons, and names which buttons Enter, Esc and
 * Ctrl+S press. The press helper activates the window and focuses a control before each key,
 * because keys go to the focused widget of the active window. The font tests count calls to
 * SmallWindow's applyWindowFonts override.
 */
#include "widgets/ToolWindow.h"

#include "widgets/LabelButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// A tool window as a window states itself: a description, its controls, the buttons its
// keys press.
class SmallWindow final : public ToolWindow {
public:
    // Registers under WindowCode::BasicSettings, which the font test later uses to reach this
    // window.
    explicit SmallWindow(bool withCloseButton)
        : ToolWindow({.name = QStringLiteral("小窓"), .fonts = WindowCode::BasicSettings}, nullptr),
          box(new QLineEdit(this)), check(new QCheckBox(QStringLiteral("選択"), this)),
          applyButton(new LabelButton(QStringLiteral("更新"), this)) {
        box->setGeometry(0, 0, 80, 20);
        check->setGeometry(0, 30, 80, 20);
        applyButton->setGeometry(0, 60, 80, 20);
        // Without a close button, closeButton is left as ToolWindow sets it, and Esc must still
        // close the window.
        if (withCloseButton) {
            closeButton = new LabelButton(QStringLiteral("閉じる"), this);
            closeButton->setGeometry(0, 90, 80, 20);
            connect(closeButton, &LabelButton::clicked, this, &QWidget::close);
        }
        saveButton = new LabelButton(QStringLiteral("保存"), this);
        saveButton->setGeometry(0, 120, 80, 20);
        // Enter presses the apply button, and Ctrl+S presses saveButton.
        enterButton = applyButton;
    }

    void applyWindowFonts() override { ++fontsApplied; }

    QLineEdit* box;
    QCheckBox* check;
    LabelButton* applyButton;
    int fontsApplied = 0;
};

void press(QWidget* focused, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    focused->window()->activateWindow();
    // An ASSERT in a helper returns only from the helper; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(focused->window()));
    focused->setFocus();
    QTest::keyClick(focused, key, modifiers);
}

TEST(ToolWindowKeys, EscEnterAndCtrlSPressTheWindowsButtonsWhereNoControlUsedTheKey) {
    auto window = std::make_unique<SmallWindow>(true);
    // The unique_ptr owns the window, so closing it must not also delete it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QSignalSpy applied(window->applyButton, &LabelButton::clicked);
    QSignalSpy saved(window->saveButton, &LabelButton::clicked);
    QSignalSpy closing(window->closeButton, &LabelButton::clicked);

    press(window->box, Qt::Key_Return);
    EXPECT_EQ(applied.count(), 1) << "Enter in a one-line box";
    press(window->check, Qt::Key_Return);
    EXPECT_EQ(applied.count(), 1) << "Enter on a check box is the box's";
    press(window->box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved.count(), 1);
    press(window->box, Qt::Key_Escape);
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST(ToolWindowKeys, EscClosesAWindowWithoutACloseButton) {
    QPointer<SmallWindow> window = new SmallWindow(false);
    QSignalSpy closed(window.data(), &ToolWindow::closed);
    window->show();
    press(window->check, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    // Runs the deferred deletion that closing queued, after which the QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// The window's own constructor has made its controls by then.
TEST(ToolWindowFonts, TheControlsTakeTheirFontsOnceAsTheWindowFirstShows) {
    SmallWindow window(true);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(window.fontsApplied, 0);
    window.show();
    // Hiding the window and showing it again must not apply the fonts a second time.
    window.hide();
    window.show();
    EXPECT_EQ(window.fontsApplied, 1);
    applyWindowFonts(WindowCode::BasicSettings);
    EXPECT_EQ(window.fontsApplied, 2) << "registered under its code";
}

} // namespace
} // namespace vellorin
