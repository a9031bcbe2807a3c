#pragma once

#include <QCoro/QCoroTask>

namespace vellorin {

class MAIN_P;

// Performs one operation code of a casting's sequence; codes outside 0..59 do nothing.
QCoro::Task<> DISPATCH_OPERATION(MAIN_P& window, int code);

} // namespace vellorin
