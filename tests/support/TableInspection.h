/*
 * Gives tests pointers to the widgets a TableWidget keeps in its private parts: position cards and
 * labels, piles and captions, texts, the meaning bars and panel, and the arranged layout. Each
 * accessor reads the table's members at the moment it is called, through one kept reference, and
 * caches nothing. The inside() helper builds an inspection in one expression, so tests read as
 * inside(table).cardName(3).
 */
#pragma once

#include "table/MeaningBarsAndPanel.h"
#include "table/PileRow.h"
#include "table/TableLayoutView.h"
#include "table/TableTexts.h"
#include "table/TableWidget.h"
#include "widgets/AnnouncingLabel.h"

#include <QFrame>

namespace vellorin::testing {

// The widgets the table and its parts keep to themselves, for tests that press, point at
// and look at them.
class TableInspection {
public:
    // Only a reference is stored, so building and copying an inspection costs nothing.
    explicit TableInspection(TableWidget& table) : t(table) {}

    // The position index goes straight into the table's positions with no range check here, so the
    // caller keeps it valid.
    CardSurface* positionCard(int position) const { return t.cards.positions[position]; }
    CardSurface* meaningCard() const { return t.cards.meaningCard; }
    CardSurface* significatorCard() const { return t.cards.significatorCard; }
    CardSurface* keyCard() const { return t.cards.keyCard; }
    // The slot is resolved by the pile row's own lookup, unlike the end marks and captions below,
    // which index its arrays directly.
    CardSurface* pile(int slot) const { return piles().pile(slot); }
    TableLabel* positionLabel(int position) const { return t.cards.labels[position]; }
    TableLabel* cardName(int position) const { return t.cards.names[position]; }
    TableLabel* startupMessage() const { return texts().startupMessage; }
    // Unlike the startup message, which is a field, these readouts come from calls on the texts
    // part.
    TableLabel* selectionReadout() const { return texts().selectionReadout(); }
    TableLabel* castingMessage() const { return texts().castingMessage(); }
    TableLabel* operationReadout() const { return texts().operationReadout(); }
    TableLabel* instructionLine() const { return texts().instructionLine(); }
    LabelButton* pileEndMarks(int slot) const { return piles().pileEndMarks[slot]; }
    TableLabel* cardRangeCaption(int slot) const { return piles().cardRangeCaptions[slot]; }
    LabelButton* reverseCaption() const { return piles().reverseCaption; }
    LabelButton* selectCaption() const { return piles().selectCaption; }
    QWidget* upperMeaningBar() const { return meanings().upperBar; }
    TableLabel* upperMeaningCaption() const { return meanings().upperCaption; }
    TableLabel* upperMeaningText() const { return meanings().upperText; }
    QWidget* lowerMeaningBar() const { return meanings().lowerBar; }
    TableLabel* lowerMeaningCaption() const { return meanings().lowerCaption; }
    TableLabel* lowerMeaningText() const { return meanings().lowerText; }
    // The panel is also fetched through a call, while the labels around it are plain fields.
    CardSurface* meaningPanel() const { return meanings().panel(); }
    TableLabel* meaningPanelLabel() const { return meanings().panelLabel; }
    TableLabel* meaningPanelCardName() const { return meanings().panelCardName; }
    TableLabel* meaningPanelOrientation() const { return meanings().panelOrientation; }
    TableLabel* meaningPanelMeaning() const { return meanings().panelMeaning; }
    QWidget* selectionFrame() const { return layoutView().selectionFrame; }
    bool gridShown() const { return layoutView().gridShown(); }
    // Returned as a const reference to the table's own backs, so it reflects later changes to
    // them.
    const CardBacks& cardBacks() const { return t.cardBacks; }
    int pictureDeck() const { return t.pictureDeck; }
    // The folders of picture deck d, without the files a choice of the deck asks for.
    void usePictureFolders(int d) const { t.pictureSets = pictureSetsOfDeck(d); }

private:
    // Each private getter dereferences one of the table's part pointers with no null check, so
    // every accessor that uses it requires that part to exist.
    const MeaningBarsAndPanel& meanings() const { return *t.meanings; }
    const PileRow& piles() const { return *t.pileRow; }
    const TableTexts& texts() const { return *t.texts; }
    const TableLayoutView& layoutView() const { return *t.arrangedLayout; }

    // Borrowed, not owned: the table must outlive every inspection made of it.
    TableWidget& t;
};

inline TableInspection inside(TableWidget& table) {
    return TableInspection(table);
}

} // namespace vellorin::testing
