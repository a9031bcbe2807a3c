#pragma once

#include "platform/Twips.h"

#include <QRect>

#include <array>

namespace vellorin {

// Where the operation editor's controls lie, laid out in twips as the window was designed
// and placed on whole pixels.

// The window's inside, the same as every editor's: an outer 10650 x 7485 twips less the
// frame and the caption.
constexpr QSize operationEditorSize(10530 / twipsPerPixel, 7080 / twipsPerPixel);

// The two lists side by side with their captions, the description under the left one.
constexpr QRect operationListCaptionPlace = twipsToPixelRect(120, 60, 5055, 225);
constexpr QRect operationListPlace = twipsToPixelRect(120, 330, 5055, 3540);
constexpr QRect sequenceListCaptionPlace = twipsToPixelRect(5340, 60, 5055, 225);
constexpr QRect sequenceListPlace = twipsToPixelRect(5340, 330, 5055, 3540);
constexpr QRect descriptionPlace = twipsToPixelRect(120, 3990, 5055, 1155);

// The buttons under the sequence list and the guidance beneath them (sized to its text).
constexpr QRect addButtonPlace = twipsToPixelRect(5340, 4380, 675, 225);
constexpr QRect insertButtonPlace = twipsToPixelRect(6060, 4380, 675, 225);
constexpr QRect deleteButtonPlace = twipsToPixelRect(6780, 4380, 675, 225);
constexpr QRect createFromTemplateButtonPlace = twipsToPixelRect(7830, 4380, 825, 225);
constexpr QRect saveAsTemplateButtonPlace = twipsToPixelRect(8700, 4380, 825, 225);
constexpr QRect sequenceClearButtonPlace = twipsToPixelRect(9570, 4380, 825, 225);
constexpr QPoint guidanceTopLeft(5490 / twipsPerPixel, 4710 / twipsPerPixel);

// What the table shows when the casting is chosen.
constexpr QRect shownAtChoiceCaptionPlace = twipsToPixelRect(3420, 5340, 3705, 225);
// The first caption is the longest: its box starts further left to hold it whole.
constexpr QRect messageShownPlace = twipsToPixelRect(390, 5610, 2295, 225);
constexpr QRect cardsShownPlace = twipsToPixelRect(2730, 5610, 2175, 225);
constexpr QRect backgroundShownPlace = twipsToPixelRect(4950, 5610, 2175, 225);
constexpr QRect backgroundChoicePlace = twipsToPixelRect(7170, 5580, 2055, 315);
constexpr QRect previewButtonPlace = twipsToPixelRect(9360, 5610, 1005, 225);

// The casting's message.
constexpr QRect messageCaptionPlace = twipsToPixelRect(3600, 6000, 3375, 225);
constexpr QRect messageBoxPlace = twipsToPixelRect(120, 6210, 10215, 285);

constexpr QRect editorSaveButtonPlace = twipsToPixelRect(7230, 6780, 1455, 225);
constexpr QRect editorCloseButtonPlace = twipsToPixelRect(8880, 6780, 1455, 225);

// The three rules across the window: above the items shown at the choice, above the
// message and above the save buttons.
constexpr std::array<int, 3> operationEditorRuleTops{5220 / twipsPerPixel, 5940 / twipsPerPixel,
                                                     6630 / twipsPerPixel};

} // namespace vellorin
