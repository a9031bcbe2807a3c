#pragma once

namespace vellorin {

// The program speaks Japanese whatever the system's language: Qt's own texts (the buttons
// of message boxes, the print and file dialogs) are loaded in Japanese too. False when the
// system has no Japanese catalogue of Qt's texts; they stay in English then.
bool installJapaneseQtTranslations();

} // namespace vellorin
