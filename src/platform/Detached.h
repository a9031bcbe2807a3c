#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <coroutine>
#include <exception>

namespace vellorin {

namespace detail {

// A coroutine that starts at once and frees itself when it ends; nothing awaits it.
struct DetachedCoroutine {
    struct promise_type {
        DetachedCoroutine get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
};

void reportUnexpectedException(const QString& what, const char* message);

} // namespace detail

// Starts a task that nobody awaits, such as a casting's run begun by a click. An exception
// that leaves such a task would vanish with it; it is reported instead, with `what` saying
// which task it was.
template <class T> void startDetached(QCoro::Task<T> task, QString what) {
    [](QCoro::Task<T> task, QString what) -> detail::DetachedCoroutine {
        try {
            co_await std::move(task);
        } catch (const std::exception& error) {
            detail::reportUnexpectedException(what, error.what());
        } catch (...) {
            detail::reportUnexpectedException(what, "an exception of an unknown kind");
        }
    }(std::move(task), std::move(what));
}

} // namespace vellorin
