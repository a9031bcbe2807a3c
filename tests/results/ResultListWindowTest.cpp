/*
 * Tests the result list window: showing the newest result or an older history slot, clearing after
 * a question, copying and printing the text, printing the table picture and writing the result
 * page. KeptClipboard and PrintToPdf install themselves as the platform clipboard and printer
 * choice when built and remove themselves when destroyed, so each must be declared before the
 * window uses it. The ResultList fixture opens the window over the fixture's results, program and
 * table, and record adds a result through ReadingResults while the window is open or closed.
 */
#include "results/ResultListWindow.h"

#include "ResultsOnATable.h"
#include "datafiles/HistoryRing.h"
#include "platform/Clipboard.h"
#include "platform/PrinterChoice.h"
#include "support/QtPrinters.h"
#include "widgets/LabelButton.h"

#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QTextEdit>

namespace vellorin {
namespace {

// Keeps what is put on it.
class KeptClipboard final : public Clipboard {
public:
    // Installs itself while alive; the destructor installs nullptr so nothing reaches this object
    // after the test ends.
    KeptClipboard() { Clipboard::install(this); }
    ~KeptClipboard() override { Clipboard::install(nullptr); }
    // Only text is kept; image calls keep nothing, which is all the copy test needs.
    QString text() override { return kept; }
    void setText(const QString& text) override { kept = text; }
    QImage image() override { return {}; }
    std::optional<QSize> imageSize() override { return std::nullopt; }
    void setImage(const QImage&) override {}
    void clear() override { kept.clear(); }
    QString kept;
};

// Every print goes to a PDF file, which is read back as text.
class PrintToPdf final : public PrinterChoice {
public:
    explicit PrintToPdf(QString path) : path(std::move(path)) { PrinterChoice::install(this); }
    ~PrintToPdf() override { PrinterChoice::install(nullptr); }
    // Counts every choice and returns true so the print goes ahead, always into the PDF at path.
    bool choose(QPrinter& printer, QWidget*) override {
        ++chosen;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    }
    // Runs the pdftotext tool with "-layout" and "-" as its output, so the page text comes back on
    // standard output; without that tool the text is empty.
    QString printedText() const {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", path, "-"});
        pdftotext.waitForFinished();
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
    QString path;
    int chosen = 0;
};

class ResultList : public testing::ResultsOnATable {
protected:
    ResultListWindow& open() {
        // The window goes into a QPointer, which turns null if the window is deleted.
        window = new ResultListWindow(results, program, &table, QImage(), QImage());
        window->show();
        return *window;
    }
    // A press and a release together make the click that LabelButton acts on.
    void press(LabelButton* button) {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }
    QString shown() const { return window->textBox->toPlainText(); }
    // A reading whose first position bears the label given.
    void record(const QString& label) {
        // The first position's label marks each recorded result, so a test can tell which slot is
        // shown.
        auto [casting, reading] = layOutReading();
        casting.position(1).label = label;
        results.record(casting, reading, 2);
    }

    QPointer<ResultListWindow> window;
};

// The newest result shows first, and a history button shows an older slot or empty text. Slot 3 is
// empty with two results. With the window already open, a third result shows at once. The width
// stays at 702 and the height at most 472, whatever size is asked for.
TEST_F(ResultList, ShowsTheNewestResultOrOneOfTheTenBeforeIt) {
    open();
    EXPECT_EQ(shown(), "") << "no result yet";
    for (LabelButton* button : window->historyButtons) {
        press(button);
        EXPECT_EQ(shown(), "");
    }
    window->close();

    record("一回目");
    record("二回目");
    open();
    EXPECT_TRUE(shown().contains("[  二回目  ]"));
    press(window->historyButtons[1]);
    EXPECT_TRUE(shown().contains("[  一回目  ]"));
    press(window->historyButtons[3]);
    EXPECT_EQ(shown(), "");

    record("三回目");
    EXPECT_TRUE(shown().contains("[  三回目  ]")) << "a new result shows at once";
    EXPECT_EQ(window->width(), 702);
    window->resize(1000, 2000);
    EXPECT_EQ(window->size(), QSize(702, 472)) << "as wide as designed, no higher";
}

TEST_F(ResultList, ClearingAsksAndForgetsEveryResult) {
    record("一回目");
    open();
    // The scripted answer goes to the question asked before clearing; No leaves the results in
    // place.
    messages.answers = {false};
    press(window->clearButton);
    EXPECT_TRUE(shown().contains("一回目")) << "No keeps them";
    messages.answers = {true};
    press(window->clearButton);
    EXPECT_EQ(shown(), "");
    // After a Yes every history slot is empty, and the next result starts the ring again at 1.
    for (const QString& slot : program.history.historyRecords)
        EXPECT_EQ(slot, "");
    record("その後");
    EXPECT_EQ(program.history.historyNewest, 1);
    press(window->historyButtons[0]);
    EXPECT_TRUE(shown().contains("その後"));
}

// What the user types is copied, but the print is the result as the program showed it.
TEST_F(ResultList, CopiesTheTextAsEditedAndPrintsItAsShown) {
    KeptClipboard clipboard;
    PrintToPdf printer(folder.path("result.pdf"));
    record("過去");
    open();
    // Text typed into the box after the result was shown.
    window->textBox->append("書き足し");
    press(window->copyButton);
    EXPECT_TRUE(clipboard.kept.contains("書き足し"));
    EXPECT_TRUE(clipboard.kept.contains("[  過去  ]"));

    // Yes to the question asked before printing, so the printer choice is reached.
    messages.answers = {true};
    press(window->printTextButton);
    // ASSERT stops here, because reading the PDF makes sense only if a print was made.
    ASSERT_EQ(printer.chosen, 1);
    const QString printed = printer.printedText();
    EXPECT_TRUE(printed.contains("Vellorin"));
    EXPECT_TRUE(printed.contains("スリールーン"));
    EXPECT_TRUE(printed.contains("過去")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("書き足し"));

    // With one result recorded, slot 4 is empty, so no printer is chosen and the count stays at 1.
    press(window->historyButtons[4]);
    messages.answers = {true};
    press(window->printTextButton);
    EXPECT_EQ(printer.chosen, 1) << "an empty result prints nothing";
}

// Printing the table picture asks first: No chooses no printer, and Yes prints a PDF that is not
// empty.
TEST_F(ResultList, PrintsTheTableAndWritesThePageOnlyWhenTheUserAgrees) {
    PrintToPdf printer(folder.path("table.pdf"));
    record("過去");
    open();
    messages.answers = {false};
    press(window->printImageButton);
    EXPECT_EQ(printer.chosen, 0);
    messages.answers = {true};
    press(window->printImageButton);
    EXPECT_EQ(printer.chosen, 1);
    EXPECT_GT(QFileInfo(printer.path).size(), 0);

    messages.answers = {true};
    // A Yes to the page button writes 結果.HTM in the scratch program folder.
    press(window->pageButton);
    EXPECT_TRUE(QFileInfo::exists(folder.path("結果.HTM")));
}

// With nothing shown, the page button only gives the message and leaves no 結果.HTM.
TEST_F(ResultList, WithoutAResultShownThePageIsNotWrittenAndTheUserIsTold) {
    open();
    messages.shown.clear();
    press(window->pageButton);
    EXPECT_EQ(messages.shown,
              QStringList{"表示されている結果がありません。結果.HTMは更新されません。"});
    EXPECT_FALSE(QFileInfo::exists(folder.path("結果.HTM")));
}

} // namespace
} // namespace vellorin
