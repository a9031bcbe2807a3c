#pragma once

#include "widgets/WindowFonts.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace vellorin {

// The colours of the windows that show a reading's texts (the result list, the casting
// description) and of their bars.
inline constexpr QColor paperWindowColour(0xFF, 0xE0, 0xC0);
inline constexpr QColor paperWindowBarColour(0xC0, 0xC0, 0xC0);

// What every tool window of the program is: a window of the table window, named by its
// caption, which closes by "閉じる", Esc or
// its close box once its unsaved edits are settled, and says so by one signal. The table
// window opens each kind once and remembers where the user left it.
class ToolWindow : public QWidget, public FontedWindow {
    Q_OBJECT

public:
    // Which of the window's size the user may change, and the program remembers.
    enum class Sizing { Fixed, Height };

    // `name` is the window's caption and the name its place is remembered by. The window is
    // a dialog of the table window whatever `frame` says: only a dialog is marked for the
    // window system as belonging to its owner, which keeps it above the owner.
    ToolWindow(const QString& name, QWidget* tableWindow, Qt::WindowFlags frame,
               Sizing sizing = Sizing::Fixed);

    const QString& name() const { return name_; }
    // The name with what the window edits beside it ("操作設定　[1] 三つの札").
    QString nameWith(const QString& edited) const;
    Sizing sizing() const { return sizing_; }

    // The help page F1 opens over the window, below HELP ("editors.html#basic-settings").
    const QString& helpPage() const { return helpPage_; }

    // Asks about edits the window holds and has not saved; false when the user keeps the
    // window open, or the save failed. Nothing is asked without such edits.
    virtual bool settleEdits() { return true; }

signals:
    // The window closed for good; it is deleted soon after.
    void closed();

protected:
    void setHelpPage(const QString& page) { helpPage_ = page; }

    // The question about unsaved edits, asked with the window in front and named, with
    // `edited` (the casting) beside its name: true when the window may go on, the edits
    // saved or dropped (after `discard`, when given). After キャンセル the window stays in
    // front.
    bool askAboutUnsavedEdits(const std::function<bool()>& save,
                              const std::function<void()>& discard = {},
                              const QString& edited = {});

    // The window leaves, its edits settled: what it does on its way out.
    virtual void leaving() {}

    void closeEvent(QCloseEvent* event) final;

private:
    QString name_;
    Sizing sizing_;
    QString helpPage_ = QStringLiteral("index.html");
};

} // namespace vellorin
