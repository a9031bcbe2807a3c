#pragma once

#include "widgets/ToolWindow.h"

#include <QWidget>

class QLabel;

namespace vellorin {

class LabelButton;
struct SettingsRecord;

// "バージョン情報": the program's name and version, the version of the data files it
// writes and the folder it keeps them in, with a button that shows that folder in the
// file manager and one that closes the window.
class VersionWindow final : public ToolWindow {
    Q_OBJECT

public:
    VersionWindow(const SettingsRecord& settings, QWidget* owner);
    ~VersionWindow() override;

    void applyWindowFonts() override;

    QLabel* programName;
    QLabel* programVersion;
    QLabel* dataVersionText;
    QLabel* dataFolderText;
    // With the close button, "OK", which Enter presses too.
    LabelButton* openFolderButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LabelButton* addButton(const QString& caption, const QRect& place);
    void openDataFolder();

    const SettingsRecord& settings;
};

} // namespace vellorin
