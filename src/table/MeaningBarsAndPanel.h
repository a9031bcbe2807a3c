#pragma once

#include "datafiles/CastingRules.h"
#include "engine/TableView.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class QWidget;

namespace vellorin {

namespace testing {
class TableInspection;
}

class AnnouncingLabel;
class CardSurface;
enum class FontSlot : int;
struct SettingsRecord;
class TableLabel;
struct ZoomMapping;

// Where the table shows the meanings of the cards read: the two meaning bars docked along
// its top and bottom, each a caption and a one-line text, and the meaning panel with a
// card's label, name, orientation and meaning. What a screen reader hears of the bars is
// set here with what they show.
class MeaningBarsAndPanel final : public QObject {
    Q_OBJECT

public:
    // The bars and the panel are the table's lowest widgets: they come first.
    MeaningBarsAndPanel(QWidget& table, const ZoomMapping& zoom);

    void applyColours(const SettingsRecord& settings);
    std::vector<std::pair<QWidget*, FontSlot>> fontSlots() const;

    // The bars across the table under the window's bars, and the texts laid out at the
    // zoom: again whenever the table's size or zoom changes.
    void dockBars();
    void layOut();

    void hide();
    void placePanel(QPoint topLeft);
    void showPanel();
    void hidePanel();
    void setPanelTexts(const QString& label, const QString& name, const QString& orientation,
                       const QString& meaning);
    void showBar(MeaningBar bar);
    void setBarCaption(MeaningBar bar, const QString& caption);
    // The bars' new texts are announced together once every text of the turn is set.
    void setBarText(MeaningBar bar, const QString& text);
    void setBarTextsShown(bool shown);
    void raiseBars();

    CardSurface* panel() const { return panel_; }
    QWidget* bar(MeaningBar bar) const;
    bool isBar(const QWidget* widget) const;
    // The panel itself or one of its texts.
    bool onPanel(const QWidget* widget) const;
    // The bar or the panel a widget is or lies on; none for other widgets.
    QWidget* partOf(QWidget* widget) const;
    // The panel and its texts, then the bars: what the pointer is watched on.
    std::vector<QWidget*> pointedParts() const;
    std::vector<QWidget*> widgetsOf(MeaningAreaParts parts) const;

private:
    void createBars();
    void createPanel();
    void layOutBars();
    void layOutPanel();
    std::array<TableLabel*, 4> panelTexts() const;
    void announceBarsSoon();
    void announceBars();

    friend class testing::TableInspection;

    QWidget& table;
    const ZoomMapping& zoom;
    QWidget* upperBar;
    TableLabel* upperCaption;
    AnnouncingLabel* upperText;
    QWidget* lowerBar;
    TableLabel* lowerCaption;
    AnnouncingLabel* lowerText;
    CardSurface* panel_;
    TableLabel* panelLabel;
    TableLabel* panelCardName;
    TableLabel* panelOrientation;
    TableLabel* panelMeaning;
    bool announcementPending = false;
};

} // namespace vellorin
