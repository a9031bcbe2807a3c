#include "platform/EndRequests.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace vellorin {

namespace {

// A signal handler may do next to nothing: it writes one byte into a socket whose other
// end the event loop watches.
int requestSockets[2] = {-1, -1};

extern "C" void noteEndRequest(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(requestSockets[0], &byte, 1);
}

void catchEndSignals() {
    struct sigaction action {};
    action.sa_handler = noteEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}

} // namespace

void onEndRequest(QObject* context, std::function<void()> handler) {
    if (requestSockets[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, requestSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(requestSockets[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [handler = std::move(handler)] {
                         char byte = 0;
                         if (::read(requestSockets[1], &byte, 1) == 1)
                             handler();
                     });
    catchEndSignals();
}

} // namespace vellorin
