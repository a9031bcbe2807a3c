/*
 * Drives the arranging of a casting's layout on the table. LayoutEditor keeps the layout being
 * edited in layout_, draws it through LayoutView, and turns picks, drags, arrow nudges and toolbar
 * commands into changes to it. Each change is made on layout_ first; step() then records it on the
 * undo stack as a LayoutStep holding the layouts before and after. Undo and redo go through
 * show(), which replaces layout_, redraws and emits arranged(). Input is handled only between
 * begin() and end(), and both clear the undo history.
 */
#include "layout/LayoutEditor.h"

#include "datafiles/CastingRules.h"
#include "layout/LayoutArithmetic.h"

namespace vellorin {

namespace {

// One step of arranging: the layout before and after it. Steps that move the same item by
// the arrow keys, or type into the same label, become one step.
class LayoutStep final : public QUndoCommand {
public:
    LayoutStep(LayoutEditor& editor, const QString& what, ArrangedLayout before,
               ArrangedLayout after, int mergeKey)
        : QUndoCommand(what), editor(editor), before(std::move(before)), after(std::move(after)),
          mergeKey(mergeKey) {}

    void undo() override { editor.show(before); }
    // The step is done already when it is pushed.
    void redo() override {
        if (!done) {
            done = true;
            return;
        }
        editor.show(after);
    }
    // Every mergeable step shares id 1, so the stack offers any two such steps in a row to
    // mergeWith, which compares the full keys. A negative key gives -1, which QUndoStack never
    // merges.
    int id() const override { return mergeKey < 0 ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const LayoutStep*>(other);
        if (next->mergeKey != mergeKey)
            return false;
        // The merged step keeps its first before and takes the newest after, so a single undo goes
        // back past the whole run of nudges or typing.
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

// For example, nudging card 7 gives 1 * 1000 + 1 * 100 + 7 = 1107, where Card is 1 in the enum's
// order. Positions up to 78 stay below 100, so different items never share a key.
int mergeKeyOf(LayoutItem item, int kind) {
    return kind * 1000 + static_cast<int>(item.kind) * 100 + item.position;
}

// These kinds keep a nudge and label typing on the same position apart, so the two never merge
// into one step.
constexpr int nudgeSteps = 1;
constexpr int labelTyping = 2;

bool isSpecialCard(LayoutItemKind kind) {
    return kind == LayoutItemKind::MeaningCard || kind == LayoutItemKind::Significator ||
           kind == LayoutItemKind::KeyCard;
}

constexpr LayoutItemKind specialCards[] = {LayoutItemKind::MeaningCard,
                                           LayoutItemKind::Significator, LayoutItemKind::KeyCard};

// Any kind other than Significator or KeyCard maps to MeaningCard; itemShown, the only caller,
// passes just the three special cards.
ArrangedPart partOf(LayoutItemKind special) {
    switch (special) {
    case LayoutItemKind::Significator:
        return ArrangedPart::Significator;
    case LayoutItemKind::KeyCard:
        return ArrangedPart::KeyCard;
    default:
        return ArrangedPart::MeaningCard;
    }
}

} // namespace

LayoutEditor::LayoutEditor(LayoutView& view, QObject* parent) : QObject(parent), view(view) {}

void LayoutEditor::begin(const Casting& casting, Start start) {
    // Reset captions depend on this flag, so it must be set before reset() runs below.
    runes = casting.deckKind == DeckKind::Rune;
    view.beginArranging(casting.deckKind);
    // Taken before the editor is active, so that the layout is drawn once, below.
    takeSettings(casting);
    active_ = true;
    layout_ = arrangedLayoutOf(casting);
    selected_ = {};
    selectedCard_ = selectedLabel_ = 0;
    dragged = {};
    // Each time arranging begins, only the cards part is shown.
    shownParts.fill(false);
    shownParts[static_cast<int>(ArrangedPart::Cards)] = true;
    show(layout_);
    // reset() pushes a step of its own; the undo.clear() that follows removes it, so a fresh start
    // cannot be undone back to the casting's old places.
    if (start == Start::Anew)
        reset();
    undo.clear();
}

void LayoutEditor::end() {
    // Calling end() a second time does nothing.
    if (!active_)
        return;
    active_ = false;
    dragged = {};
    view.endArranging();
    undo.clear();
}

// Copies what drawing needs from the casting. The copy happens before any drawing, and redraws at
// once only while arranging.
void LayoutEditor::takeSettings(const Casting& casting) {
    positionCount = casting.positionCount;
    labelCount = casting.labelCount;
    lines = drawnLines(casting);
    lineWidth = drawnLineWidth(casting);
    meaningDisplay = casting.meaningDisplay;
    if (active_)
        redraw();
}

void LayoutEditor::setMeaningDisplay(MeaningDisplay display) {
    // Only the meaning area depends on this setting, so only it is redrawn.
    meaningDisplay = display;
    if (active_)
        drawMeaningArea();
}

void LayoutEditor::arrangedInto(Casting& casting) const {
    putLayoutInto(layout_, casting);
}

// Undo and redo land here, as do begin() and reset(). Listeners hear arranged() even when the
// layout did not change.
void LayoutEditor::show(const ArrangedLayout& layout) {
    layout_ = layout;
    redraw();
    emit arranged();
}

void LayoutEditor::redraw() {
    // Draws every item, then calls stack for each part in ArrangedPart order.
    draw();
    for (int part = 0; part < arrangedPartCount; ++part)
        stack(static_cast<ArrangedPart>(part));
}

void LayoutEditor::setShown(ArrangedPart part, bool shown) {
    // The flag is kept even while inactive, so the choice still holds when drawing next happens.
    shownParts[static_cast<int>(part)] = shown;
    if (!active_)
        return;
    draw();
    stack(part);
}

bool LayoutEditor::itemShown(LayoutItem item) const {
    const int p = item.position;
    switch (item.kind) {
    case LayoutItemKind::Card:
        // A position past the casting's count is never shown, even though its place is kept. A
        // name is also hidden while its position is disabled.
        return shown(ArrangedPart::Cards) && p <= positionCount;
    case LayoutItemKind::Label:
        return shown(ArrangedPart::Labels) && p <= labelCount;
    case LayoutItemKind::Name:
        return shown(ArrangedPart::Names) && p <= positionCount && !layout_.position(p).disabled;
    case LayoutItemKind::MeaningPanel:
        // The panel shows only when the area is shown and the chosen meaning display has a panel.
        return shown(ArrangedPart::MeaningArea) && partsOf(meaningDisplay.area).panel;
    case LayoutItemKind::MeaningCard:
    case LayoutItemKind::Significator:
    case LayoutItemKind::KeyCard:
        return shown(partOf(item.kind));
    case LayoutItemKind::None:
        break;
    }
    return false;
}

QSize LayoutEditor::sizeOf(LayoutItem item) const {
    return view.itemSize(item);
}

QPoint LayoutEditor::topLeftOf(LayoutItem item) const {
    // The kept place is converted by the item's drawn size, so for an item of the same kind a
    // different size gives a different top left.
    return vellorin::topLeftOf(item.kind, placeOf(layout_, item), sizeOf(item));
}

void LayoutEditor::draw() {
    for (int i = 1; i <= castingPositionCount; ++i)
        drawPosition(i);
    drawSpecialCards();
    drawMeaningArea();
    drawLines();
    // Highlight and frame are set again after drawing, so they follow the current selection.
    view.showGrid(shown(ArrangedPart::Grid));
    view.highlightCard(selectedCard_);
    frameSelection();
}

void LayoutEditor::drawPosition(int i) {
    const CastingPosition& position = layout_.position(i);
    view.drawCard(i, position.placement, position.centre, itemShown({LayoutItemKind::Card, i}));
    view.drawLabel(i, position.label, position.labelCentre, itemShown({LayoutItemKind::Label, i}));
    view.drawName(i, arrangedName(layout_, i), position.nameCentre,
                  itemShown({LayoutItemKind::Name, i}));
}

void LayoutEditor::drawSpecialCards() {
    for (LayoutItemKind special : specialCards)
        view.drawSpecialCard(special, placeOf(layout_, {special}), itemShown({special}));
}

void LayoutEditor::drawMeaningArea() {
    view.drawMeaningArea(layout_.meaningPanelTopLeft, meaningDisplay,
                         shown(ArrangedPart::MeaningArea));
}

// The casting's lines between the centres of its cards as they are arranged.
void LayoutEditor::drawLines() {
    std::vector<QLineF> drawn;
    if (shown(ArrangedPart::Lines))
        for (const CastingLine& line : lines) {
            // Lines join position centres as they are now, so a moved card takes its lines along.
            const QLineF between(layout_.position(line.from).centre,
                                 layout_.position(line.to).centre);
            // A line without length would still leave a dot under a square pen end.
            if (between.p1() != between.p2())
                drawn.push_back(between);
        }
    view.drawArrangedLines(drawn, lineWidth);
}

void LayoutEditor::stack(ArrangedPart part) {
    // Raising from the last position down to 1 makes position 1 the last raised. Hidden items are
    // skipped.
    const auto raiseInOrder = [this](LayoutItemKind kind) {
        for (int i = castingPositionCount; i >= 1; --i)
            if (itemShown({kind, i}))
                view.raiseItem({kind, i});
    };
    if (!shown(part))
        return;
    switch (part) {
    case ArrangedPart::Cards:
        raiseInOrder(LayoutItemKind::Card);
        break;
    case ArrangedPart::Names:
        raiseInOrder(LayoutItemKind::Name);
        break;
    case ArrangedPart::Labels:
        raiseInOrder(LayoutItemKind::Label);
        break;
    case ArrangedPart::MeaningArea:
        view.raiseItem({LayoutItemKind::MeaningPanel});
        break;
    // The other parts have no items to restack here.
    default:
        break;
    }
}

void LayoutEditor::selectCard(int position) {
    // A position outside the casting range leaves the selection unchanged.
    if (!isCastingPosition(position))
        return;
    selectedCard_ = position;
    selected_ = {LayoutItemKind::Card, position};
    view.highlightCard(selectedCard_);
    // Raising the picked card brings it above cards that overlap it.
    view.raiseItem(selected_);
    showReadoutOf(selected_);
    emit cardSelected(position);
}

// Both signals carry 0, so listeners drop the picked card and the picked label.
void LayoutEditor::clearSelection() {
    selected_ = {};
    selectedCard_ = selectedLabel_ = 0;
    view.highlightCard(0);
    frameSelection();
    emit cardSelected(0);
    emit labelSelected(0, QString());
}

// selectedCard_ is left as it is, so the card commands still act on the last card picked while a
// label is selected.
void LayoutEditor::selectLabel(int position) {
    if (!isCastingPosition(position))
        return;
    selectedLabel_ = position;
    selected_ = {LayoutItemKind::Label, position};
    frameSelection();
    emit labelSelected(position, layout_.position(position).label);
}

// The red frame lies round the label or name picked last, while it shows.
void LayoutEditor::frameSelection() {
    const bool framed =
        selected_.kind == LayoutItemKind::Label || selected_.kind == LayoutItemKind::Name;
    view.frameItem(active_ && framed && itemShown(selected_) ? selected_ : LayoutItem{});
}

void LayoutEditor::showReadoutOf(LayoutItem item) {
    if (item.kind == LayoutItemKind::None)
        return;
    readout_ = positionReadout(topLeftOf(item));
    emit readoutChanged(readout_);
}

void LayoutEditor::step(const QString& what, const ArrangedLayout& before, int mergeKey) {
    // A change that leaves the layout as it was pushes nothing; setting a card's rule to the one
    // it has is an example.
    if (layout_ == before)
        return;
    undo.push(new LayoutStep(*this, what, before, layout_, mergeKey));
    emit arranged();
}

void LayoutEditor::setRule(OrientationRule rule) {
    if (selectedCard_ == 0)
        return;
    const ArrangedLayout before = layout_;
    // drawPosition takes no rule, so there is nothing to redraw here.
    layout_.position(selectedCard_).rule = rule;
    step(QStringLiteral("正逆"), before);
}

void LayoutEditor::setPlacement(Placement placement) {
    if (selectedCard_ == 0)
        return;
    const ArrangedLayout before = layout_;
    layout_.position(selectedCard_).placement = placement;
    drawPosition(selectedCard_);
    step(QStringLiteral("縦横"), before);
}

void LayoutEditor::toggleDisabled() {
    if (selectedCard_ == 0)
        return;
    const ArrangedLayout before = layout_;
    bool& disabled = layout_.position(selectedCard_).disabled;
    disabled = !disabled;
    // The name's visibility depends on the disabled flag, so the position is redrawn and the frame
    // rechecked.
    drawPosition(selectedCard_);
    frameSelection();
    step(QStringLiteral("無効"), before);
}

void LayoutEditor::setLabelText(const QString& text) {
    if (selectedLabel_ == 0)
        return;
    const ArrangedLayout before = layout_;
    layout_.position(selectedLabel_).label = text;
    drawPosition(selectedLabel_);
    frameSelection();
    // The key carries the label's position, so typing into one label merges into one step, and
    // moving to another label starts a new one.
    step(QStringLiteral("ラベル"), before,
         mergeKeyOf({LayoutItemKind::Label, selectedLabel_}, labelTyping));
}

void LayoutEditor::nudge(QPoint by) {
    if (selected_.kind == LayoutItemKind::None)
        return;
    const ArrangedLayout before = layout_;
    // moveItem takes a card's label and name along.
    moveItem(layout_, selected_, placeOf(layout_, selected_) + by);
    // Nudging a card moves its lines too, so everything is redrawn.
    draw();
    showReadoutOf(selected_);
    step(QStringLiteral("移動"), before, mergeKeyOf(selected_, nudgeSteps));
}

// Hidden items keep their places. A snap that changes nothing pushes no step.
void LayoutEditor::snapToGrid() {
    const ArrangedLayout before = layout_;
    const auto snap = [this](LayoutItem item) {
        // The place becomes a top left, snaps there, and is converted back at the same size, so
        // the item's corner lands on the grid.
        if (itemShown(item))
            setPlace(layout_, item,
                     placeAt(item.kind, snappedTopLeft(topLeftOf(item)), sizeOf(item)));
    };
    for (int i = 1; i <= castingPositionCount; ++i)
        for (LayoutItemKind kind :
             {LayoutItemKind::Card, LayoutItemKind::Label, LayoutItemKind::Name})
            snap({kind, i});
    for (LayoutItemKind special : specialCards)
        snap({special});
    snap({LayoutItemKind::MeaningPanel});
    draw();
    step(QStringLiteral("吸着"), before);
}

void LayoutEditor::reset() {
    const ArrangedLayout before = layout_;
    // From here on, names read with the reset caption.
    layout_.namesAsReset = true;
    for (int i = 1; i <= castingPositionCount; ++i) {
        CastingPosition& position = layout_.position(i);
        position.label = resetLabelText(i, runes);
        position.rule = OrientationRule::AsDrawn;
        position.placement = Placement::Vertical;
    }
    // The piles are made by the items' top-left corners: the items take their reset
    // captions and backs first, so that their sizes are those of the pile.
    draw();
    const auto pileAt = [this](LayoutItem item, QPoint topLeft) {
        setPlace(layout_, item, placeAt(item.kind, topLeft, sizeOf(item)));
    };
    for (int i = 1; i <= castingPositionCount; ++i) {
        pileAt({LayoutItemKind::Card, i}, resetCardTopLeft);
        pileAt({LayoutItemKind::Label, i}, resetLabelTopLeft);
        pileAt({LayoutItemKind::Name, i}, resetNameTopLeft);
    }
    pileAt({LayoutItemKind::MeaningCard}, resetMeaningCardTopLeft);
    pileAt({LayoutItemKind::Significator}, resetSignificatorTopLeft);
    pileAt({LayoutItemKind::KeyCard}, resetKeyCardTopLeft);
    // Nothing stays picked in the piles.
    selected_ = {};
    selectedCard_ = selectedLabel_ = 0;
    show(layout_);
    // The cards lie under every other item, the first of the pile on top: each card goes
    // under those lowered before it.
    for (int i = 1; i <= castingPositionCount; ++i)
        view.lowerItem({LayoutItemKind::Card, i});
    // Both signals carry 0, matching the selection cleared above.
    emit cardSelected(0);
    emit labelSelected(0, QString());
    // This is one undoable step, unless begin() clears it straight after.
    step(QStringLiteral("初期化"), before);
}

void LayoutEditor::takeInput(const ArrangingInput& input) {
    if (!active_)
        return;
    switch (input.kind) {
    case ArrangingInput::Kind::Press:
        press(input);
        break;
    case ArrangingInput::Kind::Move:
        follow(input);
        break;
    case ArrangingInput::Kind::Release:
        // The whole drag since the press becomes one step from beforeDrag. A press with no
        // movement leaves the layout unchanged, so no step is pushed.
        if (dragged.kind != LayoutItemKind::None) {
            dragged = {};
            step(QStringLiteral("移動"), beforeDrag);
        }
        break;
    case ArrangingInput::Kind::Arrow:
        nudge(input.point);
        break;
    }
}

// A card or label pressed is picked; any item pressed is taken hold of where it was pressed.
// The special cards go with any button, the other items with the left one.
void LayoutEditor::press(const ArrangingInput& input) {
    const LayoutItem item = input.item;
    // Any press on empty table or with a non-left button on a non-special item is ignored.
    if (item.kind == LayoutItemKind::None ||
        (!isSpecialCard(item.kind) && input.button != Qt::LeftButton))
        return;
    if (item.kind == LayoutItemKind::Card)
        selectCard(item.position);
    else if (item.kind == LayoutItemKind::Label)
        selectLabel(item.position);
    else {
        // Names, special cards and the meaning panel become the selection without changing
        // selectedCard_ or selectedLabel_.
        selected_ = item;
        frameSelection();
    }
    dragged = item;
    // follow() takes the pointer minus this point as the dragged item's new top left.
    grabPoint = input.point;
    // This is the layout a release records as the step's before.
    beforeDrag = layout_;
    view.raiseItem(item);
    showReadoutOf(item);
}

// The item taken hold of follows the pointer with its grab point under it; else the item
// pointed at is read out.
void LayoutEditor::follow(const ArrangingInput& input) {
    if (dragged.kind == LayoutItemKind::None || !input.held) {
        showReadoutOf(input.item);
        return;
    }
    // A moved card carries its label and name with it, because moveItem keeps all three together.
    moveItem(layout_, dragged, placeAt(dragged.kind, input.point - grabPoint, sizeOf(dragged)));
    // A card carries its label and name and is the end of lines, so its position and all lines are
    // redrawn.
    if (dragged.kind == LayoutItemKind::Card) {
        drawPosition(dragged.position);
        drawLines();
    } else if (isCastingPosition(dragged.position))
        drawPosition(dragged.position);
    else {
        // The meaning panel and the special cards belong to no position, so both are redrawn
        // whichever one moved.
        drawSpecialCards();
        drawMeaningArea();
    }
    frameSelection();
    showReadoutOf(dragged);
}

} // namespace vellorin
