/*
 * Stands in for the table view, the casting controls and the result keeper at once. Each call from
 * the engine either sets a public field or appends to a history, so tests read the outcome
 * directly. Cards and labels are indexed by card or position number in arrays of 79 whose entry 0
 * is unused, and the three special cards are indexed by SpecialCard. clear() resets what is shown,
 * but histories such as raised, moves, lowered, specialsShown and the casting button lists keep
 * growing through a whole test. Which faces load is decided by facesInFolder.
 */
#pragma once

#include "engine/CastingControls.h"
#include "engine/ResultKeeper.h"
#include "engine/TableView.h"

#include <QStringList>

#include <array>
#include <vector>

namespace vellorin::testing {

// A table without a window: it keeps what the engine shows as plain values and records
// the order in which cards were raised. Backs are 41 x 71 (71 x 41 turned), so that every
// centring drops a half pixel; a face is 30 x 50.
class FakeTable final : public TableView, public CastingControls, public ResultKeeper {
public:
    struct Card {
        // The default place until clear or showBack gives the card a back's size.
        QRect place{0, 0, 50, 80};
        bool shown = false;
        QString picture; // "back R P": rune back upright; "face R 5 N": rune 5 reversed
        QString spokenName;
        QString spokenDescription;
    };
    struct Label {
        QString text;
        QPoint centre;
        bool shown = false;
    };
    // Equality is defaulted so that tests can compare drawn lines with expected ones.
    struct Line {
        QLineF line;
        int width = 0;
        bool operator==(const Line&) const = default;
    };

    QSize size{800, 480};
    // A null rect stands for the whole table from the origin.
    QRect openArea_; // the whole table unless set
    // Entries 1..78 by card number.
    std::array<Card, 79> cards{};
    // Indexed by SpecialCard; nameCard reaches them as 79..81.
    std::array<Card, 3> specials{};
    std::array<Label, 79> labels{};
    // Also holds 79 plus the special card's index from raiseSpecialCard, all in call order.
    std::vector<int> raised; // 0 stands for the bars brought to the front
    std::vector<std::pair<int, QPoint>> moves;
    // Each drawLine appends one; clear empties it.
    std::vector<Line> lines;
    // Counts clear calls.
    int clears = 0;
    // Set by hideCardNames and never reset here.
    bool namesHidden = false;
    QString castingMessage;
    bool castingMessageShown = false;
    QString startupMessage;
    bool startupMessageShown = false;
    int background = 0; // 0: none
    QPoint meaningPanel;
    bool meaningPanelShown = false;
    // Replaced as a whole by setMeaningPanelTexts.
    QStringList meaningPanelTexts{"", "", "", ""}; // label, name, orientation, meaning
    // Indexed by MeaningBar; showMeaningBar only sets an entry true, and clear sets both false.
    std::array<bool, 2> meaningBarShown{};
    std::array<QString, 2> meaningBarCaption;
    std::array<QString, 2> meaningBarText;
    // Starts true until the engine turns the texts off.
    bool meaningBarTextsShown = true;
    // Indexed by position; hideCardNames and clear hide them all.
    std::array<Label, 79> names{};
    QString operationReadout;
    QString selectionReadout;
    QString instructions; // empty while hidden
    int selectionReadoutTop = 0;
    bool selectButtonShown = false;
    int selectButtonTop = 0;
    bool cardsDraggable = false;
    // The last list offered, replaced whole and emptied by clear.
    std::vector<int> offeredCards;
    QString reverseButton; // empty while hidden
    int reverseButtonTop = 0;
    struct Pile {
        QRect place;
        bool shown = false;
        QString range;
        QString endMarks;
        bool rangeShown = false;
        bool endMarksShown = false;
        QString spokenName;
    };
    // Indexed by slot; clear hides each pile along with its captions.
    std::array<Pile, 3> piles{};
    bool pilesDraggable = false;
    // Every lowerCard call is appended, whatever the number.
    std::vector<int> lowered;
    // Each showSpecialCard appends its card; clear hides the special cards but keeps this list.
    std::vector<SpecialCard> specialsShown;
    // Faces that "load": card numbers whose pictures exist.
    std::vector<int> facesInFolder;

    QString startCaption;
    bool startPressed = false;
    bool startSelected = false;
    int chosenCasting = 0;
    // The two lists hold slots in call order, so repeated presses appear repeatedly.
    std::vector<int> castingsPressed;
    std::vector<int> castingsRaised;
    // Records offsets only; no card or label moves.
    std::vector<QPoint> shifts;

    int shownCards() const;
    static QString backName(DeckKind kind, Placement placement);

    QSize tableSize() const override { return size; }
    QRect openArea() const override { return openArea_.isNull() ? QRect({}, size) : openArea_; }
    void clear(DeckKind backs) override;
    void showCastingMessage(const QString& text) override;
    void hideCastingMessage() override { castingMessageShown = false; }
    void showStartupMessage(const QString& text) override;
    // Implemented in FakeTable.cpp.
    QSize backSize(DeckKind kind, Placement placement) const override;
    void showBack(int card, DeckKind kind, Placement placement) override;
    bool showFace(int card, DeckKind kind, int cardNumber, QChar letter) override;
    QRect cardPlace(int card) const override;
    void moveCard(int card, QPoint topLeft) override;
    void raiseCard(int card) override;
    void showCard(int card) override;
    void hideCard(int card) override;
    void lowerCard(int card) override { lowered.push_back(card); }
    void bringBarsToFront() override { raised.push_back(0); }
    void setCardsDraggable(bool draggable) override { cardsDraggable = draggable; }
    void nameCard(int card, const QString& name, const QString& description) override;
    void offerCards(const std::vector<int>& cards) override { offeredCards = cards; }
    void showPositionLabel(int position, const QString& text, QPoint centre) override;
    void hidePositionLabels() override;
    // Hides every card name and remembers that they were hidden, in namesHidden.
    void hideCardNames() override {
        namesHidden = true;
        for (Label& name : names)
            name.shown = false;
    }
    void showCardName(int position, const QString& name, QPoint centre) override {
        names[position] = {name, centre, true};
    }
    void showOperationReadout(const QString& text) override { operationReadout = text; }
    void showSelectionReadout(const QString& text, int top) override {
        selectionReadout = text;
        selectionReadoutTop = top;
    }
    // Empties the text but keeps the last top.
    void hideSelectionReadout() override { selectionReadout = QString(); }
    void hideReadouts() override { operationReadout = selectionReadout = QString(); }
    void showInstructions(const QString& text) override { instructions = text; }
    void hideInstructions() override { instructions = QString(); }
    void showReverseButton(const QString& caption, int top) override {
        reverseButton = caption;
        reverseButtonTop = top;
    }
    void hideReverseButton() override { reverseButton = QString(); }
    void setPileCaptions(int slot, const QString& range, const QString& endMarks) override {
        piles[slot].range = range;
        piles[slot].endMarks = endMarks;
    }
    void showPile(int slot, DeckKind backs, QPoint topLeft, bool withEndMarks) override;
    QRect pilePlace(int slot) const override { return piles[slot].place; }
    // Moves the pile while keeping its size.
    void movePile(int slot, QPoint topLeft) override { piles[slot].place.moveTopLeft(topLeft); }
    void hidePileCaptions() override;
    void setPilesDraggable(bool draggable) override { pilesDraggable = draggable; }
    void namePile(int slot, const QString& name) override { piles[slot].spokenName = name; }
    void showSelectButton(int top) override {
        selectButtonShown = true;
        selectButtonTop = top;
    }
    void hideSelectButton() override { selectButtonShown = false; }
    void drawLine(const QLineF& line, int width) override { lines.push_back({line, width}); }
    void placeSpecialCard(SpecialCard card, DeckKind back, QPoint centre) override;
    bool showSpecialFace(SpecialCard card, DeckKind kind, int cardNumber, QChar letter) override;
    void copyCardPicture(int position, SpecialCard card) override;
    void showSpecialCard(SpecialCard card) override {
        specials[int(card)].shown = true;
        specialsShown.push_back(card);
    }
    void hideSpecialCard(SpecialCard card) override;
    // Numbered after the 78 cards, matching nameCard's 79..81.
    void raiseSpecialCard(SpecialCard card) override { raised.push_back(79 + int(card)); }
    void placeMeaningPanel(QPoint topLeft) override { meaningPanel = topLeft; }
    void showMeaningPanel() override { meaningPanelShown = true; }
    void hideMeaningPanel() override { meaningPanelShown = false; }
    void setMeaningPanelTexts(const QString& label, const QString& name, const QString& orientation,
                              const QString& meaning) override {
        meaningPanelTexts = {label, name, orientation, meaning};
    }
    void showMeaningBar(MeaningBar bar) override { meaningBarShown[int(bar)] = true; }
    void setMeaningBarCaption(MeaningBar bar, const QString& caption) override {
        meaningBarCaption[int(bar)] = caption;
    }
    void setMeaningBarText(MeaningBar bar, const QString& text) override {
        meaningBarText[int(bar)] = text;
    }
    void setMeaningBarTextsShown(bool shown) override { meaningBarTextsShown = shown; }
    void shiftItems(QPoint by) override { shifts.push_back(by); }
    void showBackground(int number) override { background = number; }
    void clearBackground() override { background = 0; }

    void setStartCaption(const QString& caption) override { startCaption = caption; }
    void showStartButtonPressed() override { startPressed = true; }
    void showStartButtonRaised() override { startPressed = false; }
    void showStartButtonSelected(bool selected) override { startSelected = selected; }
    void showCastingPressed(int slot) override { castingsPressed.push_back(slot); }
    void showCastingRaised(int slot) override { castingsRaised.push_back(slot); }
    void showChosenCasting(int slot) override { chosenCasting = slot; }
    void showCastingDescription() override { ++descriptionsShown; }
    // Counts showCastingDescription calls.
    int descriptionsShown = 0;

    // What the engine asked of the results: each draw's positions as recorded, the
    // pictures taken, the result list shown.
    void recordResult(const Casting& casting, const Reading& reading) override;
    // Counts the pictures without keeping them.
    void writeResultPicture(const Casting&, const Reading&) override { ++resultPictures; }
    void showResultList() override { ++resultListsShown; }
    // One entry per recordResult call.
    std::vector<std::vector<int>> recordedDraws;
    std::vector<Reading> recordedReadings;
    int resultPictures = 0;
    int resultListsShown = 0;

private:
    // Null for numbers outside 1..78.
    Card* cardAt(int card);
    // A linear search of facesInFolder.
    bool faceInFolder(int cardNumber) const;
};

} // namespace vellorin::testing
