// Every text of the table reads against what lies behind it, with the shipped settings,
// pictures and castings of the built program folder, on the table window itself.
#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "shell/TableWindow.h"
#include "support/RecordingSound.h"
#include "support/ScriptedMessages.h"
#include "support/ShippedProgram.h"
#include "support/TableInspection.h"
#include "support/TableWindowInspection.h"
#include "table/TableWidget.h"
#include "widgets/LabelButton.h"
#include "widgets/TableLabel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace vellorin {
namespace {

// WCAG's relative luminance of a colour, and the contrast ratio of two luminances.
double relativeLuminance(QRgb colour) {
    // Turns a 0 to 255 channel into linear light with the sRGB curve. For example, 128 gives
    // 0.502, and ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

// The argument order does not matter. The result runs from 1 for equal luminances to 21 for white
// on black, since 1.05 / 0.05 = 21.
double contrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The sum of the channel differences runs from 0 to 765, and is zero only for identical pixels.
int colourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// The lowest contrast of a text with what lies behind any of its glyphs. The window is
// drawn twice, with the text and with its ink made transparent: the pixels that differ are
// the glyphs (where nothing covers them), the second drawing shows what lies behind each,
// and the glyph pixel farthest from its background shows the ink itself.
double lowestContrast(QWidget& window, QLabel& text) {
    // Converted to RGB32 so that pixel() values from both drawings compare without an alpha
    // difference.
    const auto drawn = [&window] {
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage withText = drawn();
    const QPalette kept = text.palette();
    QPalette inkless = kept;
    // Only the WindowText role is cleared, so the pixels that change are those drawn in that role.
    inkless.setColor(QPalette::WindowText, Qt::transparent);
    text.setPalette(inkless);
    const QImage behind = drawn();
    // The original palette is put back before any pixel is examined, so later checks see the real
    // ink.
    text.setPalette(kept);

    // The label's rectangle in window coordinates, clipped to the image so that parts outside the
    // window are never read.
    const QRect area = QRect(text.mapTo(&window, QPoint()), text.size()) & withText.rect();
    QRgb ink = 0;
    int inkDistance = 0;
    std::vector<QPoint> glyphs;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // Any nonzero difference counts as a glyph pixel, including anti-aliased edges that
            // blend toward the background.
            const int distance = colourDistance(withText.pixel(x, y), behind.pixel(x, y));
            if (distance == 0)
                continue;
            glyphs.emplace_back(x, y);
            // Edge pixels are mixed with the background, so the pixel farthest from what lies
            // behind it is taken as the pure ink. On ties, the first one found is kept.
            if (distance > inkDistance) {
                inkDistance = distance;
                ink = withText.pixel(x, y);
            }
        }
    // No pixel changed, for example when the text is fully covered. Returning 0 then fails the 4.5
    // check.
    if (glyphs.empty())
        return 0;
    const double inkLuminance = relativeLuminance(ink);
    // Starts at 21, the highest ratio possible, and only goes down.
    double lowest = 21;
    // Each glyph pixel is judged against its own background, so a busy picture fails at its worst
    // spot.
    for (QPoint glyph : glyphs)
        lowest =
            std::min(lowest, contrastRatio(inkLuminance, relativeLuminance(behind.pixel(glyph))));
    return lowest;
}

// The WCAG AA minimum for normal-size text.
constexpr double leastContrast = 4.5;

// The table window over a copy of the built program folder, loaded as the program loads it.
class ShippedColours : public ::testing::Test {
protected:
    // ASSERT inside SetUp ends the test when the built folder cannot be loaded. The size matches
    // the one TableWindowTest expects a fresh window to open at.
    void SetUp() override {
        ASSERT_TRUE(testing::loadShippedProgram(folder, program));
        window = std::make_unique<TableWindow>(program);
        window->load();
        window->resize(792, 452);
    }

    void expectReadable(QLabel& text, const std::string& what) {
        // Hidden or empty labels have nothing to read. isHidden checks only the label's own flag,
        // not its parents'.
        if (text.isHidden() || text.text().isEmpty())
            return;
        const double ratio = lowestContrast(*window, text);
        EXPECT_GE(ratio, leastContrast) << what << " \"" << text.text().toStdString() << '"';
    }

    // The casting of `slot` laid out on its background as a reading shows it, with its
    // message, labels, names, instructions and meanings.
    void layOut(int slot) {
        const Casting casting = loadCasting(slot, program.settings, table().tableSize()).casting;
        TableWidget& t = table();
        t.clear(casting.deckKind);
        t.showBackground(casting.backgroundNumber + 1);
        t.showCastingMessage(casting.message);
        // The message is checked, then hidden, so it does not cover the cards and labels checked
        // later.
        expectReadable(*inside().castingMessage(), "message");
        t.hideCastingMessage();
        for (int i = 1; i <= casting.positionCount; ++i) {
            const CastingPosition& position = casting.position(i);
            t.showBack(i, casting.deckKind, position.placement);
            // Moves the card so its centre lands on the position's centre. For a 70×110 card,
            // QRect gives the centre (34,54), so a centre of (300,200) puts the top-left at
            // (266,146).
            t.moveCard(i, position.centre - QRect(QPoint(), t.cardPlace(i).size()).center());
            t.showCard(i);
            // Raised in order, so each later card lies above the earlier ones, as in a reading.
            t.raiseCard(i);
        }
        // Only the first labelCount positions get a label; all positionCount positions get a name
        // below.
        for (int i = 1; i <= casting.labelCount; ++i)
            t.showPositionLabel(i, casting.position(i).label, casting.position(i).labelCentre);
        for (int i = 1; i <= casting.positionCount; ++i)
            t.showCardName(i, runeName(i), casting.position(i).nameCentre);
        // Fixed texts make these two labels non-empty, so expectReadable checks them.
        t.showOperationReadout(QStringLiteral("カードを開いて下さい"));
        t.showInstructions(QStringLiteral("カードをクリックすると開きます。次へで終わります。"));
        showMeanings(casting);
    }

    void showMeanings(const Casting& casting) {
        TableWidget& t = table();
        const MeaningTables& meanings = program.meanings;
        // The three bar areas share one path that sets and shows both bars whatever the area. The
        // panel uses position 1's label and rune 1.
        switch (casting.meaningDisplay.area) {
        case MeaningArea::Panel:
            t.placeMeaningPanel(casting.meaningPanelTopLeft);
            t.setMeaningPanelTexts(casting.position(1).label, runeName(1), QStringLiteral("正位置"),
                                   meanings.runeUprightMeanings[1]);
            t.showMeaningPanel();
            break;
        case MeaningArea::BothBars:
        case MeaningArea::UpperBar:
        case MeaningArea::LowerBar:
            for (MeaningBar bar : {MeaningBar::Upper, MeaningBar::Lower}) {
                t.setMeaningBarCaption(bar, bar == MeaningBar::Upper ? QStringLiteral("正位置")
                                                                     : QStringLiteral("逆位置"));
                t.setMeaningBarText(bar, meanings.runeCommonMeanings[1]);
                t.showMeaningBar(bar);
            }
            t.setMeaningBarTextsShown(true);
            break;
        }
    }

    QString runeName(int position) const {
        // Positions past runeCardCount wrap to the start, so position runeCardCount + 1 uses rune
        // 1's name.
        return program.meanings.runeNames[(position - 1) % runeCardCount + 1];
    }

    TableWidget& table() { return *testing::inside(*window).table(); }
    testing::TableInspection inside() { return testing::inside(table()); }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    testing::RecordingSound sound;
    ProgramData program;
    // Declared last, so it is destroyed first, before the program and folder it was built from.
    std::unique_ptr<TableWindow> window;
};

TEST_F(ShippedColours, TheStartUpMessageReadsOnTheStartUpTable) {
    expectReadable(*inside().startupMessage(), "start-up message");
}

TEST_F(ShippedColours, TheBarsCaptionsAndPageReadOnTheBars) {
    // Only the first five casting buttons, which are the ones on the first page.
    for (int i = 1; i <= 5; ++i)
        expectReadable(*testing::inside(*window).castingButton(i), "casting button");
    for (LabelButton* command : testing::inside(*window).commandButtons())
        if (command->isVisible())
            expectReadable(*command, "command");
    expectReadable(*testing::inside(*window).castingBarPageReadout(), "page");
}

// The parameter is the casting slot to lay out.
class ShippedCastingColours : public ShippedColours, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedCastingColours, EveryTextReadsOnTheCastingsTable) {
    const int slot = GetParam();
    layOut(slot);
    const testing::TableInspection t = inside();
    // Loaded again only to know how many labels and positions to check.
    const Casting casting = loadCasting(slot, program.settings, table().tableSize()).casting;
    for (int i = 1; i <= casting.labelCount; ++i)
        expectReadable(*t.positionLabel(i), "label " + std::to_string(i));
    for (int i = 1; i <= casting.positionCount; ++i)
        expectReadable(*t.cardName(i), "name " + std::to_string(i));
    expectReadable(*t.operationReadout(), "operation");
    expectReadable(*t.instructionLine(), "instructions");
    // The layout shows either the panel or the bars, so only labels visible within the window are
    // checked.
    for (TableLabel* meaning :
         {t.upperMeaningCaption(), t.upperMeaningText(), t.lowerMeaningCaption(),
          t.lowerMeaningText(), t.meaningPanelLabel(), t.meaningPanelCardName(),
          t.meaningPanelOrientation(), t.meaningPanelMeaning()})
        if (meaning->isVisibleTo(window.get()))
            expectReadable(*meaning, "meaning");
}

// Range(1, 10) gives slots 1 to 9, with the test names SP1 to SP9.
INSTANTIATE_TEST_SUITE_P(NineCastings, ShippedCastingColours, ::testing::Range(1, 10),
                         [](const auto& info) { return "SP" + std::to_string(info.param); });

} // namespace
} // namespace vellorin
