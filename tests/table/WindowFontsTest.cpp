/*
 * Checks how the font slots in the program's settings become widget fonts and reach registered
 * windows. Each test resets the program state and installs the font substitutes before it starts,
 * and resets the state again when it ends, so slot values do not pass from one test to the next.
 * slotFont keeps the base font's family or size wherever the slot's own is unusable. Windows
 * register under a code, and APPLY_WINDOW_FONTS calls applyWindowFonts on the windows open under
 * that code.
 */
#include "shell/WindowFonts.h"

#include "shell/SlotFonts.h"
#include "shell/platform/FontSubstitutes.h"
#include "startup/ProgramState.h"
#include "support/QtPrinters.h"

#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <memory>

namespace vellorin {
namespace {

class WindowFonts : public ::testing::Test {
protected:
    WindowFonts() {
        program() = ProgramState{};
        installJapaneseFontSubstitutes();
    }
    ~WindowFonts() override { program() = ProgramState{}; }

    static void setSlot(int slot, const QString& name, float size) {
        program().settings.fontNames[slot] = name;
        program().settings.fontSizes[slot] = size;
    }
};

TEST_F(WindowFonts, SlotFontKeepsWhatTheSlotCannotGive) {
    const QFont base("IPAMincho", 9);
    const struct {
        const char* what;
        QString name;
        float size;
        QString expectedFamily;
        qreal expectedSize;
    } cases[] = {
        {"installed font", "IPAGothic", 14, "IPAGothic", 14},
        {"Windows font drawn by its substitute", "ＭＳ Ｐゴシック", 9.75f, "ＭＳ Ｐゴシック", 9.75},
        {"unknown name", "存在しない書体", 14, "IPAMincho", 14},
        {"empty name", "", 14, "IPAMincho", 14},
        {"size 0", "IPAGothic", 0, "IPAGothic", 9},
        {"negative size", "IPAGothic", -3, "IPAGothic", 9},
    };
    // Every case writes slot 16, overwriting the case before it.
    for (const auto& fontCase : cases) {
        setSlot(16, fontCase.name, fontCase.size);
        const QFont font = slotFont(16, base);
        EXPECT_EQ(font.family(), fontCase.expectedFamily) << fontCase.what;
        EXPECT_EQ(font.pointSizeF(), fontCase.expectedSize) << fontCase.what;
    }
    // Slot numbers 21 and -1 give back the base font unchanged.
    EXPECT_EQ(slotFont(21, base), base) << "no slot 21";
    EXPECT_EQ(slotFont(-1, base), base);
}

// A result list in miniature: its text takes slot 16, its button slot 0, and the clear
// button keeps its designed font.
class FakeResultList : public QWidget, public FontedWindow {
public:
    FakeResultList() {
        clearButton.setFont(QFont("IPAMincho", 9));
        // Registering in the constructor under the result-list code makes the window reachable
        // through APPLY_WINDOW_FONTS for that code.
        registerFontedWindow(resultListWindowCode, this);
    }

    void applyWindowFonts() override {
        ++applied;
        applySlotFont(&text, 16);
        applySlotFont(&copyButton, 0);
    }

    QTextEdit text{this};
    QLabel copyButton{"コピー", this};
    QLabel clearButton{"クリア", this};
    int applied = 0;
};

TEST_F(WindowFonts, ReachTheOpenWindowOfTheirCode) {
    setSlot(0, "IPAPGothic", 10);
    setSlot(16, "IPAGothic", 30);
    FakeResultList window;
    APPLY_WINDOW_FONTS(resultListWindowCode);

    EXPECT_EQ(window.text.font().family(), "IPAGothic");
    EXPECT_EQ(window.text.font().pointSizeF(), 30);
    EXPECT_EQ(window.copyButton.font().pointSizeF(), 10);
    EXPECT_EQ(window.clearButton.font(), QFont("IPAMincho", 9));

    setSlot(16, "IPAGothic", 11);
    APPLY_WINDOW_FONTS(resultListWindowCode);
    EXPECT_EQ(window.text.font().pointSizeF(), 11) << "each call reads the slots afresh";

    // None of these codes, -1 included, reaches the window, so applied stays at the two calls
    // above.
    for (std::int16_t otherCode : {0, 4, 5, 11, -1})
        APPLY_WINDOW_FONTS(otherCode);
    EXPECT_EQ(window.applied, 2);
}

TEST_F(WindowFonts, ClosedAndSplashWindowsTakeNothing) {
    { FakeResultList closedWindow; }
    // The window went out of scope before this call, so the call must not reach it.
    APPLY_WINDOW_FONTS(resultListWindowCode); // a closed window is no longer called

    FakeResultList splash;
    // The window is moved from the result-list code to the splash code, and applying the splash
    // code still calls nothing.
    unregisterFontedWindow(&splash);
    registerFontedWindow(splashWindowCode, &splash);
    APPLY_WINDOW_FONTS(splashWindowCode);
    EXPECT_EQ(splash.applied, 0);
}

TEST_F(WindowFonts, AnOldWindowGoingAwayLeavesTheNewOne) {
    auto oldWindow = std::make_unique<FakeResultList>();
    FakeResultList newWindow;
    // The old window goes first while the new one stays registered under the same code, and a
    // single call reaches the new one exactly once.
    oldWindow.reset();
    APPLY_WINDOW_FONTS(resultListWindowCode);
    EXPECT_EQ(newWindow.applied, 1);
}

} // namespace
} // namespace vellorin
