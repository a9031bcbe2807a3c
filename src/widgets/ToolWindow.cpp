/*
 * Gives every tool window its frame, owner, caption, fonts and keys, and guards its closing.
 * closeEvent asks settleEdits first, and only when that agrees does it run leaving, accept, and
 * emit closed; WA_DeleteOnClose then deletes the window. askAboutUnsavedEdits is the shared
 * question that a subclass's settleEdits can use; it brings the window forward before asking, and
 * again when the user stays.
 */
#include "widgets/ToolWindow.h"

#include "datafiles/RecordText.h"
#include "platform/Messages.h"
#include "widgets/LabelButton.h"
#include "widgets/WindowKeys.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>

namespace vellorin {

namespace {

Qt::WindowFlags frameOf(const ToolWindow::Description& description) {
    // A free-size window keeps the standard dialog title bar with every button; the others
    // customise the title bar to a title and a close box, plus a minimise box when the description
    // allows it.
    if (description.sizing == ToolWindow::Sizing::Free)
        return Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const Qt::WindowFlags frame =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    return description.minimises ? frame | Qt::WindowMinimizeButtonHint : frame;
}

} // namespace

// The owner is the table window's top-level window, not whichever widget was passed.
ToolWindow::ToolWindow(const Description& description, QWidget* tableWindow)
    : QWidget(tableWindow ? tableWindow->window() : nullptr, frameOf(description)),
      description(description) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(description.name);
    // The fonts of the settings are given as changes of the table window's font.
    if (tableWindow && description.fonts)
        setFont(tableWindow->window()->font());
    if (description.fonts)
        registerFontedWindow(*description.fonts, this);
    new WindowKeys(*this);
}

QString ToolWindow::nameWith(const QString& edited) const {
    // The separator is a full-width space; trimmed drops it again when edited is empty, leaving
    // just the name.
    return (description.name + QStringLiteral("　") + edited).trimmed();
}

void ToolWindow::saveEdits() {
    if (saveButton)
        saveButton->click();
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
        // The save decides: a failed save leaves goOn false, and the window stays open.
        goOn = save();
        break;
    case SaveChoice::Discard:
        // discard is optional; the window goes on whether or not one was given.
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

bool ToolWindow::event(QEvent* event) {
    // Polish comes after every constructor has finished and before the first show, so a subclass's
    // override of applyWindowFonts runs here; a call from the base constructor would reach only
    // the base version.
    if (event->type() == QEvent::Polish)
        applyWindowFonts();
    return QWidget::event(event);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open and undeleted, and skips both leaving and closed.
    if (!settleEdits()) {
        event->ignore();
        return;
    }
    leaving();
    event->accept();
    emit closed();
}

} // namespace vellorin
