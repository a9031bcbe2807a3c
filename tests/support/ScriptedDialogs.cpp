/*
 * Replaces the standard dialogs with queued answers while it lives, and reinstalls the previous
 * dialogs on destruction. Each colour or font request is counted and takes the next answer from
 * its queue.
 */
#include "support/ScriptedDialogs.h"

namespace vellorin::testing {

namespace {

// An empty queue gives nullopt, the same as a queued empty answer.
template <class T> std::optional<T> next(std::deque<std::optional<T>>& script) {
    if (script.empty())
        return std::nullopt;
    std::optional<T> answer = script.front();
    script.pop_front();
    return answer;
}

} // namespace

ScriptedDialogs::ScriptedDialogs() : previous(&StandardDialogs::current()) {
    StandardDialogs::install(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    StandardDialogs::install(previous);
}

std::optional<QColor> ScriptedDialogs::chooseColour(const QColor&, QWidget*) {
    ++coloursAsked;
    return next(colours);
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont&, QWidget*) {
    ++fontsAsked;
    return next(fonts);
}

} // namespace vellorin::testing
