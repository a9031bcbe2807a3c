#pragma once

#include <functional>

class QObject;

namespace vellorin {

// Calls `handler` on the event loop each time the system asks the program to end: SIGTERM
// (the desktop session ending, a kill), SIGHUP (its terminal gone) or SIGINT (Ctrl+C). The
// program can then close as the user would close it and keep its settings and history.
// One handler for the life of `context`.
void onEndRequest(QObject* context, std::function<void()> handler);

} // namespace vellorin
