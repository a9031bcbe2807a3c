#pragma once

#include "widgets/ToolWindow.h"

#include <QString>

#include <functional>

class QPushButton;
class QTextBrowser;

namespace vellorin {

// "Vellorin ヘルプ": the program's help, the HTML pages of the program folder's HELP folder in
// a browser with back, forward and contents buttons. The user may size it as they like.
class HelpWindow final : public ToolWindow {
    Q_OBJECT

public:
    // On the help's first page, which the contents button leads back to.
    explicit HelpWindow(QWidget* tableWindow);

    // Turns to `page` of the HELP folder ("editors.html#card-editor"); an empty page leaves
    // the page shown.
    void showPage(const QString& page);

    QTextBrowser* browser;
    QPushButton* backButton;
    QPushButton* forwardButton;
    QPushButton* homeButton;
};

// The first page of the help document, below the program folder.
inline constexpr const char* helpIndexPage = "HELP/index.html";

// Whether the help document is there; without it a message says which file is missing.
bool helpDocumentFound();

// F1 in any window of the program (whichever of its controls has the focus) asks `openHelp`
// for the help, at the page of the tool window in front; the key lives as long as `window`,
// the table window.
void addHelpKey(QWidget* window, std::function<void(const QString& page)> openHelp);

} // namespace vellorin
