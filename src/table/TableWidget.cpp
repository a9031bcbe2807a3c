#include "table/TableWidget.h"

#include "datafiles/ColourNumber.h"
#include "datafiles/SettingsRecord.h"
#include "datafiles/TableMeasures.h"
#include "layout/LayoutArithmetic.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "table/CardSurface.h"
#include "table/TableKeyboard.h"
#include "widgets/AnnouncingLabel.h"
#include "widgets/Bevel.h"
#include "widgets/BevelPainting.h"
#include "widgets/LabelButton.h"
#include "widgets/SlotFonts.h"
#include "widgets/TableLabel.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace vellorin {

namespace {

constexpr QSize meaningPanelSize(240, 310);
// The title stands on a plate of its own, so that it reads on any table colour and
// background picture the settings give.
constexpr QColor startupMessageColour(0xFA, 0xF4, 0xD6);
constexpr QColor startupMessagePlate(0x08, 0x2C, 0x18);

QFont tableFont(int pointSize) {
    return QFont(QStringLiteral("ＭＳ Ｐ明朝"), pointSize);
}

void setBackColour(QWidget& widget, const QString& colourNumber) {
    if (const auto colour = colourFromNumberText(colourNumber)) {
        QPalette colours = widget.palette();
        colours.setColor(QPalette::Window, *colour);
        widget.setPalette(colours);
        widget.setAutoFillBackground(true);
    }
}

void setTextColour(QWidget& widget, const QColor& colour) {
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, colour);
    widget.setPalette(colours);
}

void setTextColour(QWidget& widget, const QString& colourNumber) {
    if (const auto colour = colourFromNumberText(colourNumber))
        setTextColour(widget, *colour);
}

} // namespace

TableWidget::TableWidget(const SettingsRecord& settings, QWidget* parent)
    : QWidget(parent), settings(settings) {
    setFont(tableFont(9));
    setMouseTracking(true);
    // A click gives the table the keys: arranging a layout moves items with the arrows.
    setFocusPolicy(Qt::ClickFocus);
    createMeaningBarsAndPanel();
    createCards();
    createTexts();
    connectInput();
    nameTableParts();
    connectKeyboard();
}

TableWidget::~TableWidget() = default;

void TableWidget::createCards() {
    for (int i = 1; i <= 78; ++i) {
        positionCards[i] = new CardSurface(this);
        positionCards[i]->setPicture(cardBacks.vertical(DeckKind::Tarot));
    }
    meaningCard = new CardSurface(this);
    significatorCard = new CardSurface(this);
    keyCard = new CardSurface(this);
    for (CardSurface* special : {meaningCard, significatorCard, keyCard})
        special->setPicture(cardBacks.vertical(DeckKind::Tarot));
    for (CardSurface*& pile : piles) {
        pile = new CardSurface(this);
        pile->setPicture(cardBacks.horizontal(DeckKind::Tarot));
    }
}

void TableWidget::createTexts() {
    for (int i = 1; i <= 78; ++i) {
        positionLabels[i] = new TableLabel(this);
        cardNames[i] = new TableLabel(this);
    }
    startupMessage = new TableLabel(this);
    startupMessage->setFont(tableFont(24));
    startupMessage->setContentsMargins(12, 6, 12, 6);
    startupMessage->setAutoFillBackground(true);
    selectionReadout = new TableLabel(this);
    castingMessage = new TableLabel(this);
    operationReadout = new TableLabel(this);
    instructionLine = new AnnouncingLabel(this);
    instructionLine->hide();
    for (auto& mark : pileEndMarks) {
        mark = new LabelButton(QStringLiteral("　天　　　地　"), this);
        mark->hide();
    }
    for (auto& caption : cardRangeCaptions)
        caption = new TableLabel(this);
    reverseCaption = new LabelButton(QStringLiteral("　リバース　"), this);
    selectCaption = new LabelButton(QStringLiteral("　選択　"), this);
    reverseCaption->hide();
    selectCaption->hide();
    selectionFrame = new QFrame(this);
    selectionFrame->setFrameShape(QFrame::Box);
    selectionFrame->setStyleSheet(QStringLiteral("color: red"));
    selectionFrame->hide();
}

void TableWidget::createMeaningBarsAndPanel() {
    upperMeaningBar = new QWidget(this);
    lowerMeaningBar = new QWidget(this);
    for (QWidget* bar : {upperMeaningBar, lowerMeaningBar}) {
        bar->setAutoFillBackground(true);
        bar->setPalette(QPalette(Qt::yellow));
        bar->hide();
    }
    upperMeaningCaption = new TableLabel(upperMeaningBar);
    upperMeaningCaption->setCaption(QStringLiteral("正位置"));
    lowerMeaningCaption = new TableLabel(lowerMeaningBar);
    lowerMeaningCaption->setCaption(QStringLiteral("逆位置"));
    upperMeaningText = new AnnouncingLabel(upperMeaningBar);
    lowerMeaningText = new AnnouncingLabel(lowerMeaningBar);
    layOutMeaningBars();
    for (TableLabel* text : std::initializer_list<TableLabel*>{
             upperMeaningCaption, lowerMeaningCaption, upperMeaningText, lowerMeaningText})
        text->show();
    meaningPanel = new CardSurface(this);
    meaningPanel->setNaturalSize(meaningPanelSize);
    meaningPanelLabel = new TableLabel(meaningPanel);
    meaningPanelCardName = new TableLabel(meaningPanel);
    meaningPanelOrientation = new TableLabel(meaningPanel);
    meaningPanelMeaning = new TableLabel(meaningPanel);
    for (TableLabel* text :
         {meaningPanelLabel, meaningPanelCardName, meaningPanelOrientation, meaningPanelMeaning}) {
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        text->show();
    }
}

// Cards, special cards, the meaning panel and bars and the operation read-out are watched
// for the pointer: it shows meanings, drags what may be dragged and feeds the mouse shuffle.
void TableWidget::watchPointer(QWidget* widget) {
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
}

void TableWidget::connectInput() {
    for (int i = 1; i <= 78; ++i) {
        watchPointer(positionCards[i]);
        // Labels and names are dragged as their cards are, while open cards may be moved.
        watchPointer(positionLabels[i]);
        watchPointer(cardNames[i]);
        connect(positionCards[i], &CardSurface::pressed, this,
                [this, i](Qt::MouseButton button, QPoint) {
                    if (button == Qt::LeftButton)
                        emit userInput({InputKind::CardClick, i});
                });
    }
    for (QWidget* watched : std::initializer_list<QWidget*>{
             meaningCard, significatorCard, keyCard, meaningPanel, meaningPanelLabel,
             meaningPanelCardName, meaningPanelOrientation, meaningPanelMeaning, upperMeaningBar,
             lowerMeaningBar, operationReadout})
        watchPointer(watched);
    connect(selectCaption, &LabelButton::pressed, this, [this](Qt::MouseButton button) {
        if (button != Qt::LeftButton)
            return;
        drawBevel(BevelPlace::Table, this, selectCaption, BevelLook::Pressed);
        emit userInput({InputKind::SelectPressed});
    });
    connect(selectCaption, &LabelButton::released, this,
            [this] { drawBevel(BevelPlace::Table, this, selectCaption, BevelLook::Raised); });
    connectPileInput();
    const auto onRightClick = [this](TableLabel* label, void (TableWidget::*request)()) {
        connect(label, &TableLabel::pressed, this, [this, request](Qt::MouseButton button, QPoint) {
            if (button == Qt::RightButton)
                emit(this->*request)();
        });
    };
    for (int i = 1; i <= 78; ++i) {
        onRightClick(positionLabels[i], &TableWidget::advanceRequested);
        onRightClick(cardNames[i], &TableWidget::advanceRequested);
    }
    onRightClick(castingMessage, &TableWidget::advanceRequested);
    for (TableLabel* readout : std::initializer_list<TableLabel*>{
             selectionReadout, operationReadout, instructionLine, cardRangeCaptions[0],
             cardRangeCaptions[1], cardRangeCaptions[2]})
        onRightClick(readout, &TableWidget::nextRequested);
}

void TableWidget::connectKeyboard() {
    std::array<CardSurface*, 82> cards{};
    std::copy(positionCards.begin() + 1, positionCards.end(), cards.begin() + 1);
    cards[79] = meaningCard;
    cards[80] = significatorCard;
    cards[81] = keyCard;
    keyboard =
        new TableKeyboard(*this, cards, piles, {pileEndMarks[0], pileEndMarks[1], pileEndMarks[2]},
                          {selectCaption, reverseCaption});
    connect(keyboard, &TableKeyboard::input, this, [this](const Input& input) {
        if (!arranging)
            emit userInput(input);
    });
}

std::vector<QWidget*> TableWidget::keyboardOrder() const {
    return keyboard->tabOrder();
}

void TableWidget::applyFonts() {
    for (int i = 1; i <= 78; ++i) {
        applyTableFont(positionLabels[i], FontSlot::PositionLabel);
        applyTableFont(cardNames[i], FontSlot::CardName);
    }
    applyTableFont(castingMessage, FontSlot::CastingMessage);
    for (QWidget* readout : std::initializer_list<QWidget*>{
             operationReadout, selectionReadout, reverseCaption, selectCaption,
             cardRangeCaptions[0], cardRangeCaptions[1], cardRangeCaptions[2], pileEndMarks[0],
             pileEndMarks[1], pileEndMarks[2]})
        applyTableFont(readout, FontSlot::OperationReadout);
    applyTableFont(instructionLine, FontSlot::OperationHelp);
    applyTableFont(upperMeaningCaption, FontSlot::UpperMeaningBar);
    applyTableFont(lowerMeaningCaption, FontSlot::LowerMeaningBar);
    for (TableLabel* panelText :
         {meaningPanelLabel, meaningPanelCardName, meaningPanelOrientation, meaningPanelMeaning})
        applyTableFont(panelText, FontSlot::MeaningPanel);
    applyTableFont(startupMessage, FontSlot::StartupMessage);
    // The meaning texts of the bars take the common font, not their captions'.
    applyTableFont(upperMeaningText, FontSlot::Common);
    applyTableFont(lowerMeaningText, FontSlot::Common);
    fontsZoom = zoom.factor;
}

void TableWidget::applyColours() {
    const SettingsRecord& s = settings;
    setBackColour(*this, s.tableBackColour);
    const LabelLook labels{s.labelTextColour, s.labelBackColour, s.labelBackStyle};
    const LabelLook names{s.cardNameTextColour, s.cardNameBackColour, s.cardNameBackStyle};
    for (int i = 1; i <= 78; ++i) {
        positionLabels[i]->setLook(labels);
        cardNames[i]->setLook(names);
    }
    castingMessage->setLook({s.messageTextColour, s.messageBackColour, s.messageBackStyle});
    const LabelLook readouts{s.operationTextColour, s.operationBackColour, s.operationBackStyle};
    for (TableLabel* readout : {operationReadout, selectionReadout, cardRangeCaptions[0],
                                cardRangeCaptions[1], cardRangeCaptions[2]})
        readout->setLook(readouts);
    instructionLine->setLook(
        {s.operationHelpTextColour, s.operationHelpBackColour, s.operationHelpBackStyle});
    for (LabelButton* caption :
         {reverseCaption, selectCaption, pileEndMarks[0], pileEndMarks[1], pileEndMarks[2]})
        caption->setLooks(readouts, readouts);
    for (TableLabel* text :
         std::initializer_list<TableLabel*>{upperMeaningCaption, upperMeaningText})
        setTextColour(*text, s.meaningTopBarTextColour);
    setBackColour(*upperMeaningBar, s.meaningTopBarBackColour);
    for (TableLabel* text :
         std::initializer_list<TableLabel*>{lowerMeaningCaption, lowerMeaningText})
        setTextColour(*text, s.meaningBottomBarTextColour);
    setBackColour(*lowerMeaningBar, s.meaningBottomBarBackColour);
    setBackColour(*meaningPanel, s.meaningPanelBackColour);
    meaningPanelLabel->setLook(
        {s.panelLabelTextColour, s.panelLabelBackColour, s.panelLabelBackStyle});
    meaningPanelCardName->setLook(
        {s.panelCardNameTextColour, s.panelCardNameBackColour, s.panelCardNameBackStyle});
    meaningPanelOrientation->setLook(
        {s.panelOrientationTextColour, s.panelOrientationBackColour, s.panelOrientationBackStyle});
    meaningPanelMeaning->setLook(
        {s.panelMeaningTextColour, s.panelMeaningBackColour, s.panelMeaningBackStyle});
    QPalette title = startupMessage->palette();
    title.setColor(QPalette::WindowText, startupMessageColour);
    title.setColor(QPalette::Window, startupMessagePlate);
    startupMessage->setPalette(title);
}

void TableWidget::loadPictures() {
    if (!cardBacks.loadAtStartup())
        Messages::current().showOk(QStringLiteral(
            "カード画像ファイルの存在を確認して下さい。\r\n"
            "ファイルが無い場合は　CONVERT.EXE　にてカード画像ファイルを生成して下さい。\r\n"
            "ヘルプのインストールの項目を確認して下さい。\r\n"));
    pictureDeck = settings.defaultImageDeck;
    pictureSets = pictureSetsOfDeck(0);
    for (CardSurface* pile : piles)
        pile->setPicture(cardBacks.horizontal(DeckKind::Tarot));
    for (CardSurface* special : {meaningCard, significatorCard, keyCard})
        special->setPicture(cardBacks.vertical(DeckKind::Tarot));
    QImage frame;
    if (loadPictureFile(QStringLiteral("PICT/WAKU"), frame))
        meaningPanel->setPicture(frame);
}

void TableWidget::showStartupScreen() {
    if (settings.showBackground == 1)
        showBackground(settings.backgroundNumber + 1);
    showStartupMessage(settings.tableTitle);
}

bool TableWidget::selectPictureDeck(int d) {
    if (!usePictureDeck(d)) {
        Messages::current().showOk(
            QStringLiteral("デッキが不完全です。カード画像ファイルの存在を確認して下さい。\r\n"
                           "ファイルが無い場合は　CONVERT.EXE　にてカード画像ファイルを生成して"
                           "下さい。\r\n"));
        return false;
    }
    Messages::current().showOk(QStringLiteral("デッキ %1 のカードを読込みました。\r\n"
                                              "キャスティングを再読込みしてください。\r\n")
                                   .arg(d + 1));
    return true;
}

bool TableWidget::usePictureDeck(int d) {
    const PictureSets sets = pictureSetsOfDeck(d);
    if (!cardBacks.loadTarotBacks(sets))
        return false;
    pictureDeck = d;
    pictureSets = sets;
    return true;
}

void TableWidget::setBackground(const QImage& picture, bool stretched) {
    background = picture;
    stretchedBackground = stretched;
    shownBackground = stretched ? stretchedPicture(background, size())
                      : zoom.factor == 1 || background.isNull()
                          ? background
                          : background.scaled(zoom.toScreen(background.size()),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void TableWidget::dockMeaningBars() {
    const int bars = zoom.toScreen(barHeight);
    const int meaningBar = zoom.toScreen(meaningBarHeight);
    upperMeaningBar->setGeometry(0, bars, width(), meaningBar);
    lowerMeaningBar->setGeometry(0, height() - bars - meaningBar, width(), meaningBar);
}

void TableWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!shownBackground.isNull())
        painter.drawImage(0, 0, shownBackground);
    // Lines and the grid are kept in table pixels.
    painter.save();
    painter.scale(zoom.factor, zoom.factor);
    for (const DrawnLine& line : lines) {
        painter.setCompositionMode(line.inverting ? QPainter::RasterOp_NotDestination
                                                  : QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(line.colour, line.width));
        painter.drawLine(line.line);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (gridShown)
        paintGrid(painter);
    painter.restore();
    paintLabelButtonBevels(*this, painter);
}

// The grid of layout editing: lines every grid step across, and down from the layout's
// origin, inverting what lies beneath.
void TableWidget::paintGrid(QPainter& painter) {
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 1));
    const QSize table = zoom.toTable(size());
    for (int i = 0; i <= static_cast<int>(table.width() / double(gridStep) * 1.2); ++i)
        painter.drawLine(i * gridStep, 0, i * gridStep, table.height());
    for (int i = 0; i <= static_cast<int>(table.height() / double(gridStep) * 1.2); ++i)
        painter.drawLine(0, i * gridStep + layoutOriginY, table.width(),
                         i * gridStep + layoutOriginY);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The background follows the table's size, and the title on the empty table stays in its
// middle: the window may reach the size the user sees only after it was laid out. A new
// zoom has done all of that already.
void TableWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double before = zoom.factor;
    refitZoom();
    if (zoom.factor != before)
        return;
    dockMeaningBars();
    if (stretchedBackground)
        shownBackground = stretchedPicture(background, size());
    if (startupMessage->isVisibleTo(this))
        centreOnTable(*startupMessage);
    if (instructionLine->isVisibleTo(this))
        placeInstructionLine();
}

// Centred just above the lower meaning bar; where a card lies there, in the lower meaning
// bar's place when that bar is not shown, or under the upper bars. A card is never hidden
// by it, nor the operation's readouts: of places that all cover some, the one that covers
// least is taken.
void TableWidget::placeInstructionLine() {
    const int gapToMeaningBar = zoom.toScreen(6);
    const int barHeight = zoom.toScreen(vellorin::barHeight);
    const int meaningBarHeight = zoom.toScreen(vellorin::meaningBarHeight);
    const int lineHeight = instructionLine->height();
    std::vector<int> tops{height() - barHeight - meaningBarHeight - gapToMeaningBar - lineHeight};
    if (lowerMeaningBar->isHidden())
        tops.push_back(height() - barHeight - lineHeight);
    tops.push_back(barHeight + meaningBarHeight + gapToMeaningBar);
    if (upperMeaningBar->isHidden())
        tops.push_back(barHeight);
    const int left = tableCentreX() - instructionLine->width() / 2;
    const auto covered = [&](int top) {
        return coveredItemArea(QRect(QPoint(left, top), instructionLine->size()));
    };
    instructionLine->move(left, *std::min_element(tops.begin(), tops.end(), [&](int a, int b) {
                              return covered(a) < covered(b);
                          }));
}

void TableWidget::keepInstructionLineOffItems() {
    if (instructionLine->isVisibleTo(this) && coveredItemArea(instructionLine->geometry()) > 0)
        placeInstructionLine();
}

QRect TableWidget::spreadBounds() const {
    QRect bounds;
    for (int i = 1; i <= 78; ++i)
        if (positionCards[i]->isVisibleTo(this))
            bounds |= positionCards[i]->geometry();
    for (const CardSurface* card : {meaningCard, significatorCard, keyCard})
        if (card->isVisibleTo(this))
            bounds |= card->geometry();
    return bounds;
}

int TableWidget::coveredItemArea(const QRect& place) const {
    int area = 0;
    const auto add = [&](const QWidget* card) {
        if (card->isVisibleTo(this)) {
            const QRect covered = card->geometry() & place;
            area += covered.width() * covered.height();
        }
    };
    for (int i = 1; i <= 78; ++i)
        add(positionCards[i]);
    for (const CardSurface* card : {meaningCard, significatorCard, keyCard})
        add(card);
    for (const CardSurface* pile : piles)
        add(pile);
    for (const QWidget* readout :
         std::initializer_list<const QWidget*>{operationReadout, selectionReadout})
        add(readout);
    return area;
}

QRect TableWidget::openArea() const {
    const int barHeight = zoom.toScreen(vellorin::barHeight);
    QRect area(0, barHeight, width(), height() - 2 * barHeight);
    if (instructionLine->isVisibleTo(this)) {
        const QRect line = instructionLine->geometry();
        if (line.center().y() > area.center().y())
            area.setBottom(line.top() - 1);
        else
            area.setTop(line.bottom() + 1);
    }
    return zoom.toTable(area);
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit backgroundPressed();
    // While a layout is arranged, the table takes the arrow keys and nothing runs.
    if (arranging) {
        setFocus();
        return;
    }
    if (event->button() == Qt::RightButton)
        emit advanceRequested();
    else if (event->button() == Qt::LeftButton)
        emit userInput(
            {.kind = InputKind::TableClick, .point = zoom.toTable(event->position().toPoint())});
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
    emit userInput(
        {.kind = InputKind::PointerMove, .point = zoom.toTable(event->position().toPoint())});
    QWidget::mouseMoveEvent(event);
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
    static const std::pair<int, QPoint> arrows[] = {{Qt::Key_Left, {-1, 0}},
                                                    {Qt::Key_Right, {1, 0}},
                                                    {Qt::Key_Up, {0, -1}},
                                                    {Qt::Key_Down, {0, 1}}};
    if (arranging)
        for (const auto& [key, step] : arrows)
            if (event->key() == key) {
                emit arrangingInput({.kind = ArrangingInput::Kind::Arrow, .point = step});
                return;
            }
    QWidget::keyPressEvent(event);
}

bool TableWidget::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (arranging)
        return takeArrangingEvent(widget, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        beginDrag(widget, *static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove: {
        const auto& move = *static_cast<QMouseEvent*>(event);
        followDrag(widget, move);
        emit userInput({.kind = InputKind::PointerMove,
                        .point = zoom.toTable(widget->mapTo(this, move.position().toPoint()))});
        if (const int slot = slotOf(widget)) {
            // A special card pointed at comes in front of what it lies over.
            if (slot > castingPositionCount)
                widget->raise();
            emit userInput({InputKind::CardPointed, slot});
        } else if (!dragged && isMeaningDisplay(widget))
            // The meaning panel and bars come in front of what they lie over.
            (widget->parentWidget() == meaningPanel ? meaningPanel : widget)->raise();
        // Handled here: the movement must not reach the table a second time.
        return true;
    }
    case QEvent::MouseButtonRelease:
        endDrag(widget, *static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonDblClick:
        if (const int slot = slotOf(widget))
            emit userInput({InputKind::CardDoubleClick, slot});
        break;
    default:
        break;
    }
    return false;
}

// Special cards go with any button, the meaning panel and the operation read-out with the
// left one, and open cards and piles while they may be moved.
void TableWidget::beginDrag(QWidget* widget, const QMouseEvent& event) {
    const int slot = slotOf(widget);
    const bool left = event.button() == Qt::LeftButton;
    QWidget* item = nullptr;
    if (slot > 78)
        item = widget;
    else if (left && cardsDraggable && (slot >= 1 || isLabelOrName(widget)))
        item = widget;
    else if (pileSlotOf(widget) && left && pilesDraggable) {
        item = widget;
        pileHome = widget->pos();
    } else if (left && (widget == meaningPanel || widget->parentWidget() == meaningPanel))
        item = meaningPanel;
    else if (left && widget == operationReadout)
        item = widget;
    if (!item)
        return;
    dragged = item;
    grabPoint = widget->mapTo(item, event.position().toPoint());
    item->raise();
}

void TableWidget::followDrag(QWidget* widget, const QMouseEvent& event) {
    if (dragged && event.buttons() != Qt::NoButton)
        dragged->move(widget->mapTo(this, event.position().toPoint()) - grabPoint);
}

} // namespace vellorin
