#pragma once

class QWidget;

namespace vellorin {

class LabelButton;

// The keys every tool window answers: Tab walks its controls as they are read, Esc presses
// its "閉じる" (so closing asks about unsaved edits as the button does), and Ctrl+S presses its
// "保存" when it has one. Esc is taken only when no control of the window used it.
void answerWindowKeys(QWidget* window, LabelButton* closeButton, LabelButton* saveButton = nullptr);

} // namespace vellorin
