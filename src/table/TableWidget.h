#pragma once

#include "engine/Input.h"
#include "engine/TableView.h"
#include "layout/LayoutView.h"
#include "table/CardBacks.h"
#include "table/CardPictures.h"
#include "table/CardsOnTable.h"
#include "table/TableSnapshot.h"
#include "table/ZoomMapping.h"

#include <QImage>
#include <QLineF>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace vellorin {

namespace testing {
class TableInspection;
}

enum class FontSlot : int;
class MeaningBarsAndPanel;
class PileRow;
class PointerRouting;
struct SettingsRecord;
class TableKeyboard;
class TableLayoutView;
class TableTexts;

// A line drawn on the table below every card, label and panel.
struct DrawnLine {
    QLineF line;
    QColor colour;
    int width = 1;
    bool inverting = false; // inverts what lies beneath, so that drawing it twice removes it
};

// The table: the surface on which castings are laid out. It keeps the cards with their
// labels and names, the special cards, the background, the lines and the zoom, and hands
// what the engine asks of the rest to the part that shows it: the meaning bars and panel,
// the pile row, the table's texts. Its pointer routing and keyboard report what the user
// does on it; the results take its picture. While a layout is arranged its layout view
// draws the layout and reports what the user does on the items instead. Its widgets are
// its own (tests look at them through an inspection of their own).
class TableWidget final : public QWidget, public TableView, public TableSnapshot {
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
    // The lines drawn anew: those of a layout being arranged.
    void replaceLines(const std::vector<QLineF>& drawn, int width);
    // What the cards shown on the table cover together; empty when none shows.
    QRect spreadBounds() const;

    // The cards, piles and buttons of the table in the order Tab reaches them (those the
    // step does not offer are passed over), for the window's order.
    std::vector<QWidget*> keyboardOrder() const;

    // The arranging's view of the table; what the user does on the items comes as the
    // arrangingInput signal.
    LayoutView& layoutView();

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
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createCards();
    void createLabelsAndNames();
    void createParts();
    void connectParts();
    void connectKeyboard();
    std::vector<std::pair<QWidget*, FontSlot>> fontSlots() const;
    void refitZoom();
    void applyZoom(double factor);
    void placeItemsAtZoom();
    bool loadFace(CardSurface& surface, DeckKind kind, int cardNumber, QChar letter);
    void setBackground(const QImage& picture, bool stretched);
    void loadBackground(int number, bool stretched);

    friend class testing::TableInspection;

    const SettingsRecord& settings;
    ZoomMapping zoom;
    CardBacks cardBacks;
    // The picture deck of the tarot faces and backs (0..4) and its folders.
    int pictureDeck = 0;
    PictureSets pictureSets;
    CardsOnTable cards;

    std::unique_ptr<MeaningBarsAndPanel> meanings;
    std::unique_ptr<PileRow> pileRow;
    std::unique_ptr<TableTexts> texts;
    std::unique_ptr<TableLayoutView> arrangedLayout;
    std::unique_ptr<PointerRouting> pointer;
    // The reading by keyboard.
    TableKeyboard* keyboard = nullptr;

    QImage background; // as loaded
    bool stretchedBackground = false;
    QImage shownBackground;       // as drawn, stretched over the table when asked
    std::vector<DrawnLine> lines; // in table pixels
    // The zoom the fonts were last given: they are set again from the settings' sizes.
    double fontsZoom = 1.0;
    QSize laidOutOn;
};

} // namespace vellorin
