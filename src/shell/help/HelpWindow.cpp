#include "shell/help/HelpWindow.h"

#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "table/WindowPlacement.h"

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
    : QWidget(owner, Qt::Window), browser(new QTextBrowser(this)),
      backButton(new QPushButton(QStringLiteral("戻る"), this)),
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

void openHelp(QWidget* owner) {
    if (theHelpWindow) {
        bringForward(*theHelpWindow);
        return;
    }
    const QString indexFile = ownOrShippedFile(QString::fromLatin1(helpIndexPage));
    if (!QFileInfo(indexFile).isFile()) {
        Messages::current().showOk(QStringLiteral("ヘルプファイル %1 が見つかりません。")
                                       .arg(QDir::toNativeSeparators(indexFile)));
        return;
    }
    theHelpWindow = new HelpWindow(owner);
    theHelpWindow->browser->setSource(QUrl::fromLocalFile(QFileInfo(indexFile).absoluteFilePath()));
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
        openHelp(front ? front : window);
    });
}

} // namespace vellorin
