#pragma once

#include "platform/Messages.h"

#include <QStringList>

#include <deque>

namespace vellorin::testing {

// Records every message shown and answers questions from their scripts (No, and
// キャンセル for the question whether to save, when a script runs out).
// Installed for as long as it lives; the messages in use before come back afterwards.
class ScriptedMessages final : public Messages {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    void showOk(const QString& text) override;
    bool askYesNo(const QString& text) override;
    SaveChoice askSaveChanges(const QString& text) override;

    QStringList shown;
    std::deque<bool> answers;
    std::deque<SaveChoice> saveChoices;

private:
    Messages* previous;
};

} // namespace vellorin::testing
