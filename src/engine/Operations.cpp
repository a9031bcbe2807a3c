/*
 * Performs one operation code on the main window. If the code's row in the operation table has a
 * caption, it is written into Label2[2] first. A switch then picks the action, awaiting the ones
 * that lay out, wait or play a sound.
 */
#include "engine/Operations.h"

#include "engine/EngineWaits.h"
#include "engine/Interpreter.h"
#include "engine/OperationTable.h"
#include "engine/SpecialCards.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/Effects.h"
#include "table/LabelButton.h"
#include "table/TableImages.h"
#include "table/TableLayout.h"

namespace vellorin {

namespace {

// Operations 4 to 9: what each lays out, in order.
QCoro::Task<> displayCasting(MAIN_P& window, int code) {
    // Each flag picks one step, and the steps run in this order: code 5 lays the cards, shows the
    // labels and draws the lines, while code 9 only draws the lines.
    const bool cards = code >= 4 && code <= 8;
    const bool labels = code == 4 || code == 5 || code == 7;
    const bool names = code == 4 || code == 6;
    const bool lines = code == 5 || code == 9;
    if (cards)
        co_await LAY_CASTING_CARDS(window);
    if (labels)
        co_await SHOW_LABELS(window);
    if (names)
        HIDE_NAMES(window);
    if (lines)
        DRAW_LINES(window);
}

// Operation 37 and the other generic waits: until next, a right click or a stop.
QCoro::Task<> genericWait() {
    EngineState& engine = program().engine;
    // Zero opens the wait, and it ends only when other code sets waitReleased to -1.
    engine.waitReleased = 0;
    co_await waitUntil([&engine] { return engine.waitReleased == -1; });
}

} // namespace

QCoro::Task<> DISPATCH_OPERATION(MAIN_P& window, int code) {
    // Codes outside the table are dropped before the table is indexed.
    if (code < 0 || code >= operationCodeCount)
        co_return;
    if (const auto& caption = operationTable()[code].caption)
        window.Label2[2]->setText(*caption);
    switch (code) {
    case 0:
        CLEAR_TABLE(window);
        break;
    case 1:
        SHOW_CASTING_MESSAGE(window);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        co_await displayCasting(window, code);
        break;
    case 22:
        RESET_DECK_ORDER(program());
        break;
    case 34:
    case 35:
    case 36:
        // Code 34 sets jump target 1, 35 sets 2 and 36 sets 3.
        program().engine.jumpTarget = static_cast<std::int16_t>(code - 33);
        break;
    case 37:
        co_await genericWait();
        break;
    case 38:
        END_CASTING(window);
        break;
    case 39:
        window.clearBackgroundPicture();
        break;
    default:
        // Codes 40 to 49 show backgrounds 1 to 10, and 50 to 59 play sounds 1 to 10. Any other
        // code left here does nothing beyond its caption.
        if (code >= 40 && code <= 49)
            SHOW_BACKGROUND(window, code - 39);
        else if (code >= 50 && code <= 59)
            co_await PLAY_OPERATION_SOUND(code - 49);
        break;
    }
}

} // namespace vellorin
