#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace vellorin {

// The program's help: the HTML pages of the program folder's HELP folder in a browser
// with back, forward and contents buttons.
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);

    QTextBrowser* browser;
    QPushButton* backButton;
    QPushButton* forwardButton;
    QPushButton* homeButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The first page of the help document, below the program folder.
inline constexpr const char* helpIndexPage = "HELP/index.html";

// Opens the help window centred on `owner`, or brings the open one forward, on `page` of
// the HELP folder ("editors.html#card-editor"), or on the first page. Without the help
// document there is nothing to show, so a message says which file is missing.
void openHelp(QWidget* owner, const QString& page = {});

// The help window that is open, or nullptr.
HelpWindow* openHelpWindow();

// F1 in any window of the program (whichever of its controls has the focus) opens the help
// over the window in front, at the page of a tool window; the key lives as long as `window`,
// the table window.
void addHelpKey(QWidget* window);

} // namespace vellorin
