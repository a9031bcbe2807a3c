#pragma once

#include <QFont>

class QWidget;

namespace vellorin {

struct SettingsRecord;

// The settings' font slots: which element of a window draws in which slot.
enum class FontSlot : int {
    Common = 0,
    PositionLabel = 1,
    CardName = 2,
    CastingMessage = 3,
    OperationReadout = 4,
    OperationHelp = 5,
    UpperMeaningBar = 6,
    LowerMeaningBar = 7,
    MeaningPanel = 8,
    CastingBar = 12,
    CommandBar = 13,
    StartupMessage = 14,
    CardEditorMeaning = 15,
    ResultList = 16,
    CastingDescription = 17,
};

// `base` with the name and size of the font slot (0..20) of the settings. A name that no
// installed font or font substitute answers to, and a size that is not positive, keep
// what `base` has; so does a slot outside 0..20.
QFont slotFont(const SettingsRecord& settings, int slot, const QFont& base);

// Gives `control` the font of the slot, as far as it can take it.
void applySlotFont(const SettingsRecord& settings, QWidget* control, FontSlot slot);

// The same on a zoomed table or bar: the slot's size times `zoom`. `shownZoom` is the zoom
// the control's font was last given, so that its own size is found again.
void applyZoomedSlotFont(const SettingsRecord& settings, QWidget* control, FontSlot slot,
                         double shownZoom, double zoom);

} // namespace vellorin
