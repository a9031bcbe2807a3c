/*
 * Shows one result text from the history in a text box, with a history bar above it and a command
 * bar below. The constructor builds the buttons, then colours and places them, and shows the
 * newest result. It then follows resultRecorded, so each new result replaces the text at once.
 * Every change to the text goes through showText, which also keeps the raw text that printText
 * prints; copying reads the box itself. Clearing, printing and writing the page each ask a yes/no
 * question first. An entry is read with results.text only after results.show has selected it.
 */
#include "results/ResultListWindow.h"

#include "datafiles/ProgramData.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/PrinterChoice.h"
#include "platform/Printing.h"
#include "results/ReadingResults.h"
#include "results/ResultListPlaces.h"
#include "results/ResultPrinting.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/BevelPainting.h"
#include "widgets/LabelButton.h"
#include "widgets/SlotFonts.h"

#include <QPrinter>
#include <QTextEdit>

namespace vellorin {

ResultListWindow::ResultListWindow(ReadingResults& results, ProgramData& program,
                                   QWidget* tableWindow, const QImage& topBarPicture,
                                   const QImage& bottomBarPicture)
    : PaperWindow({.name = QStringLiteral("結果一覧表示"),
                   .fonts = WindowCode::ResultList,
                   .helpPage = QStringLiteral("commands.html#result-list")},
                  tableWindow, program.settings, topBarPicture, bottomBarPicture),
      results(results), program(program), tableWindow(tableWindow) {
    // The buttons and the text box must exist before colours and places are applied to them, so
    // creation comes first.
    createControls();
    applyColours();
    placeControls();
    // A newly recorded result replaces whichever history entry was being viewed, even an older one
    // the user stepped back to.
    connect(&results, &ReadingResults::resultRecorded, this,
            [this] { showText(this->results.text()); });
    // When show(0) fails, the box starts empty instead of showing any text.
    showText(results.show(0) ? results.text() : QString());
}

ResultListWindow::~ResultListWindow() = default;

void ResultListWindow::createControls() {
    topBar->setToolTip(QStringLiteral("履歴"));
    // Index 0 is the current result and 1..10 step back through the history, the same numbering
    // that historyButtonPlace and showHistory take as `back`.
    historyButtons[0] = new LabelButton(QStringLiteral("今回"), topBar);
    for (int back = 1; back <= 10; ++back)
        historyButtons[back] = new LabelButton(QString::number(back), topBar);
    clearButton = new LabelButton(QStringLiteral("クリア"), topBar);
    closeButton = new LabelButton(QStringLiteral("閉じる"), commandBar);
    copyButton = new LabelButton(QStringLiteral("コピー"), commandBar);
    printTextButton = new LabelButton(QStringLiteral("テキスト印刷"), commandBar);
    printImageButton = new LabelButton(QStringLiteral("イメージ印刷"), commandBar);
    pageButton = new LabelButton(QStringLiteral("HTM"), commandBar);
    textBox = new QTextEdit(this);
    // Only plain text enters the box, so the text that is copied carries no formatting.
    textBox->setAcceptRichText(false);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layOnPaper(textBox);

    for (int back = 0; back <= 10; ++back) {
        bevelFollowsPress(historyButtons[back], BevelPlace::WindowBar, topBar,
                          WhilePressed::SunkenAndSelected);
        // A history button acts as soon as it is pressed.
        connect(historyButtons[back], &LabelButton::pressed, this, [this, back](Qt::MouseButton b) {
            // Presses with other mouse buttons leave the shown entry unchanged.
            if (b == Qt::LeftButton)
                showHistory(back);
        });
    }
    bevelFollowsPress(clearButton, BevelPlace::WindowBar, topBar, WhilePressed::SunkenAndSelected);
    connect(clearButton, &LabelButton::clicked, this, &ResultListWindow::clearHistory);
    // Each command button is paired with the slot it triggers. The close button has no slot here
    // because QWidget::close returns bool and cannot be stored in this pointer type; it is wired
    // to QWidget::close in the loop.
    const std::pair<LabelButton*, void (ResultListWindow::*)()> commands[] = {
        {closeButton, nullptr},
        {copyButton, &ResultListWindow::copyText},
        {printTextButton, &ResultListWindow::printText},
        {printImageButton, &ResultListWindow::printImage},
        {pageButton, &ResultListWindow::writePage}};
    for (const auto& [button, action] : commands) {
        bevelFollowsPress(button, BevelPlace::WindowBar, commandBar,
                          WhilePressed::SunkenAndSelected);
        if (action)
            connect(button, &LabelButton::clicked, this, action);
        else
            connect(button, &LabelButton::clicked, this, &QWidget::close);
    }
}

void ResultListWindow::placeControls() {
    for (int back = 0; back <= 10; ++back)
        historyButtons[back]->setGeometry(historyButtonPlace(back));
    clearButton->setGeometry(resultClearButtonPlace);
    pageButton->setGeometry(resultPageButtonPlace);
    printImageButton->setGeometry(resultPrintImageButtonPlace);
    printTextButton->setGeometry(resultPrintTextButtonPlace);
    copyButton->setGeometry(resultCopyButtonPlace);
    closeButton->setGeometry(resultCloseButtonPlace);
    // Raised is the resting look; bevelFollowsPress switches a button to sunken and selected while
    // it is pressed.
    for (LabelButton* button : historyButtons)
        drawBevel(BevelPlace::WindowBar, topBar, button, BevelLook::Raised);
    drawBevel(BevelPlace::WindowBar, topBar, clearButton, BevelLook::Raised);
    for (LabelButton* button :
         {closeButton, copyButton, printTextButton, printImageButton, pageButton})
        drawBevel(BevelPlace::WindowBar, commandBar, button, BevelLook::Raised);
}

void ResultListWindow::applyWindowFonts() {
    const SettingsRecord& settings = program.settings;
    // The result text has its own font slot, and the command and history buttons share the common
    // slot.
    applySlotFont(settings, textBox, FontSlot::ResultList);
    for (LabelButton* button :
         {closeButton, copyButton, printTextButton, printImageButton, pageButton})
        applySlotFont(settings, button, FontSlot::Common);
    for (LabelButton* button : historyButtons)
        applySlotFont(settings, button, FontSlot::Common);
}

// The text box shows the text centred, line by line.
void ResultListWindow::showText(const QString& text) {
    // The raw text keeps its CR+LF pairs because printedLines splits on CR. Text already converted
    // to line feeds would give it no lines: "A\r\nB\r\n" prints as two lines, while "A\nB\n"
    // prints none.
    shownText_ = text;
    QString shown = text;
    // Each CR+LF pair becomes a single line feed, so each line of the result becomes one
    // paragraph.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textBox->setPlainText(shown);
    // Alignment is a block format, so the whole document is selected and centring is merged into
    // every paragraph. This must follow setPlainText, which replaces all the blocks.
    QTextCursor all(textBox->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    // Brings the view back to the start of the text.
    textBox->moveCursor(QTextCursor::Start);
}

void ResultListWindow::showHistory(int back) {
    // When show(back) fails, the box is emptied instead of keeping the previous entry's text.
    showText(results.show(back) ? results.text() : QString());
}

void ResultListWindow::clearHistory() {
    if (!Messages::current().askYesNo(
            QStringLiteral("結果表示をすべて消去します。よろしいですか？")))
        return;
    results.clearHistory();
    // The box is emptied as well, so nothing from the cleared history stays on screen.
    showText(QString());
}

void ResultListWindow::copyText() {
    // Copies the box's current contents, whose line ends are the line feeds that showText left,
    // not CR+LF.
    Clipboard::current().setText(textBox->toPlainText());
}

void ResultListWindow::printText() {
    if (!Messages::current().askYesNo(
            QStringLiteral("結果のテキストをプリンタに送ります。よろしいですか？")))
        return;
    // The lines are built before the printer dialog, so when there are none the short-circuit
    // below returns without ever opening the dialog.
    const QStringList lines = printedLines(shownText_);
    QPrinter printer(QPrinter::HighResolution);
    // Nothing shown, nothing printed.
    if (lines.isEmpty() || !PrinterChoice::current().choose(printer, this))
        return;
    // The paper uses the box's font, which applyWindowFonts takes from the result-list font slot.
    printLines(printer, textBox->font(), lines);
}

void ResultListWindow::printImage() {
    if (!Messages::current().askYesNo(
            QStringLiteral("画面のイメージをプリンタに送ります。よろしいですか？")))
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Without a table window there is nothing to print, and the printer dialog is never opened.
    if (tableWindow && PrinterChoice::current().choose(printer, this))
        printWidgetImage(printer, *tableWindow);
}

void ResultListWindow::writePage() {
    // This check comes before any question, so the user is asked to confirm only when a result is
    // shown.
    if (!results.showsAResult()) {
        Messages::current().showOk(
            QStringLiteral("表示されている結果がありません。結果.HTMは更新されません。"));
        return;
    }
    if (Messages::current().askYesNo(QStringLiteral("表示されている内容で結果.HTMを更新します。\r\n"
                                                    "この操作では結果.BMPは更新されません。\r\n"
                                                    "よろしいですか？")))
        results.writePage();
}

} // namespace vellorin
