#include "table/Bevel.h"

#include "platform/Messages.h"
#include "table/LabelButton.h"

namespace vellorin {

namespace {

enum class BevelErrors { Reported, Silent, Ignored };

struct BevelWay {
    const char* name;
    BevelUnits units;
    BevelErrors errors;
};

bool failed(const BevelWay& way) {
    switch (way.errors) {
    case BevelErrors::Reported:
        showInternalError(QString::fromLatin1(way.name));
        return false;
    case BevelErrors::Silent:
        return false;
    case BevelErrors::Ignored:
        return true;
    }
    return false;
}

// The bevel is remembered on the button and painted by its surface; a button that does
// not lie on the surface has no place there to be drawn at.
bool drawBevel(const BevelWay& way, QWidget* surface, LabelButton* button, BevelLook look,
               BevelFrame frame) {
    if (!surface || !button || button->parentWidget() != surface)
        return failed(way);
    button->rememberBevel({way.units, look, frame});
    surface->update();
    return true;
}

} // namespace

bool drawBarBevel(QWidget* surface, LabelButton* button, BevelLook look, BevelFrame frame) {
    return drawBevel({"drawBarBevel", BevelUnits::Pixels, BevelErrors::Reported}, surface, button,
                     look, frame);
}

bool drawToolbarBevel(QWidget* surface, LabelButton* button, BevelLook look, BevelFrame frame) {
    return drawBevel({"drawToolbarBevel", BevelUnits::Pixels, BevelErrors::Silent}, surface, button,
                     look, frame);
}

bool drawTableBevel(QWidget* surface, LabelButton* button, BevelLook look, BevelFrame frame) {
    return drawBevel({"drawTableBevel", BevelUnits::Pixels, BevelErrors::Reported}, surface, button,
                     look, frame);
}

bool drawWindowBevel(QWidget* surface, LabelButton* button, BevelLook look, BevelFrame frame) {
    return drawBevel({"drawWindowBevel", BevelUnits::Twips, BevelErrors::Reported}, surface, button,
                     look, frame);
}

bool drawTwipBarBevel(QWidget* surface, LabelButton* button, BevelLook look, BevelFrame frame) {
    return drawBevel({"drawTwipBarBevel", BevelUnits::Twips, BevelErrors::Ignored}, surface, button,
                     look, frame);
}

} // namespace vellorin
