#pragma once

#include "widgets/BevelGeometry.h"

class QWidget;

namespace vellorin {

class LabelButton;

// Where a button lies decides how its bevel is drawn: in the units of its surface, and how
// a missing button or one lying on another surface is answered.
enum class BevelPlace {
    Bar,       // the table window's casting and command bars (pixels); the failure is said
    Toolbar,   // the table's toolbars and other pixel surfaces; fails without a word
    Table,     // captions lying directly on the table (pixels); the failure is said
    Window,    // buttons lying directly on a window laid out in twips; the failure is said
    WindowBar, // the bars of a window laid out in twips; a button it cannot draw is passed over
};

// Draws a button's bevel on `surface`, the container it lies on; false when it could not.
bool drawBevel(BevelPlace place, QWidget* surface, LabelButton* button, BevelLook look,
               BevelFrame frame = BevelFrame::Single);

// How a button looks while the left mouse button holds it down.
enum class WhilePressed {
    Sunken,
    // Sunken in its selected look, as the commands of a window's bars; a button that is no
    // longer shown when it is let go is left as it is.
    SunkenAndSelected,
};

// The button's bevel follows the mouse: sunken while the left button holds it down, raised
// again once it is let go.
void bevelFollowsPress(LabelButton* button, BevelPlace place, QWidget* surface,
                       WhilePressed look = WhilePressed::Sunken);

} // namespace vellorin
