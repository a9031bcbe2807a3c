/*
 * Tests the printing helpers by printing into a PDF in a temporary folder and reading the file
 * back. Page counts come from counting page objects in the raw PDF bytes. The printed text and its
 * position come from the pdftotext tool's output. Each test builds its own PdfPrinter, so no file
 * carries pages from another test. printLines is checked for running onto new pages, wrapping a
 * long line and keeping a minimum margin; printWidgetImage is checked for fitting a large widget
 * onto one page.
 */
#include "platform/Printing.h"

#include <QFile>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// A printer that writes a PDF file, whose pages can be counted.
class PdfPrinter {
public:
    // The output file is set here, before printing starts, so that printLines and printWidgetImage
    // write through the printer into dir.
    PdfPrinter() {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
    }

    int pageCount() const {
        QFile file(dir.filePath("printed.pdf"));
        // A file that cannot be opened, for instance because nothing was printed, counts as zero
        // pages.
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QString text = QString::fromLatin1(file.readAll());
        // The bytes are read as Latin-1 so that each byte stays one character for the regex. The
        // \b keeps the page tree's "/Type /Pages" from counting, because the "s" after "Page" is a
        // word character.
        return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page\\b")));
    }

    // dir is declared before printer, so it exists when the constructor calls dir.filePath, and it
    // is destroyed after the printer.
    QTemporaryDir dir;
    QPrinter printer;
};

TEST(Printing, LinesRunOntoNewPagesWhenAPageIsFull) {
    PdfPrinter shortText;
    printLines(shortText.printer, QFont("ＭＳ 明朝", 12), {"ルーン", "結果"});
    EXPECT_EQ(shortText.pageCount(), 1);

    PdfPrinter longText;
    QStringList lines;
    // At 12 points, 200 numbered lines cannot fit on two pages, so the test only asks for at least
    // three.
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("%1行目").arg(i);
    printLines(longText.printer, QFont("ＭＳ 明朝", 12), lines);
    EXPECT_GE(longText.pageCount(), 3);
}

TEST(Printing, ALineWiderThanThePageGoesOnOverTheNextLines) {
    PdfPrinter pdf;
    // Six repeats make one line far wider than the page. The distinct tail appears only at the
    // very end, so finding it shows the whole line was printed.
    const QString meaning =
        QString("変化を急ぎすぎたり、仲間と歩調が合わなかったりする時です。").repeated(6) +
        "最後の言葉";
    printLines(pdf.printer, QFont("ＭＳ 明朝", 12), {meaning});
    QProcess pdftotext;
    // The "-" argument makes pdftotext write the text to standard output. If the tool cannot run,
    // waitForFinished returns false and the assertion fails.
    pdftotext.start("pdftotext", {pdf.dir.filePath("printed.pdf"), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished());
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("最後の言葉")) << "nothing is cut off at the page's edge";
    // One string that yields at least three line breaks has been wrapped rather than clipped.
    EXPECT_GE(printed.count('\n'), 3) << "printed over several lines";
}

// The printed text keeps 15 mm (42.5 points) from the paper's edges, even when the
// printer's own margins are narrower; wider ones stay as the user set them.
TEST(Printing, TextKeepsMarginsOfAtLeastFifteenMillimetres) {
    // 3 mm is narrower than the 15 mm floor and must be raised; 25 mm is wider and must stay as
    // given.
    for (const double given : {3.0, 25.0}) {
        SCOPED_TRACE(given);
        PdfPrinter pdf;
        pdf.printer.setPageSize(QPageSize(QPageSize::A4));
        pdf.printer.setPageMargins(QMarginsF(given, given, given, given), QPageLayout::Millimeter);
        printLines(pdf.printer, QFont("ＭＳ 明朝", 12), {"ルーン占いの結果"});
        QProcess pdftotext;
        // With -bbox, pdftotext reports each word's box in points from the page's top-left corner,
        // so the first word's xMin is the left margin.
        pdftotext.start("pdftotext", {"-bbox", pdf.dir.filePath("printed.pdf"), "-"});
        ASSERT_TRUE(pdftotext.waitForFinished());
        const QString boxes = QString::fromUtf8(pdftotext.readAllStandardOutput());
        const QRegularExpressionMatch word =
            QRegularExpression(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)")re").match(boxes);
        ASSERT_TRUE(word.hasMatch()) << boxes.toStdString();
        // Millimetres convert to points as mm × 72 / 25.4. For 3 mm the floor applies: 15 × 72 /
        // 25.4 ≈ 42.52 points. For 25 mm the result is ≈ 70.87 points.
        const double points = std::max(given, 15.0) * 72 / 25.4;
        EXPECT_NEAR(word.captured(1).toDouble(), points, 1.0);
        // The vertical position is only checked as not lying above the margin, allowing one point.
        EXPECT_GE(word.captured(2).toDouble(), points - 1.0);
    }
}

TEST(Printing, AWindowImageFillsOnePage) {
    QLabel window("テーブル");
    window.resize(2000, 3000); // larger than the page: scaled down, not spread over pages
    PdfPrinter pdf;
    // The label is 2000 by 3000 pixels, but the PDF must still have exactly one page object.
    printWidgetImage(pdf.printer, window);
    EXPECT_EQ(pdf.pageCount(), 1);
}

} // namespace
} // namespace vellorin
