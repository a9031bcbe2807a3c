#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace vellorin::benchmarks {

// Lets a scripted user look at the table every millisecond, as a quick reader would, until
// its reading is finished or five minutes have passed.
template <class User> void watchUntilFinished(User& user) {
    using namespace std::chrono_literals;
    QEventLoop loop;
    QTimer looking;
    looking.setTimerType(Qt::PreciseTimer);
    QObject::connect(&looking, &QTimer::timeout, [&] {
        user.look();
        if (user.finished)
            loop.quit();
    });
    looking.start(1ms);
    QTimer::singleShot(5min, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace vellorin::benchmarks
