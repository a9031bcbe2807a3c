#include "widgets/Bevel.h"

#include "platform/Messages.h"
#include "widgets/BevelPainting.h"
#include "widgets/LabelButton.h"

#include <QRegion>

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
// lie on the surface has no place there to be drawn at. Only the old and the new lines are
// repainted: repainting the whole surface would repaint the frames of the lists on it
// without their rows, and a list lays its rows out in its frame's repaint when it has
// rows to lay out, so that the rows it then means to repaint are left as they were.
bool drawBevel(BevelPlace place, QWidget* surface, LabelButton* button, BevelLook look,
               BevelFrame frame) {
    if (!surface || !button || button->parentWidget() != surface)
        return failed(place);
    const RememberedBevel drawn{unitsOf(place), look, frame, button->geometry()};
    QRegion repainted = bevelArea(drawn.place, drawn);
    if (const std::optional<RememberedBevel>& before = button->bevel())
        repainted += bevelArea(before->place, *before) + bevelArea(drawn.place, *before);
    button->rememberBevel(drawn);
    surface->update(repainted);
    return true;
}

void bevelFollowsPress(LabelButton* button, BevelPlace place, QWidget* surface, WhilePressed look) {
    const bool selected = look == WhilePressed::SunkenAndSelected;
    QObject::connect(button, &LabelButton::pressed, button, [=](Qt::MouseButton mouseButton) {
        if (mouseButton != Qt::LeftButton)
            return;
        drawBevel(place, surface, button, BevelLook::Pressed);
        if (selected)
            button->showSelectedLook(true);
    });
    QObject::connect(button, &LabelButton::released, button, [=] {
        if (selected && !button->isVisible())
            return;
        drawBevel(place, surface, button, BevelLook::Raised);
        if (selected)
            button->showSelectedLook(false);
    });
}

} // namespace vellorin
