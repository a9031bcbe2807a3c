/*
 * Shows the program's message boxes modally over the active window, in plain text and with
 * messageTitle, and reports a procedure's internal error through whichever messages are in use.
 */
#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vellorin {

Messages& Messages::current() {
    static WindowMessages windowMessages;
    // Returns an installed double when there is one, else the window-system messages made on first
    // use.
    return installedOr(windowMessages);
}

void WindowMessages::showOk(const QString& text) {
    // With no active window the box has no parent.
    QMessageBox box(QMessageBox::NoIcon, messageTitle, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Messages name files and texts from files: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    // exec blocks until the user closes the box.
    box.exec();
}

bool WindowMessages::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, messageTitle, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Enter on its own answers No.
    box.setDefaultButton(QMessageBox::No);
    // Any answer but Yes, a close included, counts as No.
    return box.exec() == QMessageBox::Yes;
}

// Escape or the box's own close answers キャンセル: the window stays open.
SaveChoice WindowMessages::askSaveChanges(const QString& text) {
    // No standard buttons: the three are added with their roles so their order and texts are the
    // program's own.
    QMessageBox box(QMessageBox::Question, messageTitle, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("破棄"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    // Escape and the close button both press this button.
    box.setEscapeButton(cancel);
    box.exec();
    // Buttons are told apart by pointer; anything not Save or Discard is Cancel.
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    if (box.clickedButton() == discard)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

void showInternalError(const QString& procedureName) {
    // The procedure's name is set between the fixed Japanese text.
    Messages::current().showOk(QStringLiteral("内部関数 ") + procedureName +
                               QStringLiteral(" でエラーが発生しました。"));
}

} // namespace vellorin
