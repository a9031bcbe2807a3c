/*
 * Builds the table's two meaning bars and its meaning panel as children of the table widget, then
 * places, colours and fills them. Each bar holds a caption and an announcing text. The panel is a
 * card surface holding four wrapping texts: label, card name, orientation and meaning. Positions
 * and sizes pass through the ZoomMapping, so layOut() and dockBars() have to run again when the
 * zoom or the table size changes. Bar texts are announced together on a deferred timer rather than
 * one by one as they are set.
 */
#include "table/MeaningBarsAndPanel.h"

#include "datafiles/SettingsRecord.h"
#include "datafiles/TableMeasures.h"
#include "platform/Twips.h"
#include "table/CardSurface.h"
#include "table/TableLooks.h"
#include "table/ZoomMapping.h"
#include "widgets/AnnouncingLabel.h"
#include "widgets/SlotFonts.h"
#include "widgets/TableLabel.h"

#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace vellorin {

namespace {
// The panel's natural size, before zooming.
constexpr QSize panelSize(240, 310);
} // namespace

MeaningBarsAndPanel::MeaningBarsAndPanel(QWidget& table, const ZoomMapping& zoom)
    : table(table), zoom(zoom) {
    createBars();
    createPanel();
    upperBar->setAccessibleName(QStringLiteral("意味表示（上）"));
    lowerBar->setAccessibleName(QStringLiteral("意味表示（下）"));
    panel_->setAccessibleName(QStringLiteral("意味表示パネル"));
}

void MeaningBarsAndPanel::createBars() {
    upperBar = new QWidget(&table);
    lowerBar = new QWidget(&table);
    // Both bars start hidden; showBar() or the table's visibility choices reveal them.
    for (QWidget* bar : {upperBar, lowerBar}) {
        bar->setAutoFillBackground(true);
        bar->setPalette(QPalette(Qt::yellow));
        bar->hide();
    }
    upperCaption = new TableLabel(upperBar);
    // Until the engine sets a caption, the upper bar's caption is this fixed text and the lower
    // bar's caption is the next one.
    upperCaption->setCaption(QStringLiteral("正位置"));
    lowerCaption = new TableLabel(lowerBar);
    lowerCaption->setCaption(QStringLiteral("逆位置"));
    upperText = new AnnouncingLabel(upperBar);
    lowerText = new AnnouncingLabel(lowerBar);
    // The texts are placed before they are shown.
    layOutBars();
    for (TableLabel* text :
         std::initializer_list<TableLabel*>{upperCaption, lowerCaption, upperText, lowerText})
        text->show();
}

void MeaningBarsAndPanel::createPanel() {
    panel_ = new CardSurface(&table);
    panel_->setNaturalSize(panelSize);
    panelLabel = new TableLabel(panel_);
    panelCardName = new TableLabel(panel_);
    panelOrientation = new TableLabel(panel_);
    panelMeaning = new TableLabel(panel_);
    for (TableLabel* text : panelTexts()) {
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        text->show();
    }
}

std::array<TableLabel*, 4> MeaningBarsAndPanel::panelTexts() const {
    return {panelLabel, panelCardName, panelOrientation, panelMeaning};
}

void MeaningBarsAndPanel::applyColours(const SettingsRecord& s) {
    // A bar's caption and its meaning text always share one text colour.
    for (TableLabel* text : std::initializer_list<TableLabel*>{upperCaption, upperText})
        setTextColour(*text, s.meaningTopBarTextColour);
    setBackColour(*upperBar, s.meaningTopBarBackColour);
    for (TableLabel* text : std::initializer_list<TableLabel*>{lowerCaption, lowerText})
        setTextColour(*text, s.meaningBottomBarTextColour);
    setBackColour(*lowerBar, s.meaningBottomBarBackColour);
    setBackColour(*panel_, s.meaningPanelBackColour);
    // Each panel text gets its own text colour, background colour and background style.
    panelLabel->setLook({s.panelLabelTextColour, s.panelLabelBackColour, s.panelLabelBackStyle});
    panelCardName->setLook(
        {s.panelCardNameTextColour, s.panelCardNameBackColour, s.panelCardNameBackStyle});
    panelOrientation->setLook(
        {s.panelOrientationTextColour, s.panelOrientationBackColour, s.panelOrientationBackStyle});
    panelMeaning->setLook(
        {s.panelMeaningTextColour, s.panelMeaningBackColour, s.panelMeaningBackStyle});
}

// The meaning texts of the bars take the common font, not their captions'.
std::vector<std::pair<QWidget*, FontSlot>> MeaningBarsAndPanel::fontSlots() const {
    std::vector<std::pair<QWidget*, FontSlot>> fonts{{upperCaption, FontSlot::UpperMeaningBar},
                                                     {lowerCaption, FontSlot::LowerMeaningBar}};
    for (TableLabel* text : panelTexts())
        fonts.emplace_back(text, FontSlot::MeaningPanel);
    fonts.emplace_back(upperText, FontSlot::Common);
    fonts.emplace_back(lowerText, FontSlot::Common);
    return fonts;
}

void MeaningBarsAndPanel::dockBars() {
    // The upper bar sits right under a bar of barHeight at the top of the table, and the lower bar
    // sits right above one at the bottom. All heights are zoomed, and both meaning bars span the
    // table's full width.
    const int bars = zoom.toScreen(barHeight);
    const int meaningBar = zoom.toScreen(meaningBarHeight);
    upperBar->setGeometry(0, bars, table.width(), meaningBar);
    lowerBar->setGeometry(0, table.height() - bars - meaningBar, table.width(), meaningBar);
}

void MeaningBarsAndPanel::layOut() {
    layOutBars();
    layOutPanel();
}

// The bars were laid out in twips.
void MeaningBarsAndPanel::layOutBars() {
    for (TableLabel* caption : {upperCaption, lowerCaption})
        caption->move(zoom.toScreen(QPoint(90, 30) / twipsPerPixel));
    for (TableLabel* text : {upperText, lowerText})
        text->move(zoom.toScreen(QPoint(930, 30) / twipsPerPixel));
}

// The label, name and orientation one under another from 20 pixels down, in the heights
// the panel was designed with, the meaning filling the rest of the panel. The texts span
// the panel, but wrap inside its frame picture's border.
void MeaningBarsAndPanel::layOutPanel() {
    constexpr int firstTop = 20;
    constexpr int heights[] = {19, 45, 19};
    constexpr int textInset = 14;
    TableLabel* const fixed[] = {panelLabel, panelCardName, panelOrientation};
    // The running top adds the heights the widgets actually took, so rounding in the zoom does not
    // pile up. With toScreen leaving values unchanged, the label sits at 20, the name at 39, the
    // orientation at 84, and the meaning at 103. At the natural height of 310, the meaning is 207
    // high.
    int top = zoom.toScreen(firstTop);
    for (int i = 0; i < 3; ++i) {
        fixed[i]->setGeometry(0, top, panel_->width(), zoom.toScreen(heights[i]));
        top += fixed[i]->height();
    }
    // If the panel is shorter than the fixed texts, the meaning's height is clamped to 0 instead
    // of going negative.
    panelMeaning->setGeometry(0, top, panel_->width(), std::max(0, panel_->height() - top));
    for (TableLabel* text : panelTexts())
        text->setContentsMargins(zoom.toScreen(textInset), 0, zoom.toScreen(textInset), 0);
}

void MeaningBarsAndPanel::hide() {
    for (QWidget* part : std::initializer_list<QWidget*>{panel_, upperBar, lowerBar})
        part->hide();
}

void MeaningBarsAndPanel::placePanel(QPoint topLeft) {
    panel_->move(zoom.toScreen(topLeft));
}

void MeaningBarsAndPanel::showPanel() {
    // The panel's size may have changed since the last layout, so its texts are placed again
    // before it shows.
    layOutPanel();
    panel_->show();
    panel_->raise();
}

void MeaningBarsAndPanel::hidePanel() {
    panel_->hide();
}

void MeaningBarsAndPanel::setPanelTexts(const QString& label, const QString& name,
                                        const QString& orientation, const QString& meaning) {
    panelLabel->setText(label);
    panelCardName->setText(name);
    panelOrientation->setText(orientation);
    panelMeaning->setText(meaning);
}

void MeaningBarsAndPanel::showBar(MeaningBar which) {
    // Raising the bar keeps it above the cards that were laid after it.
    bar(which)->show();
    bar(which)->raise();
}

void MeaningBarsAndPanel::setBarCaption(MeaningBar bar, const QString& caption) {
    (bar == MeaningBar::Upper ? upperCaption : lowerCaption)->setCaption(caption);
}

void MeaningBarsAndPanel::setBarText(MeaningBar bar, const QString& text) {
    (bar == MeaningBar::Upper ? upperText : lowerText)->setCaption(text);
    // Several texts set in a row lead to one announcement, made after they are all in.
    announceBarsSoon();
}

void MeaningBarsAndPanel::setBarTextsShown(bool shown) {
    upperText->setVisible(shown);
    lowerText->setVisible(shown);
}

void MeaningBarsAndPanel::raiseBars() {
    upperBar->raise();
    lowerBar->raise();
}

QWidget* MeaningBarsAndPanel::bar(MeaningBar bar) const {
    return bar == MeaningBar::Upper ? upperBar : lowerBar;
}

bool MeaningBarsAndPanel::isBar(const QWidget* widget) const {
    return widget == upperBar || widget == lowerBar;
}

bool MeaningBarsAndPanel::onPanel(const QWidget* widget) const {
    return widget && (widget == panel_ || widget->parentWidget() == panel_);
}

QWidget* MeaningBarsAndPanel::partOf(QWidget* widget) const {
    // Children of the panel count as the panel, bars count as themselves, and any other widget
    // gives null.
    if (onPanel(widget))
        return panel_;
    return isBar(widget) ? widget : nullptr;
}

std::vector<QWidget*> MeaningBarsAndPanel::pointedParts() const {
    return {panel_, panelLabel, panelCardName, panelOrientation, panelMeaning, upperBar, lowerBar};
}

std::vector<QWidget*> MeaningBarsAndPanel::widgetsOf(MeaningAreaParts parts) const {
    std::vector<QWidget*> widgets;
    if (parts.panel)
        widgets.push_back(panel_);
    if (parts.upperBar)
        widgets.push_back(upperBar);
    if (parts.lowerBar)
        widgets.push_back(lowerBar);
    return widgets;
}

// The engine sets the bars' captions and texts one after another; once it is done they are
// announced as one, so that the lower bar's text does not cut the upper one's short.
void MeaningBarsAndPanel::announceBarsSoon() {
    // While a timer is pending, further calls only rely on it.
    if (announcementPending)
        return;
    announcementPending = true;
    // A zero delay runs the announcement once control returns to the event loop, after the
    // engine's current run of updates. Because this object is the timer's context, nothing runs if
    // it is destroyed first.
    QTimer::singleShot(0, this, [this] {
        announcementPending = false;
        announceBars();
    });
}

void MeaningBarsAndPanel::announceBars() {
    QStringList lines;
    AnnouncingLabel* announcing = nullptr;
    const std::pair<QWidget*, std::pair<TableLabel*, AnnouncingLabel*>> bars[] = {
        {upperBar, {upperCaption, upperText}}, {lowerBar, {lowerCaption, lowerText}}};
    for (const auto& [bar, texts] : bars) {
        const auto& [caption, text] = texts;
        // A bar is left out when it or its text is hidden, or when its text is empty.
        if (!bar->isVisibleTo(&table) || !text->isVisibleTo(bar) || text->text().isEmpty())
            continue;
        // The caption goes in front of the text, separated by a full-width space, and is left out
        // when it is empty.
        lines << (caption->text().isEmpty()
                      ? text->text()
                      : caption->text() + QStringLiteral("　") + text->text());
        // The first bar taken does the announcing, on behalf of both.
        if (!announcing)
            announcing = text;
    }
    // When neither bar has anything to say, nothing is announced.
    if (announcing)
        announcing->announce(announcing->text(), lines.join(QStringLiteral("　")));
}

} // namespace vellorin
