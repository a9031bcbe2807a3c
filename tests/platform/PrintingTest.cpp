#include "platform/Printing.h"

#include <QFile>
#include <QLabel>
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
    PdfPrinter() {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
    }

    int pageCount() const {
        QFile file(dir.filePath("printed.pdf"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QString text = QString::fromLatin1(file.readAll());
        return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page\\b")));
    }

    QTemporaryDir dir;
    QPrinter printer;
};

TEST(Printing, LinesRunOntoNewPagesWhenAPageIsFull) {
    PdfPrinter shortText;
    printLines(shortText.printer, QFont("ＭＳ 明朝", 12), {"ルーン", "結果"});
    EXPECT_EQ(shortText.pageCount(), 1);

    PdfPrinter longText;
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("%1行目").arg(i);
    printLines(longText.printer, QFont("ＭＳ 明朝", 12), lines);
    EXPECT_GE(longText.pageCount(), 3);
}

TEST(Printing, ALineWiderThanThePageGoesOnOverTheNextLines) {
    PdfPrinter pdf;
    const QString meaning =
        QString("変化を急ぎすぎたり、仲間と歩調が合わなかったりする時です。").repeated(6) +
        "最後の言葉";
    printLines(pdf.printer, QFont("ＭＳ 明朝", 12), {meaning});
    QProcess pdftotext;
    pdftotext.start("pdftotext", {pdf.dir.filePath("printed.pdf"), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished());
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("最後の言葉")) << "nothing is cut off at the page's edge";
    EXPECT_GE(printed.count('\n'), 3) << "printed over several lines";
}

TEST(Printing, AWindowImageFillsOnePage) {
    QLabel window("テーブル");
    window.resize(2000, 3000); // larger than the page: scaled down, not spread over pages
    PdfPrinter pdf;
    printWidgetImage(pdf.printer, window);
    EXPECT_EQ(pdf.pageCount(), 1);
}

} // namespace
} // namespace vellorin
