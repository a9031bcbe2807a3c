#include "table/Bevel.h"

#include "startup/Startup.h"
#include "table/LabelButton.h"

namespace vellorin {

namespace {

enum class BevelErrors { Reported, Silent, Ignored };

struct BevelMember {
    const char* name;
    BevelUnits units;
    BevelErrors errors;
};

constexpr BevelMember bevBar{"BEV_BAR", BevelUnits::Pixels, BevelErrors::Reported};
constexpr BevelMember bevPix{"BEV_PIX", BevelUnits::Pixels, BevelErrors::Silent};
constexpr BevelMember bevM{"BEV_M", BevelUnits::Pixels, BevelErrors::Reported};
constexpr BevelMember bevC{"BEV_C", BevelUnits::Twips, BevelErrors::Reported};
constexpr BevelMember bevTw{"BEV_TW", BevelUnits::Twips, BevelErrors::Ignored};

bool failed(const BevelMember& member) {
    switch (member.errors) {
    case BevelErrors::Reported:
        SHOW_INTERNAL_ERROR(QString::fromLatin1(member.name));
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
bool drawBevel(const BevelMember& member, int state, QWidget* surface, LabelButton* control,
               int flag) {
    if (!surface || !control || control->parentWidget() != surface)
        return failed(member);
    if (state != bevelRaised && state != bevelPressed)
        return true;
    control->rememberBevel({member.units, state, flag});
    surface->update();
    return true;
}

} // namespace

bool BEV_BAR(int state, QWidget* surface, LabelButton* control, int flag) {
    return drawBevel(bevBar, state, surface, control, flag);
}

bool BEV_PIX(int state, QWidget* surface, LabelButton* control, int flag) {
    return drawBevel(bevPix, state, surface, control, flag);
}

bool BEV_M(int state, QWidget* surface, LabelButton* control, int flag) {
    return drawBevel(bevM, state, surface, control, flag);
}

bool BEV_C(int state, QWidget* surface, LabelButton* control, int flag) {
    return drawBevel(bevC, state, surface, control, flag);
}

bool BEV_TW(int state, QWidget* surface, LabelButton* control, int flag) {
    return drawBevel(bevTw, state, surface, control, flag);
}

} // namespace vellorin
