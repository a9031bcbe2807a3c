/*
 * Shows the program's HTML help in a QTextBrowser whose back and forward buttons follow the
 * browser's history, plus a home button. A page name such as "editors.html#card-editor" becomes a
 * file URL with a fragment, and a missing file falls back to the index page. addHelpKey installs
 * an application-wide F1 that passes the help page of the front ToolWindow to a caller-given
 * function.
 */
#include "shell/help/HelpWindow.h"

#include "platform/Messages.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vellorin {

namespace {

constexpr QSize helpWindowSize(760, 560);

QUrl helpFileAddress(const QString& file) {
    // Uses an absolute file URL so that relative links inside a page resolve against that page's
    // folder.
    return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
}

QString indexFile() {
    return ownOrShippedFile(QString::fromLatin1(helpIndexPage));
}

// The page's own file, with its section; the first page when the page has no file.
QUrl pageAddress(const QString& page) {
    // For "editors.html#card-editor", path is "editors.html" and the fragment read later is
    // "card-editor".
    const QString path = page.section(u'#', 0, 0);
    const QString file = ownOrShippedFile(QStringLiteral("HELP/") + path);
    // An empty path, as in "#intro", or a missing file opens the index without any fragment.
    if (path.isEmpty() || !QFileInfo(file).isFile())
        return helpFileAddress(indexFile());
    QUrl address = helpFileAddress(file);
    if (page.contains(u'#'))
        address.setFragment(page.section(u'#', 1));
    return address;
}

} // namespace

// The help takes no fonts of the settings and leaves F1 on the page it shows.
HelpWindow::HelpWindow(QWidget* tableWindow)
    : ToolWindow({.name = QStringLiteral("Vellorin ヘルプ"), .sizing = Sizing::Free}, tableWindow),
      browser(new QTextBrowser(this)), backButton(new QPushButton(QStringLiteral("戻る"), this)),
      forwardButton(new QPushButton(QStringLiteral("進む"), this)),
      homeButton(new QPushButton(QStringLiteral("目次"), this)) {
    browser->setOpenLinks(true);
    // Links are followed inside the browser, and external links are not opened.
    browser->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton);
    buttons->addWidget(forwardButton);
    buttons->addWidget(homeButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser);

    // Both buttons stay disabled until the browser reports that history is available.
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
    connect(backButton, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(homeButton, &QPushButton::clicked, browser, &QTextBrowser::home);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QWidget::setEnabled);
    resize(helpWindowSize);
    // The first source is where QTextBrowser::home returns to.
    browser->setSource(helpFileAddress(indexFile()));
}

void HelpWindow::showPage(const QString& page) {
    if (!page.isEmpty())
        browser->setSource(pageAddress(page));
}

bool helpDocumentFound() {
    if (QFileInfo(indexFile()).isFile())
        return true;
    Messages::current().showOk(QStringLiteral("ヘルプファイル %1 が見つかりません。")
                                   .arg(QDir::toNativeSeparators(indexFile())));
    return false;
}

void addHelpKey(QWidget* window, std::function<void(const QString& page)> openHelp) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    // ApplicationShortcut makes F1 fire whichever window of the program has the focus.
    key->setContext(Qt::ApplicationShortcut);
    QObject::connect(key, &QShortcut::activated, window, [openHelp = std::move(openHelp)] {
        const auto* tool = qobject_cast<const ToolWindow*>(QApplication::activeWindow());
        // If the front window is not a ToolWindow, openHelp receives an empty page.
        openHelp(tool ? tool->helpPage() : QString());
    });
}

} // namespace vellorin
