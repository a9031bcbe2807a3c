/*
 * A function-local static, built on the first call and shared by every caller after it.
 */
#include "startup/ProgramState.h"

namespace vellorin {

ProgramState& program() {
    static ProgramState state;
    return state;
}

} // namespace vellorin
