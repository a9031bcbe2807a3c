/*
 * Tests how window fonts come from settings slots. slotFont builds a font from a slot's name and
 * size and falls back to a base font for whatever the slot lacks. applyWindowFonts(code) calls
 * applyWindowFonts on the window registered under that code. FakeResultList registers itself in
 * its constructor and sets the fonts of two of its three controls from the fixture's
 * SettingsRecord, which the tests change between calls.
 */
#include "widgets/WindowFonts.h"

#include "datafiles/SettingsRecord.h"
#include "platform/FontSubstitutes.h"
#include "support/QtPrinters.h"
#include "widgets/SlotFonts.h"

#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <memory>

namespace vellorin {
namespace {

class WindowFonts : public ::testing::Test {
protected:
    // Installed for each test, so that a name drawn by a substitute font still reports its own
    // family.
    WindowFonts() { installJapaneseFontSubstitutes(); }

    void setSlot(int slot, const QString& name, float size) {
        settings.fontNames[slot] = name;
        settings.fontSizes[slot] = size;
    }

    SettingsRecord settings;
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
    // Each case reuses slot 16; a name that cannot be found keeps the base family, and a size of 0
    // or less keeps the base's 9 points.
    for (const auto& fontCase : cases) {
        setSlot(16, fontCase.name, fontCase.size);
        const QFont font = slotFont(settings, 16, base);
        EXPECT_EQ(font.family(), fontCase.expectedFamily) << fontCase.what;
        EXPECT_EQ(font.pointSizeF(), fontCase.expectedSize) << fontCase.what;
    }
    // Slots run from 0 to 20, so 21 and -1 return the base font unchanged.
    EXPECT_EQ(slotFont(settings, 21, base), base) << "no slot 21";
    EXPECT_EQ(slotFont(settings, -1, base), base);
}

// A result list in miniature: its text takes slot 16, its button slot 0, and the clear
// button keeps its designed font.
class FakeResultList : public QWidget, public FontedWindow {
public:
    // Keeps a reference to the fixture's settings, so each applyWindowFonts call sees the latest
    // setSlot.
    explicit FakeResultList(const SettingsRecord& settings) : settings(settings) {
        clearButton.setFont(QFont("IPAMincho", 9));
        registerFontedWindow(WindowCode::ResultList, this);
    }

    void applyWindowFonts() override {
        ++applied;
        applySlotFont(settings, &text, FontSlot::ResultList);
        applySlotFont(settings, &copyButton, FontSlot::Common);
    }

    const SettingsRecord& settings;
    QTextEdit text{this};
    QLabel copyButton{"コピー", this};
    QLabel clearButton{"クリア", this};
    int applied = 0;
};

TEST_F(WindowFonts, ReachTheOpenWindowOfTheirCode) {
    setSlot(0, "IPAPGothic", 10);
    setSlot(16, "IPAGothic", 30);
    FakeResultList window(settings);
    applyWindowFonts(WindowCode::ResultList);

    EXPECT_EQ(window.text.font().family(), "IPAGothic");
    EXPECT_EQ(window.text.font().pointSizeF(), 30);
    EXPECT_EQ(window.copyButton.font().pointSizeF(), 10);
    EXPECT_EQ(window.clearButton.font(), QFont("IPAMincho", 9));

    setSlot(16, "IPAGothic", 11);
    applyWindowFonts(WindowCode::ResultList);
    EXPECT_EQ(window.text.font().pointSizeF(), 11) << "each call reads the slots afresh";

    // None of these codes is ResultList, so the count stays at the two calls made above.
    for (int otherCode : {0, 4, 5, 11, -1})
        applyWindowFonts(static_cast<WindowCode>(otherCode));
    EXPECT_EQ(window.applied, 2);
}

TEST_F(WindowFonts, ClosedAndSplashWindowsTakeNothing) {
    { FakeResultList closedWindow(settings); }
    applyWindowFonts(WindowCode::ResultList); // a closed window is no longer called

    FakeResultList splash(settings);
    // Moves the window from the ResultList code to Splash, which applyWindowFonts passes over.
    unregisterFontedWindow(&splash);
    registerFontedWindow(WindowCode::Splash, &splash);
    applyWindowFonts(WindowCode::Splash);
    EXPECT_EQ(splash.applied, 0);
}

TEST_F(WindowFonts, AnOldWindowGoingAwayLeavesTheNewOne) {
    auto oldWindow = std::make_unique<FakeResultList>(settings);
    FakeResultList newWindow(settings);
    // Both windows share the ResultList code; destroying the older one must keep the newer one
    // registered.
    oldWindow.reset();
    applyWindowFonts(WindowCode::ResultList);
    EXPECT_EQ(newWindow.applied, 1);
}

} // namespace
} // namespace vellorin
