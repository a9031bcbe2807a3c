#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace vellorin {

Messages& Messages::current() {
    static WindowMessages windowMessages;
    return installedOr(windowMessages);
}

void WindowMessages::showOk(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, messageTitle, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Messages name files and texts from files: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool WindowMessages::askYesNo(const QString& text, bool yesIsDefault) {
    QMessageBox box(QMessageBox::Question, messageTitle, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void showInternalError(const QString& procedureName) {
    Messages::current().showOk(QStringLiteral("内部関数 ") + procedureName +
                               QStringLiteral(" でエラーが発生しました。"));
}

} // namespace vellorin
