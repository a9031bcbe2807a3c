// What the table tells screen readers: its own name and those of its bars and panel, the
// names and meanings of the cards and piles as the engine gives them, and the meaning bars'
// texts as they change.
#include "table/CardSurface.h"
#include "table/TableWidget.h"
#include "widgets/AnnouncingLabel.h"

#include <QStringList>
#include <QTimer>

namespace vellorin {

void TableWidget::nameTableParts() {
    setAccessibleName(QStringLiteral("テーブル"));
    upperMeaningBar->setAccessibleName(QStringLiteral("意味表示（上）"));
    lowerMeaningBar->setAccessibleName(QStringLiteral("意味表示（下）"));
    meaningPanel->setAccessibleName(QStringLiteral("意味表示パネル"));
    instructionLine->setAccessibleDescription(QStringLiteral("操作の説明"));
}

void TableWidget::nameCard(int card, const QString& name, const QString& description) {
    CardSurface* surface = card >= meaningCardSlot && card <= keyCardSlot
                               ? specialCard(static_cast<SpecialCard>(card - meaningCardSlot))
                               : cardAt(card);
    if (!surface)
        return;
    surface->setAccessibleName(name);
    surface->setAccessibleDescription(description);
}

void TableWidget::namePile(int slot, const QString& name) {
    if (slot >= 0 && slot <= 2)
        piles[slot]->setAccessibleName(name);
}

// The engine sets the bars' captions and texts one after another; once it is done they are
// announced as one, so that the lower bar's text does not cut the upper one's short.
void TableWidget::announceMeaningBarsSoon() {
    if (meaningBarsAnnouncementPending)
        return;
    meaningBarsAnnouncementPending = true;
    QTimer::singleShot(0, this, [this] {
        meaningBarsAnnouncementPending = false;
        announceMeaningBars();
    });
}

void TableWidget::announceMeaningBars() {
    QStringList lines;
    AnnouncingLabel* announcing = nullptr;
    const std::pair<QWidget*, std::pair<TableLabel*, AnnouncingLabel*>> bars[] = {
        {upperMeaningBar, {upperMeaningCaption, upperMeaningText}},
        {lowerMeaningBar, {lowerMeaningCaption, lowerMeaningText}}};
    for (const auto& [bar, texts] : bars) {
        const auto& [caption, text] = texts;
        if (!bar->isVisibleTo(this) || !text->isVisibleTo(bar) || text->text().isEmpty())
            continue;
        lines << (caption->text().isEmpty()
                      ? text->text()
                      : caption->text() + QStringLiteral("　") + text->text());
        if (!announcing)
            announcing = text;
    }
    if (announcing)
        announcing->announce(announcing->text(), lines.join(QStringLiteral("　")));
}

} // namespace vellorin
