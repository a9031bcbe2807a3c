#pragma once

#include "table/TableWidget.h"
#include "widgets/AnnouncingLabel.h"

#include <QFrame>

namespace vellorin::testing {

// The widgets the table keeps to itself, for tests that press, point at and look at them.
class TableInspection {
public:
    explicit TableInspection(TableWidget& table) : t(table) {}

    CardSurface* positionCard(int position) const { return t.positionCards[position]; }
    CardSurface* meaningCard() const { return t.meaningCard; }
    CardSurface* significatorCard() const { return t.significatorCard; }
    CardSurface* keyCard() const { return t.keyCard; }
    CardSurface* pile(int slot) const { return t.piles[slot]; }
    TableLabel* positionLabel(int position) const { return t.positionLabels[position]; }
    TableLabel* cardName(int position) const { return t.cardNames[position]; }
    TableLabel* startupMessage() const { return t.startupMessage; }
    TableLabel* selectionReadout() const { return t.selectionReadout; }
    TableLabel* castingMessage() const { return t.castingMessage; }
    TableLabel* operationReadout() const { return t.operationReadout; }
    TableLabel* instructionLine() const { return t.instructionLine; }
    LabelButton* pileEndMarks(int slot) const { return t.pileEndMarks[slot]; }
    TableLabel* cardRangeCaption(int slot) const { return t.cardRangeCaptions[slot]; }
    LabelButton* reverseCaption() const { return t.reverseCaption; }
    LabelButton* selectCaption() const { return t.selectCaption; }
    QWidget* upperMeaningBar() const { return t.upperMeaningBar; }
    TableLabel* upperMeaningCaption() const { return t.upperMeaningCaption; }
    TableLabel* upperMeaningText() const { return t.upperMeaningText; }
    QWidget* lowerMeaningBar() const { return t.lowerMeaningBar; }
    TableLabel* lowerMeaningCaption() const { return t.lowerMeaningCaption; }
    TableLabel* lowerMeaningText() const { return t.lowerMeaningText; }
    CardSurface* meaningPanel() const { return t.meaningPanel; }
    TableLabel* meaningPanelLabel() const { return t.meaningPanelLabel; }
    TableLabel* meaningPanelCardName() const { return t.meaningPanelCardName; }
    TableLabel* meaningPanelOrientation() const { return t.meaningPanelOrientation; }
    TableLabel* meaningPanelMeaning() const { return t.meaningPanelMeaning; }
    QWidget* selectionFrame() const { return t.selectionFrame; }
    bool gridShown() const { return t.gridShown; }
    const CardBacks& cardBacks() const { return t.cardBacks; }
    int pictureDeck() const { return t.pictureDeck; }
    // The folders of picture deck d, without the files a choice of the deck asks for.
    void usePictureFolders(int d) const { t.pictureSets = pictureSetsOfDeck(d); }

private:
    TableWidget& t;
};

inline TableInspection inside(TableWidget& table) {
    return TableInspection(table);
}

} // namespace vellorin::testing
