/*
 * Drives a shown table widget through the calls the reading engine makes, then checks what the
 * widget shows and what it sends back. Picture files are written before showTable loads them, and
 * each file gets its own size, so a card's size tells which file it shows. Inputs collects the
 * table's userInput signals of one kind, and QSignalSpy watches the other signals. testing::inside
 * reaches the child widgets that the public calls place. All geometry is checked in the table's
 * pixels at the full-size zoom the fixture sets.
 */
#include "TableOnItsOwn.h"
#include "datafiles/RecordText.h"
#include "support/QtPrinters.h"
#include "support/TableInspection.h"
#include "table/CardSurface.h"
#include "widgets/LabelButton.h"
#include "widgets/TableLabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace vellorin {
namespace {

using testing::TableOnItsOwn;

// The input of one kind that the table hands on, in order.
class Inputs {
public:
    Inputs(TableWidget& table, InputKind kind) {
        // The receiver member is the context of the connection, so the connection ends with this
        // Inputs object. The lambda keeps only inputs of its own kind, so several Inputs objects
        // can watch the same signal side by side.
        QObject::connect(&table, &TableWidget::userInput, &receiver,
                         [this, kind](const Input& input) {
                             if (input.kind == kind)
                                 received.push_back(input);
                         });
    }
    // The count is cast to int so it compares with the int literals in the tests' EXPECT_EQ calls.
    int size() const { return static_cast<int>(received.size()); }
    bool isEmpty() const { return received.empty(); }
    // at() throws on an index out of range, so a missing input fails the test instead of reading
    // past the end.
    const Input& operator[](int i) const { return received.at(i); }
    // front() and back() have no defined result on an empty list. Callers first check the size, as
    // with ASSERT_GE or ASSERT_EQ.
    const Input& first() const { return received.front(); }
    const Input& last() const { return received.back(); }

private:
    std::vector<Input> received;
    QObject receiver; // gone first: no input arrives after the list
};

class Table : public TableOnItsOwn {
protected:
    // grab renders the widget with its children into a pixmap, so the colour read is what is drawn
    // at that point, cards and lines included.
    static QColor pixel(QWidget& widget, QPoint at) {
        return widget.grab().toImage().pixelColor(at);
    }
    // The four faces of a rune card, told apart by their sizes.
    void writeRuneFaces(int card) {
        // rightJustified pads to two digits: card 5 gives 05, so the first file is RUNE_P05.BMP.
        const QString nn = QString::number(card).rightJustified(2, u'0');
        // The four faces differ by one pixel in one side, so a shown size names the file that
        // loaded: 30x50 is P, 31x50 is N, 50x30 is L and 50x31 is R.
        writePicture("RUNE/RUNE_P/RUNE_P" + nn + ".BMP", {30, 50});
        writePicture("RUNE/RUNE_N/RUNE_N" + nn + ".BMP", {31, 50});
        writePicture("RUNE/RUNE_L/RUNE_L" + nn + ".BMP", {50, 30});
        writePicture("RUNE/RUNE_R/RUNE_R" + nn + ".BMP", {50, 31});
    }
};

TEST_F(Table, TheRuneBackAlsoStandsForTheTarotsUntilAPictureDeckIsChosen) {
    TableWidget& t = showTable();
    EXPECT_TRUE(messages.shown.isEmpty());
    // These two sizes are the fixture's own back files, 41x71 and 71x41.
    EXPECT_EQ(t.backSize(DeckKind::Rune, Placement::Vertical), QSize(41, 71));
    EXPECT_EQ(t.backSize(DeckKind::Rune, Placement::Horizontal), QSize(71, 41));
    // With no picture deck selected, the vertical tarot back comes from the rune's file, so it has
    // the same 41x71.
    EXPECT_EQ(t.backSize(DeckKind::Tarot, Placement::Vertical), QSize(41, 71));
    // The horizontal tarot back is 72x40, not the rune file's 71x41.
    EXPECT_EQ(t.backSize(DeckKind::Tarot, Placement::Horizontal), QSize(72, 40))
        << "the built-in placeholder";

    // The call to showTable builds a new widget that loads from the folder again. The folder now
    // lacks this file, so exactly one message is expected.
    QFile::remove(folder.path("RUNE/RUNE_P/RUNE_P26.BMP"));
    showTable();
    ASSERT_EQ(messages.shown.size(), 1);
    // Only the start of the message is compared, so any text after its first sentence does not
    // matter.
    EXPECT_TRUE(messages.shown[0].startsWith("カード画像ファイルの存在を確認して下さい。"));
}

TEST_F(Table, ACardShowsTheFaceOfItsTurnAndDeckOrKeepsItsPicture) {
    writeRuneFaces(5);
    // Card 7 has a GIF and a lower-case BMP. The case below expects 33x55, so the BMP is taken
    // even under its lower-case name, and the 20x20 GIF is not.
    writePicture("RUNE/RUNE_P/RUNE_P07.GIF", {20, 20});
    writePicture("RUNE/RUNE_P/rune_p07.bmp", {33, 55});
    // Deck index 2 reads the CARD_*_B folders, just as index 1 reads the _A folders in the next
    // test.
    writePicture("PICT/CARD_N_B/CARD_N07.JPG", {34, 56});
    TableWidget& t = showTable();
    const struct {
        DeckKind kind;
        int deck, card;
        QChar letter;
        QSize shown;
    } cases[] = {
        {DeckKind::Rune, 0, 5, u'P', {30, 50}}, {DeckKind::Rune, 0, 5, u'N', {31, 50}},
        {DeckKind::Rune, 0, 5, u'L', {50, 30}}, {DeckKind::Rune, 0, 5, u'R', {50, 31}},
        {DeckKind::Rune, 0, 7, u'P', {33, 55}}, {DeckKind::Tarot, 2, 7, u'N', {34, 56}},
        {DeckKind::Rune, 0, 6, u'P', {41, 71}}, {DeckKind::Tarot, 0, 7, u'N', {41, 71}},
    };
    for (const auto& c : cases) {
        // Each case starts from the vertical rune back. A face that fails to load therefore leaves
        // 41x71 on slot 3.
        t.showBack(3, DeckKind::Rune, Placement::Vertical);
        testing::inside(t).usePictureFolders(c.deck);
        // showFace returns whether a face was shown. Exactly the cases that expect the back's
        // 41x71 must return false: rune card 6, which has no files, and tarot with deck 0.
        EXPECT_EQ(t.showFace(3, c.kind, c.card, c.letter), c.shown != QSize(41, 71));
        // A card's place takes the size of the shown picture, so the size names which file loaded.
        EXPECT_EQ(t.cardPlace(3).size(), c.shown) << c.card << " " << c.letter.toLatin1();
    }
}

TEST_F(Table, ADeckOfGifFilesIsTakenAndAnIncompleteOneRefused) {
    for (const char* letter : {"P", "N", "L", "R"})
        writePicture(QStringLiteral("PICT/CARD_%1_A/CARD_%1%2.GIF").arg(letter, "79"),
                     {44 + (letter[0] == 'N'), 76});
    TableWidget& t = showTable();

    // The message that follows names the deck one higher than the index passed here.
    EXPECT_TRUE(t.selectPictureDeck(1));
    EXPECT_EQ(messages.shown, QStringList{"デッキ 2 のカードを読込みました。" + newLine +
                                          "キャスティングを再読込みしてください。" + newLine});
    EXPECT_EQ(testing::inside(t).pictureDeck(), 1);
    // picturesInUse records the folder name in use for each letter.
    EXPECT_EQ(t.picturesInUse().pictureSetR, "CARD_R_A");
    EXPECT_EQ(t.backSize(DeckKind::Tarot, Placement::Vertical), QSize(44, 76));
    // cardBacks keeps one back per letter, so N's back keeps its own 45-wide file while the
    // vertical back size is P's 44.
    EXPECT_EQ(testing::inside(t).cardBacks().back(DeckKind::Tarot, u'N').size(), QSize(45, 76));

    // Deck 3 lacks its reversed horizontal back: refused, and nothing of it is kept.
    for (const char* letter : {"P", "N", "L"})
        writePicture(QStringLiteral("PICT/CARD_%1_B/CARD_%1%2.BMP").arg(letter, "79"), {60, 90});
    // The list is cleared so the check below sees only the refusal's message.
    messages.shown.clear();
    EXPECT_FALSE(t.selectPictureDeck(2));
    EXPECT_EQ(
        messages.shown,
        QStringList{"デッキが不完全です。カード画像ファイルの存在を確認して下さい。" + newLine +
                    "ファイルが無い場合は　CONVERT.EXE　にてカード画像ファイルを生成して下さい。" +
                    newLine});
    // After the refusal the earlier index, 1, is still selected, together with its folders.
    EXPECT_EQ(testing::inside(t).pictureDeck(), 1);
    EXPECT_EQ(t.picturesInUse().pictureSetP, "CARD_P_A");
    // The size is still 44x76 from deck 1, not the 60x90 of the refused deck's files.
    EXPECT_EQ(t.backSize(DeckKind::Tarot, Placement::Vertical), QSize(44, 76));
}

TEST_F(Table, ItemsStoredByTheirCentresLieAsTheCastingsWereLaidOut) {
    TableWidget& t = showTable();
    // Fixing the width makes the centring exact: 100 minus half of 41 is 79.5.
    testing::inside(t).positionLabel(1)->setFixedWidth(41);
    t.showPositionLabel(1, "過去", {100, 300});
    EXPECT_EQ(testing::inside(t).positionLabel(1)->x(), 80)
        << "a label 41 wide at 100 starts at 80";
    EXPECT_TRUE(testing::inside(t).positionLabel(1)->isVisible());
    EXPECT_EQ(testing::inside(t).positionLabel(1)->text(), "過去");

    // Labels and special cards round the same half pixel differently. The label lands at 80 and
    // the card at 79, and vertically the card's 200 - 35.5 gives 164.
    t.placeSpecialCard(SpecialCard::Significator, DeckKind::Rune, {100, 200});
    EXPECT_EQ(testing::inside(t).significatorCard()->geometry(), QRect(79, 164, 41, 71))
        << "a special card 41 wide at 100 starts at 79.5, rounded down";

    t.showCastingMessage("心を静めて");
    // The expected point halves both sizes with integer division before subtracting, which is the
    // same rounding the message must use.
    const QSize outer = t.tableSize();
    EXPECT_EQ(testing::inside(t).castingMessage()->pos(),
              QPoint(outer.width() / 2 - testing::inside(t).castingMessage()->width() / 2,
                     outer.height() / 2 - testing::inside(t).castingMessage()->height() / 2));
}

// The line keeps its place above the lower meaning bar while no card lies there; a card
// that does sends it where it covers none, and whirling cards keep off it and the bars.
TEST_F(Table, TheInstructionLineCoversNoCardAndMovingCardsStayOffIt) {
    TableWidget& t = showTable();
    const testing::TableInspection inside = testing::inside(t);
    t.showInstructions("カードをクリックして一枚ずつ開いて下さい。");
    const QRect usual = inside.instructionLine()->geometry();
    EXPECT_LT(usual.bottom(), t.height() - 27 - 17) << "above the lower meaning bar";
    // With the line at its usual place, the open area runs the full width from y 27 down to the
    // line's top.
    EXPECT_EQ(t.openArea(), QRect(0, 27, t.width(), usual.top() - 27));

    // A card whose bottom reaches into the line, as at the least window size.
    t.showBack(1, DeckKind::Rune, Placement::Vertical);
    // The card's top lies 60 above the line's top, so its 71-pixel height reaches 11 pixels into
    // the line.
    t.moveCard(1, {t.width() / 2 - 20, usual.top() - 60});
    // The line is read only after showCard, which puts on the table the card the line must avoid.
    t.showCard(1);
    const QRect moved = inside.instructionLine()->geometry();
    EXPECT_FALSE(moved.intersects(inside.positionCard(1)->geometry()));
    EXPECT_GT(moved.top(), usual.top()) << "in the lower meaning bar's place, that bar not shown";

    // Showing the lower bar takes that place back. The line must then move above the middle while
    // still missing the card.
    t.showMeaningBar(MeaningBar::Lower);
    const QRect belowTheTop = inside.instructionLine()->geometry();
    EXPECT_LT(belowTheTop.top(), t.height() / 2) << "the bar takes its place back";
    EXPECT_FALSE(belowTheTop.intersects(inside.positionCard(1)->geometry()));
    // The open area now starts just below the line and stops one pixel above the lowest 27.
    EXPECT_EQ(t.openArea().top(), belowTheTop.bottom() + 1);
    EXPECT_EQ(t.openArea().bottom(), t.height() - 27 - 1);
}

TEST_F(Table, TheStartUpScreenFollowsTheTablesSize) {
    // Setting backgroundNumber 2 loads BACK03.BMP, and showBackground(3) below loads the same
    // file: the setting is one below the file's number.
    writePicture("PICT/BACK03.BMP", {64, 48}, Qt::darkBlue);
    settings.showBackground = 1;
    settings.backgroundNumber = 2;
    // With stretching on, the 64x48 picture takes the table's size, 800x480.
    settings.stretchBackground = 1;
    settings.tableTitle = "ルーン・キャスティング";
    TableWidget& t = showTable();
    t.showStartupScreen();
    EXPECT_EQ(t.backgroundPicture().size(), QSize(800, 480));

    // As when the window is maximised after it was laid out.
    t.resize(1280, 900);
    // processEvents delivers the events the resize queued before the picture size is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(t.backgroundPicture().size(), QSize(1280, 900));
    // A pixel near the far corner has the background's colour, so the stretched picture reaches
    // it.
    EXPECT_EQ(pixel(t, {1270, 890}), QColor(Qt::darkBlue));
    // Centred on the table as the castings measure it: the window's outer size.
    const QSize outer = t.tableSize();
    // The outer size includes any window frame, so it is at least the 1280 client width.
    EXPECT_GE(outer.width(), 1280);
    EXPECT_EQ(testing::inside(t).startupMessage()->pos(),
              QPoint(outer.width() / 2 - testing::inside(t).startupMessage()->width() / 2,
                     outer.height() / 2 - testing::inside(t).startupMessage()->height() / 2));
    EXPECT_TRUE(testing::inside(t).startupMessage()->isVisible());

    // The title keeps its cream on its dark plate on any table colour.
    const QImage title = testing::inside(t).startupMessage()->grab().toImage();
    // The top-left pixel must be the plate. The cream may lie anywhere, and the loops stop at its
    // first match.
    EXPECT_EQ(title.pixelColor(0, 0), QColor(0x08, 0x2C, 0x18));
    bool cream = false;
    for (int x = 0; x < title.width() && !cream; ++x)
        for (int y = 0; y < title.height() && !cream; ++y)
            cream = title.pixelColor(x, y) == QColor(0xFA, 0xF4, 0xD6);
    EXPECT_TRUE(cream);

    settings.stretchBackground = 0;
    t.showBackground(3);
    EXPECT_EQ(t.backgroundPicture().size(), QSize(64, 48)) << "at its own size";
    // Clearing leaves a null picture, not a blank one of table size.
    t.clearBackground();
    EXPECT_TRUE(t.backgroundPicture().isNull());
}

TEST_F(Table, ClearingHidesEverythingAndTurnsTheCardsToTheirBacks) {
    writeRuneFaces(5);
    TableWidget& t = showTable();
    // Card 2 shows a 30x50 face, so the clear can be seen turning it back to the 41x71 back.
    t.showFace(2, DeckKind::Rune, 5, u'P');
    for (int card : {1, 2})
        t.showCard(card);
    t.showPositionLabel(1, "過去", {100, 100});
    t.showCastingMessage("心を静めて");
    t.showStartupMessage("ようこそ");
    testing::inside(t).meaningCard()->show();
    t.drawLine(QLineF(0, 0, 100, 100), 1);

    // One call clears cards, labels, messages, the meaning card and lines. The kind passed gives
    // the back the cards turn to, here the rune's 41x71.
    t.clear(DeckKind::Rune);
    EXPECT_FALSE(testing::inside(t).positionCard(1)->isVisible());
    EXPECT_EQ(t.cardPlace(2).size(), QSize(41, 71));
    EXPECT_FALSE(testing::inside(t).positionLabel(1)->isVisible());
    EXPECT_FALSE(testing::inside(t).castingMessage()->isVisible());
    EXPECT_FALSE(testing::inside(t).startupMessage()->isVisible());
    EXPECT_FALSE(testing::inside(t).meaningCard()->isVisible());
    EXPECT_TRUE(t.drawnLines().empty());
}

TEST_F(Table, LinesTakeTheSettingsColourAndAnInvertingOneDrawnTwiceVanishes) {
    // Colours are stored as decimal numbers in strings.
    settings.tableBackColour = QString::number(0x204060);
    settings.lineColour = QString::number(0x0000FF);
    TableWidget& t = showTable();
    const QPoint onTheLine(200, 201);
    // The picture taken before any line is kept for comparison after the inverting line has been
    // drawn twice.
    const QImage before = t.grab().toImage();

    t.drawLine(QLineF(100, 200, 500, 200), 3);
    // The stored 0x0000FF comes out red, so the lowest byte is read as red.
    EXPECT_EQ(t.drawnLines().front().colour, QColor(Qt::red));
    EXPECT_EQ(pixel(t, onTheLine), QColor(Qt::red));
    // Clearing removes the first line, so the inverting line draws on the bare table.
    t.clear(DeckKind::Rune);

    // The mode set here makes a line invert what lies under it, as the checks that follow expect.
    settings.lineDrawMode = "6";
    t.drawLine(QLineF(100, 200, 500, 200), 3);
    // The colour under the line is read from the saved picture, because the screen now shows the
    // inverted colour.
    const QColor tableColour = before.pixel(onTheLine);
    EXPECT_EQ(pixel(t, onTheLine),
              QColor(255 - tableColour.red(), 255 - tableColour.green(), 255 - tableColour.blue()));
    t.drawLine(QLineF(100, 200, 500, 200), 3);
    // Inverting twice restores every pixel, so the whole grab equals the first one.
    EXPECT_EQ(t.grab().toImage(), before);
}

TEST_F(Table, ClicksReachTheEngineAsRequests) {
    TableWidget& t = showTable();
    QSignalSpy advance(&t, &TableWidget::advanceRequested);
    QSignalSpy next(&t, &TableWidget::nextRequested);
    const Inputs card(t, InputKind::CardClick);
    const Inputs tableClick(t, InputKind::TableClick);
    QSignalSpy pressed(&t, &TableWidget::backgroundPressed);

    // A right press on the bare table advances, and a left press is a table click; both count as
    // background presses, giving pressed its two.
    QTest::mousePress(&t, Qt::RightButton, {}, QPoint(400, 200));
    QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(30, 40));
    t.showCard(5);
    // QTest presses at the widget's centre when no point is given.
    QTest::mousePress(testing::inside(t).positionCard(5), Qt::LeftButton);
    // A right press on a card is sent but adds to none of the counts: advance has only the table
    // and the label.
    QTest::mousePress(testing::inside(t).positionCard(5), Qt::RightButton);
    t.showPositionLabel(2, "現在", {300, 300});
    QTest::mousePress(testing::inside(t).positionLabel(2), Qt::RightButton);
    // The read-out is shown directly so that it can take a press.
    testing::inside(t).operationReadout()->show();
    QTest::mousePress(testing::inside(t).operationReadout(), Qt::RightButton);

    EXPECT_EQ(advance.size(), 2) << "the table and the label";
    EXPECT_EQ(next.size(), 1) << "the read-out";
    ASSERT_EQ(card.size(), 1) << "a left click only";
    EXPECT_EQ(card[0].card, 5);
    ASSERT_EQ(tableClick.size(), 1);
    EXPECT_EQ(tableClick[0].point, QPoint(30, 40));
    EXPECT_EQ(pressed.size(), 2);
}

TEST_F(Table, PointingAndDoubleClicksOnCardsAndSpecialCardsReachTheEngine) {
    TableWidget& t = showTable();
    const Inputs pointed(t, InputKind::CardPointed);
    const Inputs doubleClicked(t, InputKind::CardDoubleClick);
    const Inputs moved(t, InputKind::PointerMove);
    t.moveCard(4, {100, 100});
    t.showCard(4);
    t.showSpecialCard(SpecialCard::KeyCard);
    QTest::mouseMove(testing::inside(t).positionCard(4), {5, 5});
    QTest::mouseMove(testing::inside(t).keyCard(), {5, 5});
    QTest::mouseDClick(testing::inside(t).positionCard(4), Qt::LeftButton);
    ASSERT_GE(pointed.size(), 2);
    EXPECT_EQ(pointed.first().card, 4);
    // Pointing at the key card reports keyCardSlot in the card field that position cards use.
    EXPECT_EQ(pointed.last().card, keyCardSlot);
    ASSERT_EQ(doubleClicked.size(), 1);
    EXPECT_EQ(doubleClicked[0].card, 4);
    ASSERT_GE(moved.size(), 1);
    // Card 4 lies at 100,100 and the pointer moves to 5,5 inside it, so the input carries 105,105,
    // the table's coordinates rather than the card's.
    EXPECT_EQ(moved.first().point, QPoint(105, 105)) << "in the table's pixels";
}

// A special card pointed at comes in front of what lies over it, whatever the reading does.
TEST_F(Table, ASpecialCardPointedAtComesToTheFront) {
    TableWidget& t = showTable();
    t.placeSpecialCard(SpecialCard::Significator, DeckKind::Rune, {100, 100});
    t.showSpecialCard(SpecialCard::Significator);
    t.moveCard(1, {90, 90});
    t.showCard(1);
    // Raising card 1, placed at 90,90, puts it over the significator centred at 100,100, so the
    // checked point starts on the card.
    t.raiseCard(1);
    const auto onTop = [&t](QPoint point) { return t.childAt(point); };
    ASSERT_EQ(onTop({100, 100}), testing::inside(t).positionCard(1));
    // Only a pointer move over the significator is sent; no click is needed to bring it up.
    QTest::mouseMove(testing::inside(t).significatorCard(), {2, 2});
    EXPECT_EQ(onTop({100, 100}), testing::inside(t).significatorCard());
}

// A press takes hold of the item where it was pressed; the item follows the mouse.
TEST_F(Table, OpenCardsMoveOnlyWhileAllowedSpecialCardsAndThePanelAlways) {
    TableWidget& t = showTable();
    // The helper presses at 10,10, moves to 40,30 with the button held, and releases there, so
    // each drag is a step of 30,20.
    const auto drag = [](QWidget* item, Qt::MouseButton button) {
        QTest::mousePress(item, button, {}, {10, 10});
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), item->mapToGlobal(QPointF(40, 30)),
                         Qt::NoButton, button, {});
        QApplication::sendEvent(item, &move);
        QTest::mouseRelease(item, button, {}, {40, 30});
    };
    t.moveCard(2, {100, 100});
    t.showCard(2);
    drag(testing::inside(t).positionCard(2), Qt::LeftButton);
    EXPECT_EQ(t.cardPlace(2).topLeft(), QPoint(100, 100)) << "not while the cards may not move";
    t.showPositionLabel(2, "過去", {300, 300});
    t.showCardName(2, "名", {400, 300});
    const QPoint labelBefore = testing::inside(t).positionLabel(2)->pos();
    const QPoint nameBefore = testing::inside(t).cardName(2)->pos();
    drag(testing::inside(t).positionLabel(2), Qt::LeftButton);
    // While cards may not move, their labels stay put as well.
    EXPECT_EQ(testing::inside(t).positionLabel(2)->pos(), labelBefore);
    t.setCardsDraggable(true);
    drag(testing::inside(t).positionCard(2), Qt::LeftButton);
    // 100,100 plus the 30,20 step gives 130,120.
    EXPECT_EQ(t.cardPlace(2).topLeft(), QPoint(130, 120));
    // Labels and names move as their cards do.
    drag(testing::inside(t).positionLabel(2), Qt::LeftButton);
    EXPECT_EQ(testing::inside(t).positionLabel(2)->pos(), labelBefore + QPoint(30, 20));
    drag(testing::inside(t).cardName(2), Qt::LeftButton);
    EXPECT_EQ(testing::inside(t).cardName(2)->pos(), nameBefore + QPoint(30, 20));

    t.placeSpecialCard(SpecialCard::Significator, DeckKind::Rune, {200, 200});
    t.showSpecialCard(SpecialCard::Significator);
    const QPoint before = testing::inside(t).significatorCard()->pos();
    drag(testing::inside(t).significatorCard(), Qt::RightButton);
    EXPECT_EQ(testing::inside(t).significatorCard()->pos(), before + QPoint(30, 20))
        << "with any button";

    t.placeMeaningPanel({300, 60});
    t.showMeaningPanel();
    // Dragging the meaning text moves the whole panel: 300,60 plus 30,20 gives 330,80.
    drag(testing::inside(t).meaningPanelMeaning(), Qt::LeftButton);
    EXPECT_EQ(testing::inside(t).meaningPanel()->pos(), QPoint(330, 80)) << "by any of its texts";
}

TEST_F(Table, TheMeaningPanelLaysItsTextsOutOneUnderAnother) {
    TableWidget& t = showTable();
    t.placeMeaningPanel({500, 70});
    // The meaning text holds a CRLF line break.
    t.setMeaningPanelTexts("過去", "ブランク", "正位置", "一行目\r\n二行目");
    t.showMeaningPanel();
    EXPECT_TRUE(testing::inside(t).meaningPanel()->isVisible());
    // The texts stack without gaps. 20 + 19 = 39, 39 + 45 = 84 and 84 + 19 = 103, and the meaning
    // fills down to 310, so it is 207 high; all four are 240 wide.
    EXPECT_EQ(testing::inside(t).meaningPanelLabel()->geometry(), QRect(0, 20, 240, 19));
    EXPECT_EQ(testing::inside(t).meaningPanelCardName()->geometry(), QRect(0, 39, 240, 45));
    EXPECT_EQ(testing::inside(t).meaningPanelOrientation()->geometry(), QRect(0, 84, 240, 19));
    EXPECT_EQ(testing::inside(t).meaningPanelMeaning()->geometry(), QRect(0, 103, 240, 310 - 103));
    EXPECT_TRUE(testing::inside(t).meaningPanelMeaning()->wordWrap());
    EXPECT_EQ(testing::inside(t).meaningPanelCardName()->text(), "ブランク");
}

TEST_F(Table, ReadoutsAndTheSelectButtonAreCentredAndTheButtonReports) {
    TableWidget& t = showTable();
    const Inputs select(t, InputKind::SelectPressed);
    t.showOperationReadout("等間隔でカードを引く");
    t.showSelectionReadout("カード選択", 150);
    t.showSelectButton(300);
    // centre uses tableSize, the same size the table centres by.
    const int centre = t.tableSize().width() / 2;
    EXPECT_EQ(testing::inside(t).operationReadout()->y(), 50);
    EXPECT_EQ(testing::inside(t).operationReadout()->x(),
              centre - testing::inside(t).operationReadout()->width() / 2);
    EXPECT_EQ(testing::inside(t).selectionReadout()->y(), 150);
    EXPECT_EQ(testing::inside(t).selectCaption()->y(), 300);
    EXPECT_EQ(testing::inside(t).selectCaption()->x(),
              centre - testing::inside(t).selectCaption()->width() / 2);
    QTest::mousePress(testing::inside(t).selectCaption(), Qt::LeftButton);
    EXPECT_EQ(select.size(), 1);

    // A resize that moves the casting keeps the operation's name under the top.
    const QPoint readout = testing::inside(t).operationReadout()->pos();
    // The select button moves by both parts, 300 - 80 = 220. The operation read-out moves only
    // sideways and keeps y 50.
    t.shiftItems({-60, -80});
    EXPECT_EQ(testing::inside(t).operationReadout()->pos(), readout + QPoint(-60, 0));
    EXPECT_EQ(testing::inside(t).selectCaption()->y(), 220);
    t.hideReadouts();
    t.hideSelectButton();
    EXPECT_FALSE(testing::inside(t).operationReadout()->isVisible());
    EXPECT_FALSE(testing::inside(t).selectCaption()->isVisible());
}

// The piles lie with their range above and their end marks below, centred across the
// table; the marks and the reversal's button report presses, a pile dragged onto another
// reports the two and goes back to its place.
TEST_F(Table, PilesShowTheirCaptionsAndReportTurnsAndSwaps) {
    TableWidget& t = showTable();
    const Inputs marks(t, InputKind::PileEndMarksClicked);
    const Inputs dropped(t, InputKind::PileDropped);
    const Inputs reverse(t, InputKind::ReversePressed);
    QSignalSpy next(&t, &TableWidget::nextRequested);
    const int centre = t.tableSize().width() / 2;
    // Slots 0 and 2 both get captions, but the last argument gives end marks only to slot 0.
    for (int slot : {0, 2}) {
        t.setPileCaptions(slot, slot == 0 ? "1 ～ 10" : "11 ～ 25", "　天　　　地　");
        t.showPile(slot, DeckKind::Rune, {centre - 36, 60 + 150 * slot}, slot == 0);
    }
    const QRect upper = t.pilePlace(0);
    EXPECT_TRUE(testing::inside(t).pile(0)->isVisible());
    EXPECT_EQ(testing::inside(t).cardRangeCaption(0)->text(), "1 ～ 10");
    // The range caption lies 20 above the pile's top, and the marks lie 5 below its bottom.
    EXPECT_EQ(testing::inside(t).cardRangeCaption(0)->y(), upper.top() - 20);
    EXPECT_EQ(testing::inside(t).pileEndMarks(0)->y(), upper.bottom() + 1 + 5);
    EXPECT_EQ(testing::inside(t).pileEndMarks(0)->x(),
              centre - testing::inside(t).pileEndMarks(0)->width() / 2);
    EXPECT_FALSE(testing::inside(t).pileEndMarks(2)->isVisible()) << "marks only when asked for";

    // A press and release on the marks gives one input naming pile 0.
    QTest::mousePress(testing::inside(t).pileEndMarks(0), Qt::LeftButton);
    QTest::mouseRelease(testing::inside(t).pileEndMarks(0), Qt::LeftButton);
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].pile, 0);
    // A right press on the marks and one on a pile each ask for next, giving two.
    QTest::mousePress(testing::inside(t).pileEndMarks(0), Qt::RightButton);
    QTest::mousePress(testing::inside(t).pile(2), Qt::RightButton);
    EXPECT_EQ(next.size(), 2);

    const auto dragOnto = [&](CardSurface* pile, QPoint target) {
        QTest::mousePress(pile, Qt::LeftButton, {}, {5, 5});
        // The target is mapped from table to pile coordinates, because the events go to the pile.
        const QPoint inside = pile->mapFrom(&t, target);
        QMouseEvent move(QEvent::MouseMove, QPointF(inside), pile->mapToGlobal(QPointF(inside)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(pile, &move);
        QTest::mouseRelease(pile, Qt::LeftButton, {}, pile->mapFrom(&t, target));
    };
    dragOnto(testing::inside(t).pile(0), t.pilePlace(2).center());
    EXPECT_TRUE(dropped.isEmpty()) << "not while the piles may not be swapped";
    t.setPilesDraggable(true);
    // Once piles may be dragged, dropping pile 0 on pile 2's centre reports both pile numbers.
    dragOnto(testing::inside(t).pile(0), t.pilePlace(2).center());
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0].pile, 0);
    EXPECT_EQ(dropped[0].dropPile, 2);
    EXPECT_EQ(t.pilePlace(0), upper) << "the pile itself stays in its slot";
    dragOnto(testing::inside(t).pile(0), {10, 10});
    EXPECT_EQ(dropped.size(), 1) << "let go elsewhere, nothing is swapped";

    t.showReverseButton("　反転 1 ～ 25　", 300);
    EXPECT_EQ(testing::inside(t).reverseCaption()->text(), "　反転 1 ～ 25　");
    EXPECT_EQ(testing::inside(t).reverseCaption()->y(), 300);
    QTest::mousePress(testing::inside(t).reverseCaption(), Qt::LeftButton);
    EXPECT_EQ(reverse.size(), 1);
    // Ranges and end marks are hidden, but the piles themselves are not.
    t.hidePileCaptions();
    t.hideReverseButton();
    EXPECT_FALSE(testing::inside(t).pileEndMarks(0)->isVisible());
    EXPECT_FALSE(testing::inside(t).cardRangeCaption(2)->isVisible());
    EXPECT_TRUE(testing::inside(t).pile(0)->isVisible()) << "the piles stay, behind the cards";
    EXPECT_FALSE(testing::inside(t).reverseCaption()->isVisible());
}

} // namespace
} // namespace vellorin
