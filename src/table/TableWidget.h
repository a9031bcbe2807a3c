#pragma once

#include "engine/Input.h"
#include "engine/TableView.h"
#include "layout/LayoutView.h"
#include "table/CardBacks.h"
#include "table/CardPictures.h"
#include "table/TableSnapshot.h"
#include "table/ZoomMapping.h"

#include <QImage>
#include <QLineF>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QFrame;

namespace vellorin {

namespace testing {
class TableInspection;
}

class AnnouncingLabel;
class CardSurface;
enum class FontSlot : int;
class LabelButton;
class TableKeyboard;
class TableLabel;
struct SettingsRecord;

// A line drawn on the table below every card, label and panel.
struct DrawnLine {
    QLineF line;
    QColor colour;
    int width = 1;
    bool inverting = false; // inverts what lies beneath, so that drawing it twice removes it
};

// The table: the surface on which castings are laid out, with its cards, labels, names,
// messages, meaning bars and panel, the special cards and the piles. It shows what the
// engine asks of it and reports what the user does on it; the results take its picture.
// While a layout is arranged it draws the layout and reports what the user does on its
// items instead. Its widgets are its own (tests look at them through an inspection of their
// own).
class TableWidget final : public QWidget,
                          public TableView,
                          public TableSnapshot,
                          public LayoutView {
    Q_OBJECT

public:
    TableWidget(const SettingsRecord& settings, QWidget* parent);
    ~TableWidget() override;

    // What the table looks like: the settings' fonts and colours, and the pictures of the
    // program folder (the card backs, with a message when the rune back is missing, and
    // the meaning panel's frame).
    void applyFonts();
    void applyColours();

    // How large the table shows a casting (the settings' table zoom). An automatic zoom fits
    // the table the chosen casting was laid out on into the window, and follows the window's
    // size; cards, texts, lines and the meaning display grow together, while the engine and
    // the results go on counting in the table's own pixels.
    void fitCasting(QSize laidOutOn);
    void followZoomSetting();
    double zoomFactor() const { return zoom.factor; }
    void loadPictures();
    // The rune backs as their files now hold them, from the next casting laid out on.
    void reloadRuneBacks() { cardBacks.loadRuneBacks(); }

    // The start-up screen: the table's background when the settings show one and its
    // title in the middle.
    void showStartupScreen();

    // Picture deck d (0..4) of the "デッキ１".."デッキ５" commands; says whether it was taken.
    bool selectPictureDeck(int d);
    // The same without a word: false, and the deck in use kept, when its backs are missing.
    bool usePictureDeck(int d);

    // Table background n (1..10) stretched over the table, whatever the settings say: the
    // preview of a casting's background. A missing picture leaves the background as it was.
    void showBackgroundStretched(int number);

    const QImage& backgroundPicture() const { return shownBackground; }
    const std::vector<DrawnLine>& drawnLines() const { return lines; }
    // What the cards shown on the table cover together; empty when none shows.
    QRect spreadBounds() const;

    // The cards, piles and buttons of the table in the order Tab reaches them (those the
    // step does not offer are passed over), for the window's order.
    std::vector<QWidget*> keyboardOrder() const;

    // The engine's view of the table.
    QSize tableSize() const override;
    QRect openArea() const override;
    void clear(DeckKind backs) override;
    void showCastingMessage(const QString& text) override;
    void hideCastingMessage() override;
    void showStartupMessage(const QString& text) override;
    QSize backSize(DeckKind kind, Placement placement) const override;
    void showBack(int card, DeckKind kind, Placement placement) override;
    bool showFace(int card, DeckKind kind, int cardNumber, QChar letter) override;
    QRect cardPlace(int card) const override;
    void moveCard(int card, QPoint topLeft) override;
    void raiseCard(int card) override;
    void showCard(int card) override;
    void hideCard(int card) override;
    void lowerCard(int card) override;
    void bringBarsToFront() override;
    void setCardsDraggable(bool draggable) override;
    void nameCard(int card, const QString& name, const QString& description) override;
    void offerCards(const std::vector<int>& cards) override;
    void showPositionLabel(int position, const QString& text, QPoint centre) override;
    void hidePositionLabels() override;
    void hideCardNames() override;
    void showCardName(int position, const QString& name, QPoint centre) override;
    void showOperationReadout(const QString& text) override;
    void showSelectionReadout(const QString& text, int top) override;
    void hideSelectionReadout() override;
    void hideReadouts() override;
    void showInstructions(const QString& text) override;
    void hideInstructions() override;
    void showSelectButton(int top) override;
    void hideSelectButton() override;
    void showReverseButton(const QString& caption, int top) override;
    void hideReverseButton() override;
    void setPileCaptions(int slot, const QString& range, const QString& endMarks) override;
    void showPile(int slot, DeckKind backs, QPoint topLeft, bool withEndMarks) override;
    QRect pilePlace(int slot) const override;
    void movePile(int slot, QPoint topLeft) override;
    void hidePileCaptions() override;
    void setPilesDraggable(bool draggable) override;
    void namePile(int slot, const QString& name) override;
    void drawLine(const QLineF& line, int width) override;
    void placeSpecialCard(SpecialCard card, DeckKind back, QPoint centre) override;
    bool showSpecialFace(SpecialCard card, DeckKind kind, int cardNumber, QChar letter) override;
    void copyCardPicture(int position, SpecialCard card) override;
    void showSpecialCard(SpecialCard card) override;
    void hideSpecialCard(SpecialCard card) override;
    void raiseSpecialCard(SpecialCard card) override;
    void placeMeaningPanel(QPoint topLeft) override;
    void showMeaningPanel() override;
    void hideMeaningPanel() override;
    void setMeaningPanelTexts(const QString& label, const QString& name, const QString& orientation,
                              const QString& meaning) override;
    void showMeaningBar(MeaningBar bar) override;
    void setMeaningBarCaption(MeaningBar bar, const QString& caption) override;
    void setMeaningBarText(MeaningBar bar, const QString& text) override;
    void setMeaningBarTextsShown(bool shown) override;
    void shiftItems(QPoint by) override;
    void showBackground(int number) override;
    void clearBackground() override;

    // The arranging's view of the table.
    void beginArranging(DeckKind backs) override;
    void endArranging() override;
    QSize itemSize(LayoutItem item) const override;
    void drawCard(int position, Placement placement, QPoint centre, bool shown) override;
    void drawLabel(int position, const QString& text, QPoint centre, bool shown) override;
    void drawName(int position, const QString& text, QPoint centre, bool shown) override;
    void drawSpecialCard(LayoutItemKind kind, QPoint centre, bool shown) override;
    void drawMeaningArea(QPoint panelTopLeft, MeaningDisplay display, bool shown) override;
    void raiseItem(LayoutItem item) override;
    void lowerItem(LayoutItem item) override;
    void highlightCard(int position) override;
    void frameItem(LayoutItem item) override;
    void drawArrangedLines(const std::vector<QLineF>& lines, int width) override;
    void showGrid(bool shown) override;

    // The results' view of the table.
    QImage picture(int positionCount, MeaningArea meaningArea) override;
    QRect specialCardPlace(SpecialCard card) const override;
    const PictureSets& picturesInUse() const override;

signals:
    // The user asks for the start or the next step (a right click on the table, a label,
    // a name or the message), or for the next step only (on a read-out).
    void advanceRequested();
    void nextRequested();
    // What the user does on the table for the operation that waits for it: a left click on
    // a card of positions 1..78 or on the table itself, the pointer moving over the table or
    // pointing at a card (a special card as its slot 79..81), a double click on one, the
    // "　選択　" button, the reversal's button, the end marks of a pile, a pile let go over
    // another.
    void userInput(const Input& input);
    // Any press on the table's background.
    void backgroundPressed();
    // While a layout is arranged: what the user does on its items.
    void arrangingInput(const ArrangingInput& input);
    // The zoom changed: what is docked beside the table grows with it.
    void zoomChanged(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintGrid(QPainter& painter);
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refitZoom();
    void applyZoom(double factor);
    void applyTableFont(QWidget* control, FontSlot slot);
    void createCards();
    void createTexts();
    void createMeaningBarsAndPanel();
    void connectInput();
    // What a screen reader says of the table and of its bars and panel.
    void nameTableParts();
    // The meaning bars' new texts, announced together once the engine has set them all.
    void announceMeaningBarsSoon();
    void announceMeaningBars();
    void connectKeyboard();
    void dockMeaningBars();
    void placeInstructionLine();
    // Places the line again when a card it covers comes in its way.
    void keepInstructionLineOffItems();
    int coveredItemArea(const QRect& place) const;
    CardSurface* cardAt(int card) const;
    CardSurface* specialCard(SpecialCard card) const;
    // The position 1..78 or special slot 79..81 a surface shows; 0 for other widgets.
    int slotOf(const QWidget* widget) const;
    bool isLabelOrName(const QWidget* widget) const;
    bool isMeaningDisplay(const QWidget* widget) const;
    QWidget* meaningBarWidget(MeaningBar bar) const;
    std::vector<QWidget*> meaningAreaWidgets(MeaningAreaParts parts) const;
    // The arranged item a widget shows (a panel text stands for the panel), and back.
    LayoutItem arrangedItemOf(const QWidget* widget) const;
    QWidget* widgetOf(LayoutItem item) const;
    bool takeArrangingEvent(QWidget* widget, QEvent* event);
    void watchPointer(QWidget* widget);
    void layOutMeaningPanel();
    void layOutMeaningBars();
    void beginDrag(QWidget* widget, const QMouseEvent& event);
    void followDrag(QWidget* widget, const QMouseEvent& event);
    void endDrag(QWidget* widget, const QMouseEvent& event);
    void connectPileInput();
    // The slot 0..2 of a pile surface; none for other widgets.
    std::optional<int> pileSlotOf(const QWidget* widget) const;
    void placePileCaptions(int slot);
    int tableCentreX() const;
    void centreOnTable(QWidget& item);
    bool loadFace(CardSurface& surface, DeckKind kind, int cardNumber, QChar letter);
    void setBackground(const QImage& picture, bool stretched);
    void loadBackground(int number, bool stretched);

    friend class testing::TableInspection;

    // Cards at positions 1..78 and the special cards beside the casting.
    std::array<CardSurface*, 79> positionCards{};
    CardSurface* meaningCard;
    CardSurface* significatorCard;
    CardSurface* keyCard;
    std::array<CardSurface*, 3> piles{};

    // Texts on the table.
    std::array<TableLabel*, 79> positionLabels{}; // 1..78
    std::array<TableLabel*, 79> cardNames{};      // 1..78
    TableLabel* startupMessage;
    TableLabel* selectionReadout;
    TableLabel* castingMessage;
    TableLabel* operationReadout;
    AnnouncingLabel* instructionLine;
    std::array<LabelButton*, 3> pileEndMarks{};
    std::array<TableLabel*, 3> cardRangeCaptions{};
    LabelButton* reverseCaption;
    LabelButton* selectCaption;
    QFrame* selectionFrame;

    // The meaning bars along the top and bottom, and the meaning panel.
    QWidget* upperMeaningBar;
    TableLabel* upperMeaningCaption;
    AnnouncingLabel* upperMeaningText;
    QWidget* lowerMeaningBar;
    TableLabel* lowerMeaningCaption;
    AnnouncingLabel* lowerMeaningText;
    CardSurface* meaningPanel;
    TableLabel* meaningPanelLabel;
    TableLabel* meaningPanelCardName;
    TableLabel* meaningPanelOrientation;
    TableLabel* meaningPanelMeaning;

    // The reading by keyboard.
    TableKeyboard* keyboard;

    CardBacks cardBacks;
    // The picture deck of the tarot faces and backs (0..4) and its folders.
    int pictureDeck = 0;
    PictureSets pictureSets;

    const SettingsRecord& settings;
    // While a layout is arranged, what the user does on the items is reported as such.
    bool arranging = false;
    DeckKind arrangedBacks = DeckKind::Rune;
    bool gridShown = false;
    bool cardsDraggable = false;
    bool pilesDraggable = false;
    bool meaningBarsAnnouncementPending = false;
    bool instructionsHiding = false; // the instruction line is hidden at the next turn
    QWidget* dragged = nullptr;
    QPoint grabPoint;  // where in the dragged item the mouse took hold of it
    QPoint pileHome;   // where a dragged pile goes back to
    QImage background; // as loaded
    bool stretchedBackground = false;
    QImage shownBackground;       // as drawn, stretched over the table when asked
    std::vector<DrawnLine> lines; // in table pixels
    ZoomMapping zoom;
    // The zoom the fonts were last given: they are set again from the settings' sizes.
    double fontsZoom = 1.0;
    QSize laidOutOn;
};

} // namespace vellorin
