#pragma once

#include <QFont>

class QWidget;

namespace vellorin {

// `base` with the name and size of font slot `slot` (0..20) of the settings. A name that
// no installed font or font substitute answers to, and a size that is not positive, keep
// what `base` has; so does a slot outside 0..20.
QFont slotFont(int slot, const QFont& base);

// Gives `control` the font of the slot, as far as it can take it.
void applySlotFont(QWidget* control, int slot);

} // namespace vellorin
