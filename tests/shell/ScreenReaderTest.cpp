/*
 * Checks what a screen reader gets from the table window during a reading: the accessible names,
 * roles and descriptions of cards, buttons, windows and labels, and which labels emit announced.
 * The ScreenReader fixture saves a three-position casting in slot 1 and loads it. It then presses
 * the casting and start buttons, and only after that connects to each AnnouncingLabel on the
 * table, so the announced list holds only what is said once the reading runs. Each test calls
 * startReading first. It then drives the engine or opens cards and reads the results through Qt's
 * accessibility interfaces.
 */
#include "OpenTable.h"
#include "engine/CastingEngine.h"
#include "results/ResultListWindow.h"
#include "support/TableInspection.h"
#include "table/CardSurface.h"
#include "table/TableWidget.h"
#include "widgets/AnnouncingLabel.h"
#include "widgets/LabelButton.h"
#include "widgets/PageTurnButton.h"
#include "widgets/TableLabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace vellorin {
namespace {

using testing::inside;

// Counts the times a widget is shown: each showing is read out by a screen reader.
class Showings : public QObject {
public:
    // Starts at zero and only grows, so the filter must be installed before the action being
    // watched.
    int count = 0;

protected:
    // Returning false lets the widget still handle every event, so watching it changes nothing in
    // how it behaves.
    bool eventFilter(QObject*, QEvent* event) override {
        // Adds one for each Show event and zero for any other event type.
        count += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
};

// A reading on the table window as a screen reader follows it: three labelled positions
// over three named runes, drawn at an interval, laid with labels and names, opened by hand.
class ScreenReader : public testing::OpenTable {
protected:
    // Gives runes 1 to 3 a name, an upright meaning and a reversed meaning made of a fixed prefix
    // and the number; for example, rune 2 gets 名2, 正2 and 逆2. The tests' patterns rely on this
    // form.
    ScreenReader() {
        program.settings.showOperatingHelp = 1;
        for (int card = 1; card <= 3; ++card) {
            program.meanings.runeNames[card] = QStringLiteral("名%1").arg(card);
            program.meanings.runeUprightMeanings[card] = QStringLiteral("正%1").arg(card);
            program.meanings.runeReversedMeanings[card] = QStringLiteral("逆%1").arg(card);
        }
    }

    // The operations run in the listed order: draw, lay out labels and names, meaning display,
    // opening by hand, then pause. The lambda sets where meanings appear and gives positions 1 to
    // 3 the three labels, which face-down cards later report as their description.
    void startReading(MeaningArea area) {
        saveCasting(1,
                    {Operation::DrawAtInterval, Operation::ShowCardsLabelsNames,
                     Operation::ShowMeanings, Operation::OpenCardsByHand, Operation::Pause},
                    [area](Casting& casting) {
                        casting.meaningDisplay.area = area;
                        const QString labels[] = {"過去", "現在", "未来"};
                        for (int i = 1; i <= 3; ++i)
                            casting.position(i).label = labels[i - 1];
                    });
        load();
        // Each press is followed by settle, so the window's reaction is complete before the next
        // step.
        QTest::mousePress(inside(*window).castingButton(1), Qt::LeftButton);
        settle();
        QTest::mousePress(inside(*window).startButton(), Qt::LeftButton);
        settle();
        // Only labels that exist at this moment are watched; announcements made before this point
        // are not recorded.
        for (AnnouncingLabel* label : inside(*window).table()->findChildren<AnnouncingLabel*>())
            QObject::connect(
                label, &AnnouncingLabel::announced,
                [this, label](const QString& spoken) { announced.emplace_back(label, spoken); });
    }
    // Sends both press and release on the card's surface, then settles before the caller checks
    // anything.
    void openCard(int position) const {
        QTest::mousePress(card(position), Qt::LeftButton);
        QTest::mouseRelease(card(position), Qt::LeftButton);
        settle();
    }
    CardSurface* card(int position) const {
        return inside(*inside(*window).table()).positionCard(position);
    }
    // The helpers below dereference this result without a null check, so the object must have an
    // accessible interface.
    static QAccessibleInterface* accessible(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    static QString nameOf(QObject* object) { return accessible(object)->text(QAccessible::Name); }
    static QString descriptionOf(QObject* object) {
        return accessible(object)->text(QAccessible::Description);
    }
    // True if the label emitted at least once since announced was last cleared.
    bool wasAnnounced(QObject* label) const {
        return std::any_of(announced.begin(), announced.end(),
                           [label](const auto& each) { return each.first == label; });
    }

    // The labels that announced what, in order, since the reading started.
    std::vector<std::pair<QObject*, QString>> announced;
};

TEST_F(ScreenReader, TheCardsOfARunningReadingSayWhereTheyLieWhatTheyShowAndMean) {
    startReading(MeaningArea::Panel);
    EXPECT_EQ(nameOf(card(2)), "デッキの 2 枚目（全 3 枚）") << "the deck row";
    EXPECT_EQ(accessible(card(2))->role(), QAccessible::Graphic);
    // One engine step takes the reading from the deck row to cards lying on their positions.
    window->engine().next(); // the draw from place 7
    settle();
    // A face-down card is named with its position number, and its description is that position's
    // label.
    EXPECT_EQ(nameOf(card(3)), "伏せたカード 3");
    EXPECT_EQ(descriptionOf(card(3)), "未来");
    openCard(1);
    // The orientation is not fixed, so the pattern accepts upright or reversed and captures the
    // rune number and the orientation mark.
    const QRegularExpressionMatch open =
        QRegularExpression("^過去：名(\\d)（(正|逆)位置）$").match(nameOf(card(1)));
    ASSERT_TRUE(open.hasMatch()) << nameOf(card(1)).toStdString();
    // The meanings were built as prefix plus number, so a match of 名2 with 逆 expects the
    // description 逆2.
    EXPECT_EQ(descriptionOf(card(1)), open.captured(2) + open.captured(1))
        << "its meaning, without pointing at it";
    EXPECT_EQ(nameOf(card(2)), "伏せたカード 2");
}

TEST_F(ScreenReader, ButtonsPressTheTableAndWindowAreNamedAndTheInstructionsAnnounced) {
    startReading(MeaningArea::Panel);
    // Every LabelButton in the window must offer the press action to assistive tools, not just the
    // role.
    for (LabelButton* button : window->findChildren<LabelButton*>()) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_EQ(accessible(button)->role(), QAccessible::Button);
        ASSERT_NE(accessible(button)->actionInterface(), nullptr);
        EXPECT_TRUE(accessible(button)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    for (PageTurnButton* button : window->findChildren<PageTurnButton*>())
        EXPECT_EQ(accessible(button)->role(), QAccessible::Button);
    EXPECT_EQ(nameOf(window.get()), "Vellorin");
    EXPECT_EQ(accessible(window.get())->role(), QAccessible::Window);
    // Opens the result list so its own window can be checked too.
    QTest::mousePress(inside(*window).commandButton(Command::ResultList), Qt::LeftButton);
    settle();
    ASSERT_NE(window->resultList(), nullptr);
    EXPECT_EQ(accessible(window->resultList())->role(), QAccessible::Window);
    EXPECT_EQ(nameOf(window->resultList()), "結果一覧表示");
    EXPECT_EQ(nameOf(inside(*window).table()), "テーブル");

    TableLabel* instructions = inside(*inside(*window).table()).instructionLine();
    EXPECT_EQ(accessible(instructions)->role(), QAccessible::Notification);
    // One step reaches opening by hand, where the instruction line shows 0 of 3 opened.
    window->engine().next();
    settle();
    EXPECT_EQ(nameOf(instructions), "カードをクリックして一枚ずつ開いて下さい（0 / 3）。"
                                    "次へ：残りを全部開きます。");
    // Cleared so that only announcements caused by this opening count.
    announced.clear();
    openCard(1);
    EXPECT_TRUE(wasAnnounced(instructions))
        << "the count of cards opened went up: " << nameOf(instructions).toStdString();
    announced.clear();
    Showings showings;
    instructions->installEventFilter(&showings);
    // Card 1 is already open, so the count stays the same. Showings catches any hide-and-show,
    // which a screen reader would also read again.
    openCard(1);
    EXPECT_FALSE(wasAnnounced(instructions)) << "nothing new to say";
    EXPECT_EQ(showings.count, 0) << "nor shown anew to say it again";
    // Still visible, so the silence does not come from the label being hidden.
    EXPECT_TRUE(instructions->isVisible());
}

TEST_F(ScreenReader, BothMeaningBarsAreAnnouncedAsOneWhenACardIsPointedAt) {
    startReading(MeaningArea::BothBars);
    window->engine().next();
    settle();
    openCard(1);
    TableLabel* upper = inside(*inside(*window).table()).upperMeaningText();
    TableLabel* lower = inside(*inside(*window).table()).lowerMeaningText();
    EXPECT_EQ(accessible(upper)->role(), QAccessible::Notification);
    // The upper bar's name joins both bars: the upright caption, label, rune name and upright
    // meaning, then the same for reversed.
    const QRegularExpressionMatch read =
        QRegularExpression("^正位置　過去 : 名(\\d) : 正(\\d)　逆位置　過去 : 名(\\d) : 逆(\\d)$")
            .match(nameOf(upper));
    ASSERT_TRUE(read.hasMatch()) << nameOf(upper).toStdString();
    EXPECT_TRUE(wasAnnounced(upper));
    // Only one of the two bar labels may announce.
    EXPECT_FALSE(wasAnnounced(lower)) << "it would cut the upper one short";
    // The rune number in the name equals the number in the upright meaning, so the text belongs to
    // the card just opened.
    EXPECT_EQ(read.captured(1), read.captured(2));
}

} // namespace
} // namespace vellorin
