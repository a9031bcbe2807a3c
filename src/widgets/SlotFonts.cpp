/*
 * Builds fonts from the settings' numbered slots, each with a name and a size, laid over a base
 * font. The apply functions use the control's current font as the base. The zoomed one first
 * divides out the zoom the control was last shown at.
 */
#include "widgets/SlotFonts.h"

#include "datafiles/SettingsRecord.h"

#include <QFontDatabase>
#include <QWidget>

#include <algorithm>

namespace vellorin {

namespace {

// The settings name Windows fonts, which draw through the substitutes installed at start.
bool fontIsAvailable(const QString& name) {
    // An empty name never matches, so the base family stays.
    if (name.isEmpty())
        return false;
    if (QFontDatabase::hasFamily(name))
        return true;
    // A name that is not installed still counts when any of its registered substitutes is
    // installed.
    const QStringList substitutes = QFont::substitutes(name);
    return std::any_of(substitutes.begin(), substitutes.end(),
                       [](const QString& family) { return QFontDatabase::hasFamily(family); });
}

} // namespace

QFont slotFont(const SettingsRecord& settings, int slot, const QFont& base) {
    QFont font = base;
    // A slot out of range returns the base unchanged, so the arrays are never indexed outside.
    if (slot < 0 || slot >= fontSlotCount)
        return font;
    if (fontIsAvailable(settings.fontNames[slot]))
        font.setFamily(settings.fontNames[slot]);
    if (settings.fontSizes[slot] > 0)
        font.setPointSizeF(settings.fontSizes[slot]);
    return font;
}

void applySlotFont(const SettingsRecord& settings, QWidget* control, FontSlot slot) {
    if (control)
        control->setFont(slotFont(settings, static_cast<int>(slot), control->font()));
}

void applyZoomedSlotFont(const SettingsRecord& settings, QWidget* control, FontSlot slot,
                         double shownZoom, double zoom) {
    if (!control)
        return;
    QFont base = control->font();
    // Dividing out the last zoom recovers the unzoomed size: a 15 pt font shown at zoom 1.5 is
    // taken as 10 pt, and at zoom 2 becomes 20 pt, or twice the slot's own size when the slot has
    // one.
    base.setPointSizeF(base.pointSizeF() / shownZoom);
    QFont font = slotFont(settings, static_cast<int>(slot), base);
    font.setPointSizeF(font.pointSizeF() * zoom);
    control->setFont(font);
}

} // namespace vellorin
