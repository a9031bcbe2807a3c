#pragma once

class QWidget;

namespace vellorin {

class LabelButton;

// Draws `control`'s bevel on `surface`, its container: state 0 raised, 1 pressed, any
// other state draws nothing; flag 1 adds the second frame. The members differ in the
// units of the surface and in how they report a missing or foreign control.

// Casting and command buttons of the main window's bars (pixels); reports errors.
bool BEV_BAR(int state, QWidget* surface, LabelButton* control, int flag);
// Buttons on the main window's toolbars and other pixel surfaces; fails silently.
bool BEV_PIX(int state, QWidget* surface, LabelButton* control, int flag);
// Captions lying directly on the main window (pixels); reports errors.
bool BEV_M(int state, QWidget* surface, LabelButton* control, int flag);
// Buttons lying directly on a window measured in twips; reports errors.
bool BEV_C(int state, QWidget* surface, LabelButton* control, int flag);
// Buttons on any twip surface; a failing step is skipped and the result is still true.
bool BEV_TW(int state, QWidget* surface, LabelButton* control, int flag);

} // namespace vellorin
