/*
 * Records bevels on label-buttons, repaints their surface, and ties a button's bevel to its
 * presses. drawBevel checks that the button lies on the surface, stores the units, look and frame
 * on the button, and leaves the drawing to the surface's paint. When the button is not on the
 * surface, failed decides by place whether to report an internal error and what to return.
 * bevelFollowsPress connects the button's pressed and released signals so that the bevel sinks on
 * a left press and rises again on release.
 */
#include "table/Bevel.h"

#include "platform/Messages.h"
#include "table/LabelButton.h"

namespace vellorin {

namespace {

// Window and WindowBar surfaces measure in twips; every other place measures in pixels.
BevelUnits unitsOf(BevelPlace place) {
    return place == BevelPlace::Window || place == BevelPlace::WindowBar ? BevelUnits::Twips
                                                                         : BevelUnits::Pixels;
}

// Toolbar returns false without a word and WindowBar returns true, passing the button over; Bar,
// Table and Window report an internal error and then return false.
bool failed(BevelPlace place) {
    switch (place) {
    case BevelPlace::Toolbar:
        return false;
    case BevelPlace::WindowBar:
        return true;
    case BevelPlace::Bar:
    case BevelPlace::Table:
    case BevelPlace::Window:
        break;
    }
    showInternalError(QStringLiteral("drawBevel"));
    return false;
}

} // namespace

// The bevel is remembered on the button and painted by its surface; a button that does not
// lie on the surface has no place there to be drawn at.
bool drawBevel(BevelPlace place, QWidget* surface, LabelButton* button, BevelLook look,
               BevelFrame frame) {
    if (!surface || !button || button->parentWidget() != surface)
        return failed(place);
    button->rememberBevel({unitsOf(place), look, frame});
    surface->update();
    return true;
}

void bevelFollowsPress(LabelButton* button, BevelPlace place, QWidget* surface, WhilePressed look) {
    const bool selected = look == WhilePressed::SunkenAndSelected;
    // The lambdas hold copies of place, surface and the flag. The button is their context object,
    // so the connections end when the button is destroyed.
    QObject::connect(button, &LabelButton::pressed, button, [=](Qt::MouseButton mouseButton) {
        if (mouseButton != Qt::LeftButton)
            return;
        drawBevel(place, surface, button, BevelLook::Pressed);
        if (selected)
            button->showSelectedLook(true);
    });
    QObject::connect(button, &LabelButton::released, button, [=] {
        // With the selected look, a release on a button that is already hidden leaves its bevel
        // and look as they are.
        if (selected && !button->isVisible())
            return;
        drawBevel(place, surface, button, BevelLook::Raised);
        if (selected)
            button->showSelectedLook(false);
    });
}

} // namespace vellorin
