#include "table/Bevel.h"

#include "platform/Messages.h"
#include "table/LabelButton.h"

namespace vellorin {

namespace {

BevelUnits unitsOf(BevelPlace place) {
    return place == BevelPlace::Window || place == BevelPlace::WindowBar ? BevelUnits::Twips
                                                                         : BevelUnits::Pixels;
}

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

} // namespace vellorin
