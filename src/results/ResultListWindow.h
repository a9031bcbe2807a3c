#pragma once

#include "widgets/PaperWindow.h"

#include <QImage>
#include <QWidget>

#include <array>

class QTextEdit;

namespace vellorin {

class LabelButton;
class ReadingResults;
struct ProgramData;

// "結果一覧表示": the text of the newest result or of one of the ten before it, which the user
// may copy, print, or write to the result page; the table's picture can be printed and the
// whole history cleared. A new result shows in it at once.
class ResultListWindow final : public PaperWindow {
    Q_OBJECT

public:
    // The bars show the pictures of the table window's bars; the table window is what the
    // image print prints.
    ResultListWindow(ReadingResults& results, ProgramData& program, QWidget* tableWindow,
                     const QImage& topBarPicture, const QImage& bottomBarPicture);
    ~ResultListWindow() override;

    void applyWindowFonts() override;

    // On the top bar: "今回", "1".."10" and "クリア".
    std::array<LabelButton*, 11> historyButtons{};
    LabelButton* clearButton;
    // On the command bar, with the close button.
    LabelButton* copyButton;
    LabelButton* printTextButton;
    LabelButton* printImageButton;
    LabelButton* pageButton;
    // The result's text; the user may edit it, which changes what is copied, not what is
    // printed.
    QTextEdit* textBox;

    // The text shown last by the program, which the text print prints.
    const QString& shownText() const { return shownText_; }

private:
    void createControls();
    void placeControls();
    void showText(const QString& text);
    void showHistory(int back);
    void clearHistory();
    void copyText();
    void printText();
    void printImage();
    void writePage();

    ReadingResults& results;
    ProgramData& program;
    QWidget* tableWindow;
    QString shownText_;
};

} // namespace vellorin
