/*
 * Gives the keyboard to the table's cards, piles, end marks and buttons by filtering their events
 * and the table's. Key presses become Input signals or focus moves, and focus events move one
 * shared frame widget. Being offered means having Qt::TabFocus, and walk() keeps the visible
 * offered items in tabOrder. When the focused item is withdrawn or hidden, keepKeyboard parks
 * focus on the table. A zero-delay timer then hands focus to the first walkable item once the
 * step's changes are done. Swapping piles takes two presses, and the pile pressed first is kept in
 * `held`.
 */
#include "table/TableKeyboard.h"

#include "table/CardSurface.h"
#include "widgets/FocusFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace vellorin {

namespace {

bool plain(const QKeyEvent& key) {
    // The keypad flag is masked out, so the number pad's arrows and Enter count as plain keys.
    // Shift, Ctrl, Alt or Meta leaves the key to the item.
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool pressKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

bool walkKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
           key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End;
}

// The frame of the card or pile with the keyboard, drawn above everything on the table: a
// card of a row lies mostly under its neighbours, and the frame shows the whole of it.
class KeyboardFrame final : public QWidget {
public:
    // It is transparent to the mouse so clicks reach the card beneath it. It never takes focus,
    // and it stays hidden until an item takes the keyboard.
    explicit KeyboardFrame(QWidget* table) : QWidget(table) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawCardFocusFrame(painter, rect());
    }
};

} // namespace

TableKeyboard::TableKeyboard(QWidget& table, std::array<CardSurface*, 82> cards,
                             std::array<CardSurface*, 3> piles, std::array<QWidget*, 3> endMarks,
                             std::vector<QWidget*> buttons)
    : QObject(&table), table(table), cards(cards), piles(piles), endMarks(endMarks),
      buttons(std::move(buttons)), frame(new KeyboardFrame(&table)) {
    for (QWidget* item : tabOrder())
        item->installEventFilter(this);
    // Filtering the table too lets arrow keys pressed while the table holds the keyboard start the
    // walk.
    table.installEventFilter(this);
    // The keyboard left with the table stays there only until the user takes it elsewhere.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Once focus lands anywhere but the table, a pending handOver no longer moves it.
        if (now != &this->table)
            keptForNextItem = false;
    });
}

std::vector<QWidget*> TableKeyboard::tabOrder() const {
    // Slot 0 is skipped. Slots 1 to 81 follow in number order, then each pile with its end mark,
    // then the buttons.
    std::vector<QWidget*> order(cards.begin() + 1, cards.end());
    for (int slot = 0; slot < 3; ++slot) {
        order.push_back(piles[slot]);
        order.push_back(endMarks[slot]);
    }
    order.insert(order.end(), buttons.begin(), buttons.end());
    return order;
}

void TableKeyboard::offerCards(const std::vector<int>& cardsOffered) {
    std::vector<int> offered = cardsOffered;
    // The list is sorted so binary_search can be used; duplicates do no harm, and numbers outside
    // 1 to 81 never match.
    std::sort(offered.begin(), offered.end());
    for (int slot = 1; slot < static_cast<int>(cards.size()); ++slot) {
        const bool isOffered = std::binary_search(offered.begin(), offered.end(), slot);
        // Setting NoFocus does not take focus away from a widget that has it, so focus is first
        // moved to the table.
        if (!isOffered && cards[slot]->hasFocus())
            keepKeyboard();
        cards[slot]->setFocusPolicy(isOffered ? Qt::TabFocus : Qt::NoFocus);
    }
    handOverSoon();
}

void TableKeyboard::offerPiles(bool offeredNow) {
    pilesOffered = offeredNow;
    // A held pile is let go, and its highlight removed, before the piles stop being offered.
    if (!offeredNow)
        letGoOfThePile();
    for (CardSurface* pile : piles) {
        if (!offeredNow && pile->hasFocus())
            keepKeyboard();
        pile->setFocusPolicy(offeredNow ? Qt::TabFocus : Qt::NoFocus);
    }
    handOverSoon();
}

std::vector<QWidget*> TableKeyboard::walk() const {
    std::vector<QWidget*> items;
    for (QWidget* item : tabOrder())
        if (item->isVisibleTo(&table) && (item->focusPolicy() & Qt::TabFocus))
            items.push_back(item);
    return items;
}

int TableKeyboard::slotOfCard(const QObject* item) const {
    // A result of 0 means "not a card"; slot 0 is never searched, so it cannot be returned for a
    // found card.
    const auto found = std::find(cards.begin() + 1, cards.end(), item);
    return found == cards.end() ? 0 : static_cast<int>(found - cards.begin());
}

std::optional<int> TableKeyboard::slotOfPile(const QObject* item) const {
    const auto found = std::find(piles.begin(), piles.end(), item);
    if (found == piles.end())
        return std::nullopt;
    return static_cast<int>(found - piles.begin());
}

bool TableKeyboard::eventFilter(QObject* watched, QEvent* event) {
    // Every watched object is a widget, because the constructor installs the filter only on
    // tabOrder items and the table.
    auto* item = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        return takeKey(item, *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (item != &table && item->focusPolicy() != Qt::NoFocus && !isButton(item))
            frameAround(item);
        // A card that takes the keyboard is read as the card pointed at.
        if (const int slot = slotOfCard(item))
            emit input({InputKind::CardPointed, slot});
        break;
    case QEvent::FocusOut:
        // Any focused item losing focus hides the frame; the next FocusIn draws it again.
        frame->hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Keeps the frame over the focused item while that item moves or changes size.
        if (item->hasFocus() && item != &table)
            frameAround(item);
        break;
    case QEvent::ZOrderChange:
        // Whatever comes to the front, the frame stays above it.
        if (frame->isVisible())
            frame->raise();
        break;
    case QEvent::Hide:
        // Before the window passes the keyboard on to whatever comes next in it.
        if (item != &table && item->hasFocus())
            keepKeyboard();
        break;
    case QEvent::Show:
        if (item != &table)
            handOverSoon();
        break;
    default:
        break;
    }
    // Apart from handled keys, every event also goes on to the item itself.
    return false;
}

bool TableKeyboard::takeKey(QWidget* item, const QKeyEvent& key) {
    if (!plain(key))
        return false;
    if (walkKey(key.key()))
        return moveAlongTheWalk(item, key.key());
    // Non-walk keys pressed on the table are left to the table's own handling.
    if (item == &table)
        return false;
    if (const int slot = slotOfCard(item)) {
        if (pressKey(key)) {
            // A special card answers a click with nothing, as it does the mouse.
            if (!key.isAutoRepeat() && slot <= 78)
                emit input({InputKind::CardClick, slot});
            return true;
        }
        if (key.key() == Qt::Key_R) {
            emit input({InputKind::CardDoubleClick, slot});
            return true;
        }
        return false;
    }
    if (const std::optional<int> pile = slotOfPile(item)) {
        if (pressKey(key)) {
            if (!key.isAutoRepeat())
                pressPile(*pile);
            return true;
        }
        // Escape is consumed only while a pile is held; otherwise it falls through to the item.
        if (key.key() == Qt::Key_Escape && held) {
            letGoOfThePile();
            return true;
        }
    }
    return false;
}

// Left and Up go back, Right and Down on, Home and End to the ends; from the table itself
// the walk begins at its first item or, going back, at its last.
bool TableKeyboard::moveAlongTheWalk(QWidget* from, int key) {
    // With items A, B, C: Left from B goes to A, and Left from A stays on A (there is no wrap).
    // From the table, which is not in the list, Right goes to A and Left goes to C.
    const std::vector<QWidget*> items = walk();
    if (items.empty())
        return false;
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    const auto at = std::find(items.begin(), items.end(), from);
    QWidget* to = nullptr;
    if (key == Qt::Key_Home)
        to = items.front();
    else if (key == Qt::Key_End)
        to = items.back();
    else if (at == items.end())
        to = back ? items.back() : items.front();
    else if (back)
        to = at == items.begin() ? *at : *std::prev(at);
    else
        to = std::next(at) == items.end() ? *at : *std::next(at);
    // Staying on the same item at an end still consumes the key.
    to->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

bool TableKeyboard::isButton(const QWidget* item) const {
    return std::find(buttons.begin(), buttons.end(), item) != buttons.end() ||
           std::find(endMarks.begin(), endMarks.end(), item) != endMarks.end();
}

void TableKeyboard::frameAround(QWidget* item) {
    frame->setGeometry(item->geometry());
    frame->show();
    frame->raise();
}

void TableKeyboard::pressPile(int slot) {
    if (!pilesOffered)
        return;
    // Pressing pile 0 holds and highlights it. Pressing pile 2 next lets go and emits a drop from
    // 0 to 2. Pressing pile 0 again instead only lets go.
    if (!held) {
        held = slot;
        piles[slot]->setHighlighted(true);
        return;
    }
    const int from = *held;
    letGoOfThePile();
    if (from != slot)
        emit input({.kind = InputKind::PileDropped, .pile = from, .dropPile = slot});
}

void TableKeyboard::letGoOfThePile() {
    if (held)
        piles[*held]->setHighlighted(false);
    held.reset();
}

void TableKeyboard::keepKeyboard() {
    table.setFocus(Qt::OtherFocusReason);
    keptForNextItem = true;
    handOverSoon();
}

// After the step has shown and offered all it does at once.
void TableKeyboard::handOverSoon() {
    // Several requests within one event turn lead to a single handOver.
    if (handOverPending)
        return;
    handOverPending = true;
    // The zero delay runs handOver after the events already queued. Passing `this` as the context
    // drops the call if this object is destroyed first.
    QTimer::singleShot(0, this, &TableKeyboard::handOver);
}

void TableKeyboard::handOver() {
    handOverPending = false;
    // Hands over only when keepKeyboard parked the keyboard and nothing has taken it from the
    // table since.
    if (!keptForNextItem || QApplication::focusWidget() != &table)
        return;
    const std::vector<QWidget*> items = walk();
    // The flag is not reset here; the focusChanged handler clears it as focus leaves the table.
    // With nothing to walk, the flag stays set, and a later Show or offer tries again.
    if (!items.empty())
        items.front()->setFocus(Qt::TabFocusReason);
}

} // namespace vellorin
