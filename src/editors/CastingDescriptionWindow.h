#pragma once

#include "widgets/FieldTextBox.h"
#include "widgets/PaperWindow.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

namespace vellorin {

class CastingEditSession;
class LabelButton;
struct ProgramData;

// "キャスティング説明": the two description texts of the casting on the table, "１項" and
// "２項", one shown at a time. They come and go through the clipboard, one of them may be
// filled with an outline made from the casting, and "保存" writes them with the casting
// that the editors share. The window keeps its width; its height is the user's.
class CastingDescriptionWindow final : public PaperWindow {
    Q_OBJECT

public:
    // The bars show the pictures of the table window's bars.
    CastingDescriptionWindow(ProgramData& program, QWidget* owner, const QImage& topBarPicture,
                             const QImage& bottomBarPicture);
    ~CastingDescriptionWindow() override;

    // The casting whose texts the window shows, or none when no casting is on the table;
    // the texts shown are dropped.
    void describe(CastingEditSession* session);

    void applyWindowFonts() override;

    // Typed, pasted or outlined since the texts were last shown from the casting or saved;
    // never without a casting.
    bool hasUnsavedEdits() const;
    // Asks whether to save such edits; false when the user keeps them where they are.
    bool settleEdits() override;

    // The text shown: 0 for "１項", 1 for "２項".
    int shownItem() const { return shown; }

    // On the top bar.
    std::array<LabelButton*, 2> itemButtons{};
    // On the command bar, with the save and close buttons.
    LabelButton* pasteButton;
    LabelButton* copyButton;
    LabelButton* templateButton;
    std::array<FieldTextBox*, 2> textBoxes{};

private:
    void createControls();
    void placeControls();
    void showTitle();
    void showItem(int item);
    void showTexts(const QString& first, const QString& second);
    QString typedText(int item) const;
    void paste();
    void copy();
    void fillWithTemplate();
    void saveClicked();
    bool save();

    ProgramData& program;
    // The casting the editors share, owned by the table window; none without a casting.
    QPointer<CastingEditSession> session;
    int shown = 0;
    // The texts as last shown from the casting or saved.
    std::array<QString, 2> savedTexts;
    // What the last 保存 wrote and when, said in the title.
    QString lastSave;
};

} // namespace vellorin
