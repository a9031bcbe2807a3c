/*
 * Builds the table in a fixed order in its constructor: meaning bars, cards, pile row, labels and
 * names, texts, pile captions, layout view, then pointer routing, and only afterwards the signal
 * wiring and keyboard. Settings reach the widgets through applyFonts and applyColours, which walk
 * the table's own slots and those of each part. The background is kept both as loaded and as
 * shown, and the shown copy is remade when it is stretched, zoomed or resized. Painting fills the
 * colour, draws the background, then draws the lines and grid scaled into table pixels, and paints
 * the label bevels last.
 */
#include "table/TableWidget.h"

#include "datafiles/SettingsRecord.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "table/CardSurface.h"
#include "table/MeaningBarsAndPanel.h"
#include "table/PileRow.h"
#include "table/PointerRouting.h"
#include "table/TableKeyboard.h"
#include "table/TableLayoutView.h"
#include "table/TableLooks.h"
#include "table/TableTexts.h"
#include "widgets/BevelPainting.h"
#include "widgets/SlotFonts.h"
#include "widgets/TableLabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellorin {

TableWidget::TableWidget(const SettingsRecord& settings, QWidget* parent)
    : QWidget(parent), settings(settings) {
    // Base font at size 9; applyFonts later sets the slotted widgets from the settings.
    setFont(tableFont(9));
    // With tracking on, moves without a pressed button reach mouseMoveEvent, and pointer routing
    // reports them.
    setMouseTracking(true);
    // A click gives the table the keys: arranging a layout moves items with the arrows.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(QStringLiteral("テーブル"));
    // The parts must exist before connectParts and connectKeyboard, which take their pointers.
    createParts();
    connectParts();
    connectKeyboard();
}

TableWidget::~TableWidget() = default;

// The table's widgets are made lowest first: the order they are made in is the order they
// lie over one another in, and the order a screen reader finds them in.
void TableWidget::createParts() {
    // Made first, so the meaning bars lie below every card.
    meanings = std::make_unique<MeaningBarsAndPanel>(*this, zoom);
    createCards();
    pileRow = std::make_unique<PileRow>(*this, zoom, cardBacks);
    createLabelsAndNames();
    // Slot 0 of positions is not used, so the list starts at 1: every position card, then the
    // special cards, then the piles.
    std::vector<const QWidget*> keptClear(cards.positions.begin() + 1, cards.positions.end());
    for (const CardSurface* special : cards.specials())
        keptClear.push_back(special);
    for (const CardSurface* pile : pileRow->allPiles())
        keptClear.push_back(pile);
    // The texts are made after the labels and names so that they lie above them.
    texts = std::make_unique<TableTexts>(*this, zoom, *meanings, std::move(keptClear));
    // The pile captions and buttons come after the texts and so lie above them.
    pileRow->createCaptionsAndButtons();
    arrangedLayout = std::make_unique<TableLayoutView>(*this, zoom, cards, cardBacks, *meanings);
    // Made last, because it routes to every other part.
    pointer = std::make_unique<PointerRouting>(*this, zoom, cards, *pileRow, *meanings, *texts,
                                               *arrangedLayout);
}

void TableWidget::createCards() {
    for (int i = 1; i <= castingPositionCount; ++i) {
        cards.positions[i] = new CardSurface(this);
        // Each card starts with a vertical tarot back until the engine shows something else.
        cards.positions[i]->setPicture(cardBacks.vertical(DeckKind::Tarot));
    }
    cards.meaningCard = new CardSurface(this);
    cards.significatorCard = new CardSurface(this);
    cards.keyCard = new CardSurface(this);
    for (CardSurface* special : cards.specials())
        special->setPicture(cardBacks.vertical(DeckKind::Tarot));
}

void TableWidget::createLabelsAndNames() {
    for (int i = 1; i <= castingPositionCount; ++i) {
        cards.labels[i] = new TableLabel(this);
        cards.names[i] = new TableLabel(this);
    }
}

void TableWidget::connectParts() {
    connect(pileRow.get(), &PileRow::input, this, &TableWidget::userInput);
    connect(pileRow.get(), &PileRow::nextRequested, this, &TableWidget::nextRequested);
    connect(pointer.get(), &PointerRouting::userInput, this, &TableWidget::userInput);
    connect(pointer.get(), &PointerRouting::advanceRequested, this, &TableWidget::advanceRequested);
    connect(pointer.get(), &PointerRouting::nextRequested, this, &TableWidget::nextRequested);
    connect(pointer.get(), &PointerRouting::backgroundPressed, this,
            &TableWidget::backgroundPressed);
    connect(arrangedLayout.get(), &TableLayoutView::arrangingInput, this,
            &TableWidget::arrangingInput);
}

void TableWidget::connectKeyboard() {
    // Made after the pile row, because it takes the row's piles, end marks and buttons.
    keyboard = new TableKeyboard(*this, cards.bySlot(), pileRow->allPiles(), pileRow->endMarks(),
                                 pileRow->buttons());
    connect(keyboard, &TableKeyboard::input, this, [this](const Input& input) {
        // While a layout is being arranged, keyboard input is dropped here; the layout view
        // reports its own input through takeKey.
        if (!arrangedLayout->isArranging())
            emit userInput(input);
    });
}

std::vector<QWidget*> TableWidget::keyboardOrder() const {
    return keyboard->tabOrder();
}

LayoutView& TableWidget::layoutView() {
    return *arrangedLayout;
}

QRect TableWidget::spreadBounds() const {
    QRect bounds;
    // Uniting with an empty QRect yields the other rectangle, so the bounds stay empty only when
    // no card is visible.
    for (int i = 1; i <= castingPositionCount; ++i)
        if (cards.positions[i]->isVisibleTo(this))
            bounds |= cards.positions[i]->geometry();
    for (const CardSurface* card : cards.specials())
        if (card->isVisibleTo(this))
            bounds |= card->geometry();
    return bounds;
}

std::vector<std::pair<QWidget*, FontSlot>> TableWidget::fontSlots() const {
    std::vector<std::pair<QWidget*, FontSlot>> fonts;
    for (int i = 1; i <= castingPositionCount; ++i) {
        fonts.emplace_back(cards.labels[i], FontSlot::PositionLabel);
        fonts.emplace_back(cards.names[i], FontSlot::CardName);
    }
    // Each part's slots are appended after the labels and names.
    for (const auto& partSlots : {texts->fontSlots(), pileRow->fontSlots(), meanings->fontSlots()})
        fonts.insert(fonts.end(), partSlots.begin(), partSlots.end());
    return fonts;
}

// The settings' sizes are those of the table's own pixels.
void TableWidget::applyFonts() {
    // Each call passes the zoom the fonts were last given and the current zoom, so the settings'
    // sizes are scaled afresh rather than compounded.
    for (const auto& [control, slot] : fontSlots())
        applyZoomedSlotFont(settings, control, slot, fontsZoom, zoom.factor);
    // This is recorded only after every slot is set, for the next call.
    fontsZoom = zoom.factor;
}

void TableWidget::applyColours() {
    const SettingsRecord& s = settings;
    // The palette's Window colour is what paintEvent fills the table with.
    setBackColour(*this, s.tableBackColour);
    const LabelLook labels{s.labelTextColour, s.labelBackColour, s.labelBackStyle};
    const LabelLook names{s.cardNameTextColour, s.cardNameBackColour, s.cardNameBackStyle};
    for (int i = 1; i <= castingPositionCount; ++i) {
        cards.labels[i]->setLook(labels);
        cards.names[i]->setLook(names);
    }
    texts->applyColours(s);
    pileRow->applyColours(s);
    meanings->applyColours(s);
}

void TableWidget::loadPictures() {
    // When the backs fail to load, the user is told and loading goes on.
    if (!cardBacks.loadAtStartup())
        Messages::current().showOk(QStringLiteral(
            "カード画像ファイルの存在を確認して下さい。\r\n"
            "ファイルが無い場合は　CONVERT.EXE　にてカード画像ファイルを生成して下さい。\r\n"
            "ヘルプのインストールの項目を確認して下さい。\r\n"));
    pictureDeck = settings.defaultImageDeck;
    pictureSets = pictureSetsOfDeck(0);
    // Piles take horizontal backs, and the special cards take vertical ones.
    for (CardSurface* pile : pileRow->allPiles())
        pile->setPicture(cardBacks.horizontal(DeckKind::Tarot));
    for (CardSurface* special : cards.specials())
        special->setPicture(cardBacks.vertical(DeckKind::Tarot));
    QImage frame;
    // Without the frame file, the panel keeps the picture it had.
    if (loadPictureFile(QStringLiteral("PICT/WAKU"), frame))
        meanings->panel()->setPicture(frame);
}

void TableWidget::showStartupScreen() {
    // The settings' number is one below the picture number that showBackground takes.
    if (settings.showBackground == 1)
        showBackground(settings.backgroundNumber + 1);
    showStartupMessage(settings.tableTitle);
}

bool TableWidget::selectPictureDeck(int d) {
    // On failure, only the message is shown; usePictureDeck has left the deck in use unchanged.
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
    // The backs are loaded before anything is replaced, so a failed load keeps both pictureDeck
    // and pictureSets as they were.
    if (!cardBacks.loadTarotBacks(sets))
        return false;
    pictureDeck = d;
    pictureSets = sets;
    return true;
}

void TableWidget::showBackground(int number) {
    loadBackground(number, settings.stretchBackground == 1);
}

void TableWidget::showBackgroundStretched(int number) {
    loadBackground(number, true);
}

void TableWidget::loadBackground(int number, bool stretched) {
    QImage picture;
    // The number is padded to two digits, so 3 looks for PICT/BACK03; a missing file leaves the
    // background as it was.
    if (loadPictureFile(QStringLiteral("PICT/BACK%1").arg(number, 2, 10, QLatin1Char('0')),
                        picture))
        setBackground(picture, stretched);
}

void TableWidget::clearBackground() {
    // A null picture clears it, and paintEvent then draws the colour alone.
    setBackground(QImage(), false);
}

void TableWidget::setBackground(const QImage& picture, bool stretched) {
    background = picture;
    stretchedBackground = stretched;
    // A stretched background fits the widget's size. Otherwise it is scaled by the zoom, unless
    // the zoom is 1 or there is no picture; for example, at zoom 1.5 a 640×480 picture is drawn at
    // the size toScreen gives.
    shownBackground = stretched ? stretchedPicture(background, size())
                      : zoom.factor == 1 || background.isNull()
                          ? background
                          : background.scaled(zoom.toScreen(background.size()),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void TableWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The colour is filled first, so any part the background does not cover shows the table
    // colour.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!shownBackground.isNull())
        painter.drawImage(0, 0, shownBackground);
    // Lines and the grid are kept in table pixels.
    painter.save();
    // Lines and the grid are stored in table pixels; the scale makes them grow with the zoom.
    painter.scale(zoom.factor, zoom.factor);
    for (const DrawnLine& line : lines) {
        // An inverting line uses NotDestination, so the same line drawn twice gives back what lay
        // beneath.
        painter.setCompositionMode(line.inverting ? QPainter::RasterOp_NotDestination
                                                  : QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(line.colour, line.width));
        painter.drawLine(line.line);
    }
    // Reset before the grid, so that the last line's inverting mode does not carry over.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (arrangedLayout->gridShown())
        arrangedLayout->paintGrid(painter);
    painter.restore();
    // Painted after the restore, so the bevels are drawn in screen pixels over the lines.
    paintLabelButtonBevels(*this, painter);
}

// The background follows the table's size, and the title on the empty table stays in its
// middle: the window may reach the size the user sees only after it was laid out. A new
// zoom has done all of that already.
void TableWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double before = zoom.factor;
    // When refitZoom changes the zoom, applying it has already docked the bars, refit the
    // background and moved the texts.
    refitZoom();
    if (zoom.factor != before)
        return;
    // The bars are docked again to the new size at the same zoom.
    meanings->dockBars();
    if (stretchedBackground)
        shownBackground = stretchedPicture(background, size());
    texts->followTable();
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    // Accepted so that the press does not travel on to the parent widget.
    event->accept();
    pointer->tablePressed(*event);
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
    pointer->tablePointerMoved(*event);
    // Routed first; the base class still sees the move after.
    QWidget::mouseMoveEvent(event);
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
    // The layout view gets the key first; only a key it does not take goes on to QWidget.
    if (!arrangedLayout->takeKey(*event))
        QWidget::keyPressEvent(event);
}

} // namespace vellorin
