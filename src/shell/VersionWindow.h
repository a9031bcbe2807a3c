#pragma once

#include "table/WindowFonts.h"

#include <QWidget>

class QLabel;

namespace vellorin {

class LabelButton;
struct SettingsRecord;

// "バージョン情報": the program's name and version and the version of the data files it
// writes, with a button that closes the window.
class VersionWindow final : public QWidget, public FontedWindow {
    Q_OBJECT

public:
    VersionWindow(const SettingsRecord& settings, QWidget* owner);
    ~VersionWindow() override;

    void applyWindowFonts() override;

    QLabel* programName;
    QLabel* programVersion;
    QLabel* dataVersionText;
    LabelButton* closeButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const SettingsRecord& settings;
};

} // namespace vellorin
