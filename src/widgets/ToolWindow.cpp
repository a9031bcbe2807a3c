#include "widgets/ToolWindow.h"

#include "datafiles/RecordText.h"
#include "platform/Messages.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>

namespace vellorin {

ToolWindow::ToolWindow(const QString& name, QWidget* tableWindow, Qt::WindowFlags frame,
                       Sizing sizing)
    : QWidget(tableWindow ? tableWindow->window() : nullptr,
              (frame & ~Qt::WindowType_Mask) | Qt::Dialog),
      name_(name), sizing_(sizing) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(name);
    if (tableWindow)
        setFont(tableWindow->window()->font());
}

QString ToolWindow::nameWith(const QString& edited) const {
    return (name_ + QStringLiteral("　") + edited).trimmed();
}

bool ToolWindow::askAboutUnsavedEdits(const std::function<bool()>& save,
                                      const std::function<void()>& discard, const QString& edited) {
    // A question about a window hidden behind another would leave the user guessing.
    if (isVisible())
        bringForward(*this);
    const QString about = nameWith(edited);
    bool goOn = false;
    switch (Messages::current().askSaveChanges(about + newLine +
                                               QStringLiteral("変更を保存しますか？"))) {
    case SaveChoice::Save:
        goOn = save();
        break;
    case SaveChoice::Discard:
        if (discard)
            discard();
        goOn = true;
        break;
    case SaveChoice::Cancel:
        break;
    }
    if (!goOn && isVisible())
        bringForward(*this);
    return goOn;
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    if (!settleEdits()) {
        event->ignore();
        return;
    }
    leaving();
    event->accept();
    emit closed();
}

} // namespace vellorin
