#pragma once

#include "datafiles/Operation.h"
#include "widgets/ToolWindow.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTextEdit;

namespace vellorin {

class CastingEditSession;
class LabelButton;
struct SettingsRecord;

// "操作設定": the operation sequence of the casting being edited, what the table shows as
// soon as the casting is chosen, and the casting's message. The user builds the sequence
// from the list of every operation, may keep it as the template of new sequences or start
// from that template, and previews the casting's background on the table. Saving applies
// the editor's part of the casting to the session it shares with the other editors of the
// casting and writes the casting.
class OperationEditor final : public ToolWindow {
    Q_OBJECT

public:
    OperationEditor(CastingEditSession& session, SettingsRecord& settings, QWidget* owner);
    ~OperationEditor() override;

    // Says first when the casting is change-forbidden (it may be edited all the same), then
    // shows the window.
    void open();

    void applyWindowFonts() override;

    // Whether what the window shows differs from what was last read or saved.
    bool hasUnsavedEdits() const;
    // Shows the editor's part of the casting as the session now holds it.
    void showCasting();
    bool settleEdits() override;

    // Every operation, and the casting's sequence, with their captions.
    QLabel* operationListCaption;
    QListWidget* operationList;
    QLabel* sequenceListCaption;
    QListWidget* sequenceList;
    // The description of the operation chosen in the list of every operation.
    QPlainTextEdit* descriptionBox;
    LabelButton* addButton;
    LabelButton* insertButton;
    LabelButton* deleteButton;
    LabelButton* createFromTemplateButton;
    LabelButton* saveAsTemplateButton;
    LabelButton* clearButton;
    QLabel* guidance;
    // What the table shows when the casting is chosen.
    QLabel* shownAtChoiceCaption;
    QCheckBox* messageShownBox;
    QCheckBox* cardsShownBox;
    QCheckBox* backgroundShownBox;
    QComboBox* backgroundChoice;
    LabelButton* previewButton;
    // The casting's message.
    QLabel* messageCaption;
    QTextEdit* messageBox;

signals:
    // The table is to show background n (1..10) stretched over it.
    void backgroundPreviewRequested(int number);
    // The casting was written with the editor's part: the table is to make it ready to
    // start again.
    void castingSaved();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The editor's part of a casting.
    struct EditedPart {
        std::vector<Operation> operations;
        QString message;
        bool messageShown = false;
        bool cardsShown = false;
        bool backgroundShown = false;
        int backgroundNumber = 0;
        bool operator==(const EditedPart&) const = default;
    };

    void createControls();
    void placeControls();
    void connectControls();
    // The title says when the casting's file was refused, and its save would replace it.
    void showTitle();
    void showPart(const EditedPart& part);
    EditedPart shownPart() const;
    std::vector<Operation> shownSequence() const;
    void showSequence(const std::vector<Operation>& operations);

    std::optional<Operation> chosenOperation() const;
    int selectedSequenceRow() const;
    void showDescription();
    void addOperation();
    void insertOperation();
    void insertOrAddOperation();
    void insertAt(int row);
    void deleteOperation();
    void clearSequence();
    void createFromTemplate();
    void saveAsTemplate();
    void previewBackground();
    void saveClicked();
    // Applies the editor's part to the session and writes the casting; false when nothing
    // was written.
    bool save();

    CastingEditSession& session;
    SettingsRecord& settings;
    // The part as last read or saved, as the window showed it.
    EditedPart savedPart;
    // What the last 保存 wrote and when, said in the title.
    QString lastSave;
};

} // namespace vellorin
