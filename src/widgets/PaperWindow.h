#pragma once

#include "widgets/ToolWindow.h"

#include <QColor>
#include <QImage>

#include <vector>

class QTextEdit;

namespace vellorin {

class BarSurface;
struct SettingsRecord;

// The colours of the windows that show a reading's texts, and of their bars.
inline constexpr QColor paperWindowColour(0xFF, 0xE0, 0xC0);
inline constexpr QColor paperWindowBarColour(0xC0, 0xC0, 0xC0);

// A tool window that shows a reading's texts as on paper (the result list, the casting
// description): a bar of buttons along its top and one along its bottom, drawn with the
// pictures of the table window's bars, and the texts between them. It keeps its width; its
// height is the user's, down to the two bars and a line between them.
class PaperWindow : public ToolWindow {
    Q_OBJECT

public:
    // The bars show the pictures of the table window's bars.
    PaperWindow(const Description& description, QWidget* tableWindow,
                const SettingsRecord& settings, const QImage& topBarPicture,
                const QImage& bottomBarPicture);

    // The buttons of both bars take the bar-button colours of the settings.
    void applyColours();

    BarSurface* topBar;
    BarSurface* commandBar;

protected:
    // A text box on the paper: it fills what the bars leave, black on the paper's colour.
    // Several lie on top of each other.
    void layOnPaper(QTextEdit* box);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const SettingsRecord& settings;
    std::vector<QTextEdit*> texts;
};

} // namespace vellorin
