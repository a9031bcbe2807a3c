#pragma once

#include "widgets/WindowFonts.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace vellorin {

class LabelButton;

// What every tool window of the program is: a window of the table window, named by its
// caption, which closes by its close button, Esc or its close box once its unsaved edits are
// settled, and says so by one signal. Each window states what it is once, in a description;
// the base gives it its keys and its fonts, and the table window opens each kind once,
// places it and remembers where the user left it.
class ToolWindow : public QWidget, public FontedWindow {
    Q_OBJECT

public:
    // Which of the window's size the user may change, and the program remembers.
    enum class Sizing { Fixed, Height, Free };

    struct Description {
        // The window's caption and the name its place is remembered by.
        QString name;
        // The code the window's fonts are asked for by (applyWindowFonts); a window without
        // one keeps the application's font.
        std::optional<WindowCode> fonts;
        // The help page F1 opens over the window, below HELP ("editors.html#basic-settings");
        // empty leaves the help on the page it shows.
        QString helpPage;
        Sizing sizing = Sizing::Fixed;
        // Whether the title bar offers to minimise the window; a window of free size offers
        // every button of a title bar.
        bool minimises = true;
    };

    // The window is a dialog of the table window: only a dialog is marked for the window
    // system as belonging to its owner, which keeps it above the owner.
    ToolWindow(const Description& description, QWidget* tableWindow);

    const QString& name() const { return description.name; }
    // The name with what the window edits beside it ("操作設定　[1] 三つの札").
    QString nameWith(const QString& edited) const;
    Sizing sizing() const { return description.sizing; }
    const QString& helpPage() const { return description.helpPage; }

    // A window without a window code takes no fonts of the settings.
    void applyWindowFonts() override {}

    // Asks about edits the window holds and has not saved; false when the user keeps the
    // window open, or the save failed. Nothing is asked without such edits.
    virtual bool settleEdits() { return true; }

    // The buttons the window's keys press, which each window makes with its controls: Esc
    // presses "閉じる" (the window closes itself without one), Ctrl+S "保存".
    LabelButton* closeButton = nullptr;
    LabelButton* saveButton = nullptr;

signals:
    // The window closed for good; it is deleted soon after.
    void closed();

protected:
    // The button Enter presses when no control of the window used it; none by default.
    LabelButton* enterButton = nullptr;

    // What Ctrl+S saves: what "保存" saves, by default.
    virtual void saveEdits();

    // The question about unsaved edits, asked with the window in front and named, with
    // `edited` (the casting) beside its name: true when the window may go on, the edits
    // saved or dropped (after `discard`, when given). After キャンセル the window stays in
    // front.
    bool askAboutUnsavedEdits(const std::function<bool()>& save,
                              const std::function<void()>& discard = {},
                              const QString& edited = {});

    // The window leaves, its edits settled: what it does on its way out.
    virtual void leaving() {}

    // The window's controls take their fonts once every constructor has made them, before the
    // window first shows.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) final;

private:
    friend class WindowKeys;

    Description description;
};

} // namespace vellorin
