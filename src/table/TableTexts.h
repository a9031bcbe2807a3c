#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace vellorin {

namespace testing {
class TableInspection;
}

class AnnouncingLabel;
enum class FontSlot : int;
class MeaningBarsAndPanel;
struct SettingsRecord;
class TableLabel;
struct ZoomMapping;

// The table's own texts: the title on the empty table, the casting's message, the deck
// operations' read-outs (what is done, what the user is to do) and the instruction line
// along the bottom, which keeps off the cards and piles it is given and off the read-outs.
class TableTexts final : public QObject {
    Q_OBJECT

public:
    TableTexts(QWidget& table, const ZoomMapping& zoom, const MeaningBarsAndPanel& meanings,
               std::vector<const QWidget*> keptClear);

    void applyColours(const SettingsRecord& settings);
    std::vector<std::pair<QWidget*, FontSlot>> fontSlots() const;
    void hide();
    // The title stays in the middle of the table and the instruction line in its place
    // when the table's size or zoom changes.
    void followTable();

    void showCastingMessage(const QString& text);
    void hideCastingMessage();
    void showStartupMessage(const QString& text);
    void showOperationReadout(const QString& text);
    void showSelectionReadout(const QString& text, int top);
    void hideSelectionReadout();
    void hideReadouts();
    void showInstructions(const QString& text);
    void hideInstructions();

    // The instruction line, while it shows, placed again: a meaning bar may have come in
    // its place.
    void placeInstructionLineAgain();
    // Placed again only when something it keeps off comes in its way.
    void keepInstructionLineOffItems();
    // The table without its bars and the instruction line, in table pixels.
    QRect openArea() const;

    // The title, the instruction line and the operation's read-out do not move with the
    // items laid on the table; the read-out only follows them across.
    bool staysWhenItemsShift(const QWidget* widget) const;
    void followItemsAcross(int by);

    TableLabel* castingMessage() const { return castingMessage_; }
    TableLabel* selectionReadout() const { return selectionReadout_; }
    TableLabel* operationReadout() const { return operationReadout_; }
    AnnouncingLabel* instructionLine() const { return instructionLine_; }

private:
    void placeInstructionLine();
    int coveredItemArea(const QRect& place) const;

    friend class testing::TableInspection;

    QWidget& table;
    const ZoomMapping& zoom;
    const MeaningBarsAndPanel& meanings;
    std::vector<const QWidget*> keptClear;
    TableLabel* startupMessage;
    TableLabel* selectionReadout_;
    TableLabel* castingMessage_;
    TableLabel* operationReadout_;
    AnnouncingLabel* instructionLine_;
    bool instructionsHiding = false; // the instruction line is hidden at the next turn
};

} // namespace vellorin
