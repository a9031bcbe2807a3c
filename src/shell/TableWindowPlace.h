#pragma once

class QWidget;

namespace vellorin {

struct SettingsRecord;

// The table window's place in the settings, in twips, with its state (normal, minimised,
// maximised). The place is stored and restored as the window's inside (its client area): the
// frame the window system adds is not known before the window shows, so a stored outer size
// would grow by the frame on every start.
void restoreTableWindowPlace(QWidget& window, const SettingsRecord& settings);
// `clampNegativePlace`: a place off the screen's left or top edge is kept at the edge.
void storeTableWindowPlace(const QWidget& window, SettingsRecord& settings,
                           bool clampNegativePlace);

} // namespace vellorin
