#pragma once

#include "table/BevelGeometry.h"

class QWidget;

namespace vellorin {

class LabelButton;

// Draws a button's bevel on `surface`, the container it lies on. The ways differ in the
// units of the surface and in how they answer a missing button or one that lies on
// another surface.

// Casting and command buttons of the table window's bars (pixels); says so when it fails.
bool drawBarBevel(QWidget* surface, LabelButton* button, BevelLook look,
                  BevelFrame frame = BevelFrame::Single);
// Buttons on the table's toolbars and other pixel surfaces; fails without a word.
bool drawToolbarBevel(QWidget* surface, LabelButton* button, BevelLook look,
                      BevelFrame frame = BevelFrame::Single);
// Captions lying directly on the table (pixels); says so when it fails.
bool drawTableBevel(QWidget* surface, LabelButton* button, BevelLook look,
                    BevelFrame frame = BevelFrame::Single);
// Buttons lying directly on a window laid out in twips; says so when it fails.
bool drawWindowBevel(QWidget* surface, LabelButton* button, BevelLook look,
                     BevelFrame frame = BevelFrame::Single);
// Buttons on a bar of a window laid out in twips; a button it cannot draw is passed over.
bool drawTwipBarBevel(QWidget* surface, LabelButton* button, BevelLook look,
                      BevelFrame frame = BevelFrame::Single);

} // namespace vellorin
