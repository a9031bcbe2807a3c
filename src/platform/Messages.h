#pragma once

#include "platform/Replaceable.h"

#include <QString>

namespace vellorin {

// Title of every message box of the program.
inline const QString messageTitle = QStringLiteral("Vellorin");

// What the user wants done with edits not yet saved, as a window with edits closes.
enum class SaveChoice { Save, Discard, Cancel };

// Message boxes: an OK box, a Yes/No question where only Yes proceeds, or the question
// whether to save edits before a window closes ("保存", "破棄" or "キャンセル"). Every
// question's default is the answer that changes nothing, いいえ or キャンセル, so that an
// Enter pressed too soon never writes, prints or deletes.
class Messages : public Replaceable<Messages> {
public:
    virtual ~Messages() = default;
    virtual void showOk(const QString& text) = 0;
    virtual bool askYesNo(const QString& text) = 0;
    virtual SaveChoice askSaveChanges(const QString& text) = 0;

    // The messages in use; tests install a scripted double, nullptr restores the real one.
    static Messages& current();
};

// Message boxes of the window system, titled messageTitle.
class WindowMessages final : public Messages {
public:
    void showOk(const QString& text) override;
    bool askYesNo(const QString& text) override;
    SaveChoice askSaveChanges(const QString& text) override;
};

// "内部関数 <name> でエラーが発生しました。": a procedure that cannot do its work says so.
void showInternalError(const QString& procedureName);

} // namespace vellorin
