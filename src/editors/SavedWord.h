#pragma once

#include <QString>

class QWidget;

namespace vellorin {
class CastingEditSession;
class ToolWindow;
} // namespace vellorin

namespace vellorin {

// "SP10.DAT に保存しました（18:42）": what a 保存 wrote, by the file's own name, and when.
QString savedWord(const QString& writtenPath);

// A window says its last save in its title, after its name; the editors' places are fixed
// and leave no room for a line of their own, while the title is always in sight.
void showTitleWithWord(QWidget& window, const QString& name, const QString& word);

// An editor of a casting names it in its title, with the notice of a file it would not take
// or else its last save. No session: the window's name alone, with its last save.
void showCastingTitle(ToolWindow& window, const CastingEditSession* session,
                      const QString& lastSave);

} // namespace vellorin
