/*
 * Wraps the toolkit's colour and font dialogs so that a cancelled choice comes back as an empty
 * optional.
 */
#include "platform/StandardDialogs.h"

#include <QColorDialog>
#include <QFontDialog>

namespace vellorin {

StandardDialogs& StandardDialogs::current() {
    // The real dialogs are built on the first call and live for the whole program.
    static WindowDialogs windowDialogs;
    return installedOr(windowDialogs);
}

std::optional<QColor> WindowDialogs::chooseColour(const QColor& initial, QWidget* parent) {
    // An invalid colour is how getColor reports a cancel.
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> WindowDialogs::chooseFont(const QFont& initial, QWidget* parent) {
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, initial, parent);
    // Only `accepted` tells a cancel apart; the returned font does not.
    if (!accepted)
        return std::nullopt;
    return chosen;
}

} // namespace vellorin
