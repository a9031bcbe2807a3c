#pragma once

#include "engine/Input.h"

#include <QObject>

#include <array>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace vellorin {

class CardSurface;

// A reading by keyboard on the table. The cards the step offers, the piles while they may
// be swapped and the table's buttons take the keyboard with Tab or the arrow keys (Home and
// End for the first and the last), in the order of the card numbers, and show it with a
// frame. On a card Enter or Space is a click and R a double click, and a card that takes
// the keyboard is read as one pointed at. On a pile Enter or Space takes hold of it and, on
// another pile, swaps the two as a drag does; Esc, or the same key on the pile held, lets
// it go. When the item with the keyboard goes away, the table keeps the keyboard and hands
// it to the first item that comes.
class TableKeyboard final : public QObject {
    Q_OBJECT

public:
    // `cards` by slot (1..78 the positions, 79..81 the special cards); each pile is
    // followed by its end marks, and the piles by the other `buttons`.
    TableKeyboard(QWidget& table, std::array<CardSurface*, 82> cards,
                  std::array<CardSurface*, 3> piles, std::array<QWidget*, 3> endMarks,
                  std::vector<QWidget*> buttons);

    void offerCards(const std::vector<int>& cards);
    void offerPiles(bool offered);

    // The frame around the card or pile with the keyboard, which no picture of the table
    // shows.
    QWidget* keyboardFrame() const { return frame; }

    // Every item in the order Tab reaches it, offered or not.
    std::vector<QWidget*> tabOrder() const;

signals:
    void input(const Input& input);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The items that may take the keyboard now, in order.
    std::vector<QWidget*> walk() const;
    bool takeKey(QWidget* item, const QKeyEvent& key);
    // False when there is nothing to walk: the key is left to the table.
    bool moveAlongTheWalk(QWidget* from, int key);
    // The buttons draw their own frame.
    bool isButton(const QWidget* item) const;
    void frameAround(QWidget* item);
    void pressPile(int slot);
    void letGoOfThePile();
    // The item with the keyboard goes: the table keeps it for the next item.
    void keepKeyboard();
    void handOverSoon();
    void handOver();
    int slotOfCard(const QObject* item) const;
    std::optional<int> slotOfPile(const QObject* item) const;

    QWidget& table;
    std::array<CardSurface*, 82> cards;
    std::array<CardSurface*, 3> piles;
    std::array<QWidget*, 3> endMarks;
    std::vector<QWidget*> buttons;
    bool pilesOffered = false;
    std::optional<int> held;
    // The keyboard was left with the table when its item went away.
    bool keptForNextItem = false;
    bool handOverPending = false;
    QWidget* frame;
};

} // namespace vellorin
