#pragma once

#include <QWidget>

class QLabel;

namespace vellorin {

struct ColourItem;
struct SettingsRecord;

// The sample beside the palette: the chosen colour item as it will look, its element's text
// over the background it stands on, or the background alone, or a casting's line.
class ColourSample final : public QWidget {
    Q_OBJECT

public:
    explicit ColourSample(QWidget* parent);

    // Shows the item in the colours the settings now give it.
    void showItem(const SettingsRecord& settings, const ColourItem& item);
    // Keeps the text in the middle, whatever font it takes.
    void centreText();

    QLabel* text; // "テスト文字"
    QColor ground() const { return ground_; }
    bool showsLine() const { return showsLine_; }
    bool lineInverts() const { return lineInverts_; }
    QColor lineColour() const { return lineColour_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor ground_;
    bool showsLine_ = false;
    bool lineInverts_ = false;
    QColor lineColour_;
};

} // namespace vellorin
