/*
 * Records every text shown and answers questions from the front of its scripts. Construction
 * installs it over the messages in use and destruction reinstalls those, so nested instances must
 * end in the reverse order of their start.
 */
#include "support/ScriptedMessages.h"

namespace vellorin::testing {

ScriptedMessages::ScriptedMessages() : previous(&Messages::current()) {
    Messages::install(this);
}

ScriptedMessages::~ScriptedMessages() {
    Messages::install(previous);
}

void ScriptedMessages::showOk(const QString& text) {
    shown.append(text);
}

bool ScriptedMessages::askYesNo(const QString& text) {
    shown.append(text);
    // An empty script answers No, so an unscripted question still returns at once.
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

SaveChoice ScriptedMessages::askSaveChanges(const QString& text) {
    shown.append(text);
    if (saveChoices.empty())
        return SaveChoice::Cancel;
    const SaveChoice choice = saveChoices.front();
    saveChoices.pop_front();
    return choice;
}

} // namespace vellorin::testing
