/*
 * Lets the user arrange a casting's layout directly on the table widget. begin() fills the table
 * from a Casting, and arrangedInto() writes it back. Every edit follows the same path: take a
 * snapshot with layout(), change the widgets or the rules_, placements_ and disabled_ arrays, then
 * step(). step() pushes a LayoutStep holding both snapshots onto the QUndoStack, and undo or redo
 * hands a snapshot back to show(). The table forwards its mouse and key events to takeEvent() and
 * takeKey(), which ignore them unless begin() has run and end() has not. shownParts decides what
 * setShown() and show() make visible, and it is kept even while inactive.
 */
#include "table/LayoutEditor.h"

#include "engine/Placement.h"
#include "table/CardSurface.h"
#include "table/LayoutArithmetic.h"
#include "table/TableLabel.h"
#include "table/TableWidget.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vellorin {

namespace {

// One step of arranging: the layout before and after it. Steps that move the same item by
// the arrow keys, or type into the same label, become one step.
class LayoutStep final : public QUndoCommand {
public:
    // mergeKey is -1 for steps that never merge; otherwise it identifies the item and kind of
    // change, so that a run of pushes can fold into one step.
    LayoutStep(LayoutEditor& editor, const QString& what, ArrangedLayout before,
               ArrangedLayout after, int mergeKey)
        : QUndoCommand(what), editor(editor), before(std::move(before)), after(std::move(after)),
          mergeKey(mergeKey) {}

    // Undo and redo both go through show(), which restores the widgets as well as the edit arrays
    // and then re-applies visibility and lines.
    void undo() override { editor.show(before); }
    // The step is done already when it is pushed.
    void redo() override {
        // QUndoStack::push calls redo() at once, but the change has already been made on the table
        // by then, so the first call only records that it ran.
        if (!done) {
            done = true;
            return;
        }
        editor.show(after);
    }
    // Every mergeable step shares the id 1, so QUndoStack offers each new one to the step on top.
    // mergeWith then accepts it only when the two merge keys match.
    int id() const override { return mergeKey < 0 ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override {
        // The cast holds because only LayoutStep objects carry the id 1 on this stack.
        const auto* next = static_cast<const LayoutStep*>(other);
        if (next->mergeKey != mergeKey)
            return false;
        // The older step keeps its own before and takes the newer after, so undoing the merged
        // step goes back to where the first nudge or keystroke started.
        after = next->after;
        return true;
    }

private:
    LayoutEditor& editor;
    ArrangedLayout before;
    ArrangedLayout after;
    int mergeKey;
    bool done = false;
};

// Packs the kind of change and the item into one integer. For example, typing into label 5 gives
// labelTyping 2 × 1000 + Label (enum value 2) × 100 + 5 = 2205, while nudging card 3 gives 1000 +
// 100 + 3 = 1103. Positions stay below 100, so different items never share a key.
int mergeKeyOf(LayoutItem item, int kind) {
    return kind * 1000 + static_cast<int>(item.kind) * 100 + item.position;
}

constexpr int nudgeSteps = 1;
constexpr int labelTyping = 2;

const QString meaningCardMark = QStringLiteral("意味札");
const QString significatorMark = QStringLiteral("象徴札");
const QString keyCardMark = QStringLiteral("鍵札");

} // namespace

// The editor is parented to the table and registers itself on it, so the table can hand over
// events while arranging.
LayoutEditor::LayoutEditor(TableWidget& table) : QObject(&table), table(table) {
    table.layoutEditor = this;
}

void LayoutEditor::begin(const Casting& casting, Start start) {
    // active_ is set first so that takeSettings() applies the parts' visibility straight away.
    active_ = true;
    runes = casting.deckKind == DeckKind::Rune;
    table.clear(casting.deckKind);
    takeSettings(casting);
    ArrangedLayout stored;
    for (int i = 1; i <= castingPositionCount; ++i) {
        const CastingPosition& position = casting.position(i);
        stored.rules[i] = position.rule;
        stored.placements[i] = position.placement;
        stored.disabled[i] = position.disabled;
        stored.labelTexts[i] = position.label;
        // Name texts do not come from the casting; arrangedNameText gives one for each position.
        stored.nameTexts[i] = arrangedNameText(i);
    }
    // The edit arrays are filled before show(). show() only lays a new back where a placement
    // differs from placements_ or the card has no picture, so the backs laid in the loop below are
    // not laid twice.
    rules_ = stored.rules;
    placements_ = stored.placements;
    disabled_ = stored.disabled;
    for (int i = 1; i <= castingPositionCount; ++i) {
        const CastingPosition& position = casting.position(i);
        showCardBack(i, position.placement);
        CardSurface& card = *table.positionCards[i];
        card.setMark(QString::number(i));
        card.setHighlighted(false);
        // The casting stores centres, while the table moves widgets by their top-left corners.
        // Cards and labels convert with cardTopLeft, names and special cards with nameTopLeft, and
        // arrangedInto() uses the matching inverse for each.
        stored.cards[i] = cardTopLeft(position.centre, card.size());
        TableLabel& label = *table.positionLabels[i];
        label.setCaption(position.label);
        stored.labels[i] = cardTopLeft(position.labelCentre, label.size());
        TableLabel& name = *table.cardNames[i];
        name.setCaption(stored.nameTexts[i]);
        stored.names[i] = nameTopLeft(position.nameCentre, name.size());
    }
    const auto specialAt = [this, &casting](CardSurface* card, QPoint centre, const QString& mark) {
        // The picture is set before the card's size is used, so the top-left is worked out from
        // the size of the back that is shown.
        card->setPicture(table.cardBacks.vertical(casting.deckKind));
        card->setMark(mark);
        return nameTopLeft(centre, card->size());
    };
    stored.meaningCard = specialAt(table.meaningCard, casting.meaningCardCentre, meaningCardMark);
    stored.significator =
        specialAt(table.significatorCard, casting.significatorCentre, significatorMark);
    stored.keyCard = specialAt(table.keyCard, casting.keyCardCentre, keyCardMark);
    stored.meaningPanel = casting.meaningPanelTopLeft;
    selected_ = {};
    selectedCard_ = selectedLabel_ = 0;
    // Each session starts with only the cards shown, whatever was shown in an earlier session.
    shownParts.fill(false);
    shownParts[static_cast<int>(ArrangedPart::Cards)] = true;
    show(stored);
    // reset() pushes a step. Clearing the stack afterwards means a new casting starts clean, with
    // nothing to undo and nothing reported as arranged.
    if (start == Start::Anew)
        reset();
    undo.clear();
}

// A second call does nothing.
void LayoutEditor::end() {
    if (!active_)
        return;
    active_ = false;
    // Any drag in progress is dropped, so a late release pushes no step.
    dragged = nullptr;
    for (int i = 1; i <= castingPositionCount; ++i) {
        table.positionCards[i]->setMark(QString());
        table.positionCards[i]->setHighlighted(false);
    }
    for (CardSurface* special : {table.meaningCard, table.significatorCard, table.keyCard})
        special->setMark(QString());
    table.gridShown = false;
    table.clear(DeckKind::Rune);
    undo.clear();
}

void LayoutEditor::takeSettings(const Casting& casting) {
    positionCount = casting.positionCount;
    labelCount = casting.labelCount;
    lines = casting.lines;
    // The line width is kept at one pixel or more, whatever the casting holds.
    lineWidth = std::max(casting.lineWidth, 1);
    meaningDisplay = casting.meaningDisplay;
    // While arranging, the new counts, lines and meaning area take effect at once by re-applying
    // every part's visibility.
    if (!active_)
        return;
    for (int part = 0; part < arrangedPartCount; ++part)
        setShown(static_cast<ArrangedPart>(part), shownParts[part]);
}

// Positions and texts are read from the widgets themselves, and the edit values from the arrays.
// The result is therefore the snapshot that step() compares and undo restores.
ArrangedLayout LayoutEditor::layout() const {
    ArrangedLayout layout;
    for (int i = 1; i <= castingPositionCount; ++i) {
        layout.cards[i] = table.positionCards[i]->pos();
        layout.labels[i] = table.positionLabels[i]->pos();
        layout.names[i] = table.cardNames[i]->pos();
        layout.labelTexts[i] = table.positionLabels[i]->text();
        layout.nameTexts[i] = table.cardNames[i]->text();
    }
    layout.rules = rules_;
    layout.placements = placements_;
    layout.disabled = disabled_;
    layout.meaningPanel = table.meaningPanel->pos();
    layout.meaningCard = table.meaningCard->pos();
    layout.significator = table.significatorCard->pos();
    layout.keyCard = table.keyCard->pos();
    return layout;
}

void LayoutEditor::show(const ArrangedLayout& layout) {
    rules_ = layout.rules;
    disabled_ = layout.disabled;
    for (int i = 1; i <= castingPositionCount; ++i) {
        // Only a changed placement, or a card that shows no picture yet, gets a new back.
        // placements_ is updated only after the loop, because the loop compares against the old
        // values.
        if (layout.placements[i] != placements_[i] || table.positionCards[i]->picture().isNull())
            showCardBack(i, layout.placements[i]);
        table.positionCards[i]->move(layout.cards[i]);
        TableLabel& label = *table.positionLabels[i];
        // Only texts that differ are captioned again.
        if (label.text() != layout.labelTexts[i])
            label.setCaption(layout.labelTexts[i]);
        label.move(layout.labels[i]);
        TableLabel& name = *table.cardNames[i];
        if (name.text() != layout.nameTexts[i])
            name.setCaption(layout.nameTexts[i]);
        name.move(layout.names[i]);
    }
    placements_ = layout.placements;
    table.meaningPanel->move(layout.meaningPanel);
    table.meaningCard->move(layout.meaningCard);
    table.significatorCard->move(layout.significator);
    table.keyCard->move(layout.keyCard);
    // Re-applying every part makes the names follow restored disabled states, and it redraws the
    // lines between the restored card positions.
    for (int part = 0; part < arrangedPartCount; ++part)
        setShown(static_cast<ArrangedPart>(part), shownParts[part]);
    highlightSelectedCard();
    frameSelection();
    emit arranged();
}

void LayoutEditor::arrangedInto(Casting& casting) const {
    for (int i = 1; i <= castingPositionCount; ++i) {
        CastingPosition& position = casting.position(i);
        const CardSurface& card = *table.positionCards[i];
        const TableLabel& label = *table.positionLabels[i];
        const TableLabel& name = *table.cardNames[i];
        // Converts the widgets' top-left corners back to centres, using the same helpers that
        // begin() used in the other direction.
        position.centre = cardCentre(card.pos(), card.size());
        position.placement = placements_[i];
        position.rule = rules_[i];
        position.disabled = disabled_[i];
        position.label = label.text();
        position.labelCentre = cardCentre(label.pos(), label.size());
        position.nameCentre = nameCentre(name.pos(), name.size());
    }
    const auto centreOf = [](const CardSurface* card) {
        return nameCentre(card->pos(), card->size());
    };
    casting.meaningCardCentre = centreOf(table.meaningCard);
    casting.significatorCentre = centreOf(table.significatorCard);
    casting.keyCardCentre = centreOf(table.keyCard);
    casting.meaningPanelTopLeft = table.meaningPanel->pos();
}

void LayoutEditor::showCardBack(int position, Placement placement) {
    CardSurface& card = *table.positionCards[position];
    const QPoint centre = cardCentre(card.pos(), card.size());
    // Swapping the picture can change the card's size, so the card is moved afterwards to keep its
    // centre where it was.
    card.setPicture(placement == Placement::Horizontal ? table.cardBacks.horizontal(DeckKind::Rune)
                                                       : table.cardBacks.vertical(DeckKind::Rune));
    card.move(cardTopLeft(centre, card.size()));
}

void LayoutEditor::setShown(ArrangedPart part, bool shown) {
    // The choice is stored even while inactive, and begin(), show() and takeSettings() apply it
    // later.
    shownParts[static_cast<int>(part)] = shown;
    if (!active_)
        return;
    switch (part) {
    case ArrangedPart::Cards:
        // The first card lies on top of the others.
        for (int i = castingPositionCount; i >= 1; --i) {
            CardSurface& card = *table.positionCards[i];
            // Positions beyond positionCount stay hidden even when cards are shown.
            card.setVisible(shown && i <= positionCount);
            if (shown && i <= positionCount)
                card.raise();
        }
        break;
    case ArrangedPart::Names:
        for (int i = castingPositionCount; i >= 1; --i) {
            TableLabel& name = *table.cardNames[i];
            // Names are hidden for disabled positions as well as for those beyond positionCount.
            name.setVisible(shown && i <= positionCount && !disabled_[i]);
            if (name.isVisible())
                name.raise();
        }
        // The selection frame follows: it hides when the framed name or label has just been
        // hidden.
        frameSelection();
        break;
    case ArrangedPart::Labels:
        for (int i = castingPositionCount; i >= 1; --i) {
            TableLabel& label = *table.positionLabels[i];
            label.setVisible(shown && i <= labelCount);
            if (label.isVisible())
                label.raise();
        }
        frameSelection();
        break;
    case ArrangedPart::MeaningArea: {
        const MeaningArea area = meaningDisplay.area;
        // Only the widgets of the casting's meaning area show, and both bars show for BothBars.
        table.meaningPanel->setVisible(shown && area == MeaningArea::Panel);
        table.upperMeaningBar->setVisible(
            shown && (area == MeaningArea::UpperBar || area == MeaningArea::BothBars));
        table.lowerMeaningBar->setVisible(
            shown && (area == MeaningArea::LowerBar || area == MeaningArea::BothBars));
        if (shown)
            table.meaningPanel->raise();
        break;
    }
    case ArrangedPart::MeaningCard:
        table.meaningCard->setVisible(shown);
        break;
    case ArrangedPart::Significator:
        table.significatorCard->setVisible(shown);
        break;
    case ArrangedPart::KeyCard:
        table.keyCard->setVisible(shown);
        break;
    case ArrangedPart::Lines:
        // showLines() reads the stored choice itself, so hiding the part clears the drawn lines.
        showLines();
        break;
    case ArrangedPart::Grid:
        table.gridShown = shown;
        table.update();
        break;
    }
}

// The casting's lines between the centres of the cards as they lie now.
void LayoutEditor::showLines() {
    // The table's lines are always rebuilt from scratch, so a hidden part leaves none behind.
    table.lines.clear();
    if (shown(ArrangedPart::Lines))
        for (const CastingLine& line : lines) {
            const auto isCard = [](int p) { return p >= 1 && p <= castingPositionCount; };
            // Lines that are switched off, or that name a position outside 1 to
            // castingPositionCount, are skipped.
            if (!line.enabled || !isCard(line.from) || !isCard(line.to))
                continue;
            const QRect from = table.positionCards[line.from]->geometry();
            const QRect to = table.positionCards[line.to]->geometry();
            const QLineF drawn(cardCentre(from.topLeft(), from.size()),
                               cardCentre(to.topLeft(), to.size()));
            // A line whose two cards share a centre would have no length, for example two cards
            // both at the reset place, so it is not drawn.
            if (drawn.p1() != drawn.p2())
                table.drawLine(drawn, lineWidth);
        }
    table.update();
}

void LayoutEditor::selectCard(int position) {
    // Out-of-range positions are ignored.
    if (position < 1 || position > castingPositionCount)
        return;
    selectedCard_ = position;
    selected_ = {LayoutItemKind::Card, position};
    highlightSelectedCard();
    // The picked card is brought to the front, and its place is read out for the toolbar.
    table.positionCards[position]->raise();
    showReadoutOf(table.positionCards[position]);
    emit cardSelected(position);
}

void LayoutEditor::clearSelection() {
    selected_ = {};
    selectedCard_ = selectedLabel_ = 0;
    highlightSelectedCard();
    frameSelection();
    // Both signals report 0 so the card and label editors empty.
    emit cardSelected(0);
    emit labelSelected(0, QString());
}

void LayoutEditor::selectLabel(int position) {
    if (position < 1 || position > castingPositionCount)
        return;
    selectedLabel_ = position;
    selected_ = {LayoutItemKind::Label, position};
    frameSelection();
    emit labelSelected(position, table.positionLabels[position]->text());
}

void LayoutEditor::highlightSelectedCard() {
    for (int i = 1; i <= castingPositionCount; ++i)
        table.positionCards[i]->setHighlighted(active_ && i == selectedCard_);
}

// The red frame lies round the label or name picked last, while it shows.
void LayoutEditor::frameSelection() {
    QWidget* framed = nullptr;
    // Only labels and names get the frame; a selected card shows through its highlight instead.
    if (selected_.kind == LayoutItemKind::Label || selected_.kind == LayoutItemKind::Name)
        framed = widgetOf(selected_);
    if (!active_ || !framed || !framed->isVisible()) {
        table.selectionFrame->hide();
        return;
    }
    table.selectionFrame->setGeometry(framed->geometry());
    table.selectionFrame->show();
    table.selectionFrame->raise();
}

void LayoutEditor::showReadoutOf(const QWidget* widget) {
    // A text inside the meaning panel reports the panel's place, because the panel moves as a
    // whole.
    const QWidget* item =
        widget && widget->parentWidget() == table.meaningPanel ? table.meaningPanel : widget;
    if (!item)
        return;
    readout_ = positionReadout(item->pos());
    emit readoutChanged(readout_);
}

QWidget* LayoutEditor::widgetOf(LayoutItem item) const {
    // The position is used as an index without a check; callers pass one taken from itemOf() or
    // from the selection.
    const int p = item.position;
    switch (item.kind) {
    case LayoutItemKind::Card:
        return table.positionCards[p];
    case LayoutItemKind::Label:
        return table.positionLabels[p];
    case LayoutItemKind::Name:
        return table.cardNames[p];
    case LayoutItemKind::MeaningPanel:
        return table.meaningPanel;
    case LayoutItemKind::MeaningCard:
        return table.meaningCard;
    case LayoutItemKind::Significator:
        return table.significatorCard;
    case LayoutItemKind::KeyCard:
        return table.keyCard;
    case LayoutItemKind::None:
        break;
    }
    return nullptr;
}

LayoutItem LayoutEditor::itemOf(const QWidget* widget) const {
    for (int i = 1; i <= castingPositionCount; ++i) {
        if (widget == table.positionCards[i])
            return {LayoutItemKind::Card, i};
        if (widget == table.positionLabels[i])
            return {LayoutItemKind::Label, i};
        if (widget == table.cardNames[i])
            return {LayoutItemKind::Name, i};
    }
    // Any child of the meaning panel counts as the panel, so clicking its texts drags the whole
    // panel.
    if (widget == table.meaningPanel || (widget && widget->parentWidget() == table.meaningPanel))
        return {LayoutItemKind::MeaningPanel, 0};
    if (widget == table.meaningCard)
        return {LayoutItemKind::MeaningCard, 0};
    if (widget == table.significatorCard)
        return {LayoutItemKind::Significator, 0};
    if (widget == table.keyCard)
        return {LayoutItemKind::KeyCard, 0};
    return {};
}

void LayoutEditor::step(const QString& what, const ArrangedLayout& before, int mergeKey) {
    ArrangedLayout after = layout();
    // Nothing is pushed when nothing changed, for example after a click on an item that was not
    // moved.
    if (after == before)
        return;
    undo.push(new LayoutStep(*this, what, before, std::move(after), mergeKey));
    showLines();
    emit arranged();
}

void LayoutEditor::setRule(OrientationRule rule) {
    if (selectedCard_ == 0)
        return;
    // Each setter snapshots the layout before it changes anything, so step() can compare the two
    // and the step can undo to the earlier state.
    const ArrangedLayout before = layout();
    rules_[selectedCard_] = rule;
    step(QStringLiteral("正逆"), before);
}

void LayoutEditor::setPlacement(Placement placement) {
    if (selectedCard_ == 0)
        return;
    const ArrangedLayout before = layout();
    // The back is laid before placements_ changes, so the snapshot that step() takes afterwards
    // holds the new placement.
    showCardBack(selectedCard_, placement);
    placements_[selectedCard_] = placement;
    step(QStringLiteral("縦横"), before);
}

void LayoutEditor::toggleDisabled() {
    if (selectedCard_ == 0)
        return;
    const ArrangedLayout before = layout();
    disabled_[selectedCard_] = !disabled_[selectedCard_];
    step(QStringLiteral("無効"), before);
    // The step's snapshot already holds the new disabled state. Re-applying the names part shows
    // or hides that position's name at once.
    setShown(ArrangedPart::Names, shown(ArrangedPart::Names));
}

void LayoutEditor::setLabelText(const QString& text) {
    if (selectedLabel_ == 0)
        return;
    const ArrangedLayout before = layout();
    table.positionLabels[selectedLabel_]->setCaption(text);
    // A new caption can resize the label, so the frame is fitted again before the step.
    frameSelection();
    // Consecutive typing into the same label merges into one step; switching to another label
    // starts a new step.
    step(QStringLiteral("ラベル"), before,
         mergeKeyOf({LayoutItemKind::Label, selectedLabel_}, labelTyping));
}

void LayoutEditor::moveItem(LayoutItem item, QPoint topLeft) {
    if (QWidget* widget = widgetOf(item)) {
        widget->move(topLeft);
        if (item == selected_)
            frameSelection();
    }
}

void LayoutEditor::nudge(QPoint by) {
    QWidget* widget = widgetOf(selected_);
    if (!widget)
        return;
    const ArrangedLayout before = layout();
    moveItem(selected_, widget->pos() + by);
    showReadoutOf(widget);
    // Consecutive arrow-key moves of the same item merge into one step. Moving another item, or
    // making any other step between them, starts a new one.
    step(QStringLiteral("移動"), before, mergeKeyOf(selected_, nudgeSteps));
}

void LayoutEditor::snapToGrid() {
    const ArrangedLayout before = layout();
    const auto snap = [](QWidget* item) {
        // Hidden items are left where they are.
        if (item->isVisible())
            item->move(snappedTopLeft(item->pos()));
    };
    for (int i = 1; i <= castingPositionCount; ++i) {
        snap(table.positionCards[i]);
        snap(table.positionLabels[i]);
        snap(table.cardNames[i]);
    }
    for (QWidget* item : std::initializer_list<QWidget*>{table.meaningCard, table.significatorCard,
                                                         table.keyCard, table.meaningPanel})
        snap(item);
    frameSelection();
    step(QStringLiteral("吸着"), before);
}

void LayoutEditor::reset() {
    const ArrangedLayout before = layout();
    // The copy keeps the disabled states and the meaning panel's place; everything else is
    // overwritten with the reset values.
    ArrangedLayout reset = before;
    for (int i = 1; i <= castingPositionCount; ++i) {
        reset.labelTexts[i] = resetLabelText(i, runes);
        reset.nameTexts[i] = resetNameText(i);
        reset.rules[i] = OrientationRule::AsDrawn;
        reset.placements[i] = Placement::Vertical;
        reset.cards[i] = resetCardTopLeft;
        reset.labels[i] = resetLabelTopLeft;
        reset.names[i] = resetNameTopLeft;
    }
    reset.meaningCard = resetMeaningCardTopLeft;
    reset.significator = resetSignificatorTopLeft;
    reset.keyCard = resetKeyCardTopLeft;
    // The label selection is cleared here, because every label text is about to be replaced. The
    // selected card stays selected.
    selected_ = {};
    selectedLabel_ = 0;
    show(reset);
    // The cards lie under every other item, the first of each pile on top.
    for (int i = castingPositionCount; i >= 1; --i)
        table.positionCards[i]->lower();
    // The label editor empties to match the cleared label selection.
    emit labelSelected(0, QString());
    step(QStringLiteral("初期化"), before);
}

bool LayoutEditor::takeEvent(QWidget* widget, QEvent* event) {
    if (!active_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = *static_cast<QMouseEvent*>(event);
        const LayoutItem item = itemOf(widget);
        const bool special = item.kind == LayoutItemKind::MeaningCard ||
                             item.kind == LayoutItemKind::Significator ||
                             item.kind == LayoutItemKind::KeyCard;
        // A press on anything that is not an item is swallowed. Positions, labels, names and the
        // panel react only to the left button, while the special cards take any button.
        if (item.kind == LayoutItemKind::None || (!special && press.button() != Qt::LeftButton))
            return true;
        if (item.kind == LayoutItemKind::Card)
            selectCard(item.position);
        else if (item.kind == LayoutItemKind::Label)
            selectLabel(item.position);
        else {
            selected_ = item;
            frameSelection();
        }
        QWidget* moved = widgetOf(item);
        dragged = moved;
        // The grab point is kept in the moved widget's own coordinates, since the press may land
        // on a child of the meaning panel.
        grabPoint = widget->mapTo(moved, press.position().toPoint());
        // The snapshot taken at the press is what the release compares against, so a whole drag
        // becomes a single step.
        beforeDrag = layout();
        moved->raise();
        table.setFocus();
        showReadoutOf(moved);
        return true;
    }
    case QEvent::MouseMove: {
        const auto& move = *static_cast<QMouseEvent*>(event);
        if (dragged && move.buttons() != Qt::NoButton) {
            // The pointer is mapped into table coordinates and the grab offset is subtracted, so
            // the point taken hold of stays under the pointer.
            dragged->move(widget->mapTo(&table, move.position().toPoint()) - grabPoint);
            if (itemOf(dragged) == selected_)
                frameSelection();
            showReadoutOf(dragged);
        } else
            showReadoutOf(widget);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (dragged) {
            dragged = nullptr;
            // The drag ends on release; if the item never moved, step() pushes nothing.
            step(QStringLiteral("移動"), beforeDrag);
        }
        return true;
    case QEvent::MouseButtonDblClick:
        // Double clicks are taken and do nothing, so the table does not act on them while
        // arranging.
        return true;
    default:
        return false;
    }
}

bool LayoutEditor::takeKey(QKeyEvent* event) {
    if (!active_)
        return false;
    switch (event->key()) {
    // Each arrow key moves the selected item by one pixel. Every other key is left to the table.
    case Qt::Key_Left:
        nudge({-1, 0});
        return true;
    case Qt::Key_Right:
        nudge({1, 0});
        return true;
    case Qt::Key_Up:
        nudge({0, -1});
        return true;
    case Qt::Key_Down:
        nudge({0, 1});
        return true;
    default:
        return false;
    }
}

} // namespace vellorin
