// Right clicks on the table drive the casting like the start button does.
#include "engine/Interpreter.h"
#include "shell/MAIN_P.h"
#include "table/TableLabel.h"

namespace vellorin {

void MAIN_P::connectTable() {
    // Connects a label's right press to action; other buttons are ignored.
    const auto onRightClick = [this](TableLabel* label, auto action) {
        connect(label, &TableLabel::pressed, this, [action](Qt::MouseButton button, QPoint) {
            if (button == Qt::RightButton)
                action();
        });
    };
    const auto advance = [this] { startOrAdvance(); };
    const auto next = [this] { NEXT_STEP(*this); };
    // The background, position labels, card names and casting message go through startOrAdvance
    // and its checks. The read-outs call NEXT_STEP directly, without those checks.
    connect(this, &MAIN_P::tableRightClicked, this, advance);
    for (int i = 1; i <= 78; ++i) {
        onRightClick(Label10[i], advance);
        onRightClick(Label3[i], advance);
    }
    onRightClick(Label6, advance);
    for (TableLabel* readOut : {Label5, Label14, Label18[0], Label18[1], Label18[2]})
        onRightClick(readOut, next);
}

} // namespace vellorin
