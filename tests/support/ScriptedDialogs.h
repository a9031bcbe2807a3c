#pragma once

#include "platform/StandardDialogs.h"

#include <deque>

namespace vellorin::testing {

// Answers the colour and font dialogs from a script (cancelled when it runs out) and counts
// how often each was asked. Installed for as long as it lives.
class ScriptedDialogs final : public StandardDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    std::optional<QColor> chooseColour(const QColor& initial, QWidget* parent) override;
    std::optional<QFont> chooseFont(const QFont& initial, QWidget* parent) override;

    std::deque<std::optional<QColor>> colours;
    std::deque<std::optional<QFont>> fonts;
    int coloursAsked = 0;
    int fontsAsked = 0;

private:
    StandardDialogs* previous;
};

} // namespace vellorin::testing
