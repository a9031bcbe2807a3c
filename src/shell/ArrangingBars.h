#pragma once

#include "editors/ArrangingToolbar.h"
#include "layout/LayoutEditor.h"

#include <QObject>

class QImage;
class QWidget;

namespace vellorin {

class CardNumberPanel;
class TableWidget;
struct BarLooks;
struct SettingsRecord;

namespace testing {
class TableWindowInspection;
}

// While a casting is made, its layout is arranged on the table: the arranging toolbar along
// the top and the card-number panel along the bottom take the place of the table window's
// bars and drive the layout editor. Steps of arranging are undone and done again from
// anywhere in the window; the label-text box keeps its own undo while it has the keys.
class ArrangingBars final : public QObject {
    Q_OBJECT

public:
    ArrangingBars(TableWidget& table, QWidget& window);

    LayoutEditor& editor() const { return *layoutEditor; }

    // The casting's layout on the table and the bars in place, in the bars' looks and on
    // the pictures of the bars they stand for.
    void begin(const Casting& casting, LayoutEditor::Start start, const BarLooks& looks,
               const QImage& topPicture, const QImage& bottomPicture);
    // The table shows no layout any more; the bars stay until they are hidden.
    void end();
    void hide();
    // How many positions and labels the panel offers.
    void setCounts(int positions, int labels);

    // Along the window's top and bottom edges.
    void dock();
    void applyFonts(const SettingsRecord& settings);

signals:
    // The toolbar's button that brings the casting settings window forward.
    void settingsWindowRequested();

private:
    friend class testing::TableWindowInspection;

    void connectBars();
    void answerUndoKeys();
    void showSelectedPositionOptions(int position);
    void actionChosen(ArrangingToolbar::Action action);

    TableWidget& table;
    QWidget& window;
    LayoutEditor* layoutEditor;
    ArrangingToolbar* arrangingToolbar;
    CardNumberPanel* cardNumberPanel;
};

} // namespace vellorin
