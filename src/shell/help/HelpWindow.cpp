#include "shell/help/HelpWindow.h"

#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "widgets/ToolWindow.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vellorin {

namespace {

QPointer<HelpWindow> theHelpWindow;

constexpr QSize helpWindowSize(760, 560);

} // namespace

HelpWindow::HelpWindow(QWidget* owner)
    // A dialog of the table window, which the window system keeps above it.
    : QWidget(owner, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      browser(new QTextBrowser(this)), backButton(new QPushButton(QStringLiteral("戻る"), this)),
      forwardButton(new QPushButton(QStringLiteral("進む"), this)),
      homeButton(new QPushButton(QStringLiteral("目次"), this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vellorin ヘルプ"));
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton);
    buttons->addWidget(forwardButton);
    buttons->addWidget(homeButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser);

    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
    connect(backButton, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(homeButton, &QPushButton::clicked, browser, &QTextBrowser::home);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QWidget::setEnabled);
    resize(helpWindowSize);
}

// Esc reaches the window from the page, which has no use for it.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

namespace {

QUrl helpFileAddress(const QString& file) {
    return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
}

// The page's own file, with its section; the first page when the page has no file.
QUrl pageAddress(const QString& page) {
    const QString path = page.section(u'#', 0, 0);
    const QString file = ownOrShippedFile(QStringLiteral("HELP/") + path);
    if (path.isEmpty() || !QFileInfo(file).isFile())
        return helpFileAddress(ownOrShippedFile(QString::fromLatin1(helpIndexPage)));
    QUrl address = helpFileAddress(file);
    if (page.contains(u'#'))
        address.setFragment(page.section(u'#', 1));
    return address;
}

// The window every other window belongs to: the help outlives the tool window it was asked
// for in.
QWidget* outermostWindow(QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    while (window && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

} // namespace

void openHelp(QWidget* owner, const QString& page) {
    if (theHelpWindow) {
        if (!page.isEmpty())
            theHelpWindow->browser->setSource(pageAddress(page));
        bringForward(*theHelpWindow);
        return;
    }
    const QString indexFile = ownOrShippedFile(QString::fromLatin1(helpIndexPage));
    if (!QFileInfo(indexFile).isFile()) {
        Messages::current().showOk(QStringLiteral("ヘルプファイル %1 が見つかりません。")
                                       .arg(QDir::toNativeSeparators(indexFile)));
        return;
    }
    theHelpWindow = new HelpWindow(outermostWindow(owner));
    // The contents button leads to the first page, whichever page was opened.
    theHelpWindow->browser->setSource(helpFileAddress(indexFile));
    if (!page.isEmpty())
        theHelpWindow->browser->setSource(pageAddress(page));
    if (owner)
        centreOn(*theHelpWindow, *owner->window());
    theHelpWindow->show();
    theHelpWindow->activateWindow();
}

HelpWindow* openHelpWindow() {
    return theHelpWindow;
}

void addHelpKey(QWidget* window) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::ApplicationShortcut);
    QObject::connect(key, &QShortcut::activated, window, [window] {
        QWidget* front = QApplication::activeWindow();
        const auto* tool = qobject_cast<const ToolWindow*>(front);
        openHelp(front ? front : window, tool ? tool->helpPage() : QString());
    });
}

} // namespace vellorin
