/*
 * Gives the announcing label an accessible interface as a notification named by its caption, and
 * shows it again to screen readers on each changed caption.
 */
#include "widgets/AnnouncingLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vellorin {

namespace {

class AnnouncingLabelAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncingLabelAccessible(AnnouncingLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        // A spoken text set by announce names the notification; when that is empty, the caption
        // does.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const AnnouncingLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* announcingLabelInterface(const QString&, QObject* object) {
    if (auto* label = qobject_cast<AnnouncingLabel*>(object))
        return new AnnouncingLabelAccessible(label);
    return nullptr;
}

} // namespace

AnnouncingLabel::AnnouncingLabel(QWidget* parent) : TableLabel(parent) {
    // Installed once, by the first label made, since the static's initialiser runs only once.
    static const bool installed = (QAccessible::installFactory(announcingLabelInterface), true);
    (void)installed;
}

void AnnouncingLabel::announce(const QString& caption, const QString& spoken) {
    const QString said = spoken.isEmpty() ? caption : spoken;
    // Compared before the setters run, so the same caption with the same spoken text stays silent.
    const bool changed = text() != caption || accessibleName() != spoken;
    setAccessibleName(spoken);
    setCaption(caption);
    if (!changed || said.isEmpty() || !isVisible())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(said);
}

} // namespace vellorin
