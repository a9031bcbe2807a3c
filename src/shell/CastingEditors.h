#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

namespace vellorin {

class CastingDescriptionWindow;
class CastingEditSession;
class CastingEngine;
class CastingSettingsWindow;
class OperationEditor;
class TableWidget;
struct CastingRead;
struct ProgramData;

// The editors of the casting on the table (its settings window, its operation editor and its
// description) and the one casting they share. The casting is made when the first editor
// opens and let go when the last one closes; while nothing is pending it follows the file: it
// is read again as an editor opens and as the registry replaces the file. The description
// window writes its texts into the same casting, but leaves a reading on the table alone.
class CastingEditors final : public QObject {
    Q_OBJECT

public:
    CastingEditors(ProgramData& program, const TableWidget& table, const CastingEngine& engine,
                   QObject* parent);
    ~CastingEditors() override;

    // The open editors, or nullptr; each is set as its window opens.
    QPointer<CastingSettingsWindow>& settingsWindow() { return settingsWindow_; }
    QPointer<OperationEditor>& operationEditor() { return operationEditor_; }
    QPointer<CastingDescriptionWindow>& description() { return description_; }

    // The shared casting of the current slot: made as the file stores it, or read again
    // from the file unless an editor holds edits.
    CastingEditSession& session();
    // The shared casting while there is one, or nullptr.
    CastingEditSession* current() const { return session_.get(); }
    // A shared casting of `slot`, made anew and not yet read.
    CastingEditSession& startSession(int slot);
    // Lets the shared casting go once no editor of the casting is open.
    void release();

    bool anyOpen() const;
    // Applied in the session, or typed in an editor, and not written.
    bool editsPending() const;
    // The registry replaced the file of a slot (a copy onto it, a deletion).
    void fileReplaced(int slot);
    // The description window shows the casting just chosen in `slot`, read as `read`.
    void describeChosen(int slot, CastingRead read);
    // Closes the settings window and the operation editor, each asking about edits it holds,
    // and asks the description window about its own, which stays open; false when the user
    // keeps an editor open or its edits where they are.
    bool closeAll();

signals:
    // The settings window shows the casting read again from its file: its layout is
    // arranged anew.
    void layoutReadAgain(CastingEditSession& session);

private:
    void readAgain();

    ProgramData& program;
    const TableWidget& table;
    const CastingEngine& engine;
    std::unique_ptr<CastingEditSession> session_;
    QPointer<CastingSettingsWindow> settingsWindow_;
    QPointer<OperationEditor> operationEditor_;
    QPointer<CastingDescriptionWindow> description_;
};

} // namespace vellorin
