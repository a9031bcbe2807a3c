/*
 * Routes messages through an overridable sink. current returns the installed sink or, if none is
 * installed, a static WindowMessages. WindowMessages shows modal boxes titled messageTitle over
 * whichever window is active.
 */
#include "shell/platform/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace vellorin {

namespace {
Messages* installedMessages = nullptr;
}

Messages& Messages::current() {
    static WindowMessages windowMessages;
    return installedMessages ? *installedMessages : windowMessages;
}

void Messages::install(Messages* messages) {
    installedMessages = messages;
}

void WindowMessages::showOk(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, messageTitle, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool WindowMessages::askYesNo(const QString& text, bool yesIsDefault) {
    QMessageBox box(QMessageBox::Question, messageTitle, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    // Any result but Yes, including closing the box, gives false.
    return box.exec() == QMessageBox::Yes;
}

} // namespace vellorin
