// Every text of every window is whole at the shipped fonts: the width (and height) the
// font needs for each label, button and check box is measured against the control. Every
// box of text keeps what the user pastes as its record holds it.
#include "OpenTable.h"
#include "editors/BasicSettingsWindow.h"
#include "editors/CardEditor.h"
#include "editors/CastingDescriptionWindow.h"
#include "editors/CastingListWindow.h"
#include "editors/CastingSettingsWindow.h"
#include "editors/OperationEditor.h"
#include "platform/Clipboard.h"
#include "platform/FontSubstitutes.h"
#include "results/ResultListWindow.h"
#include "shell/VersionWindow.h"
#include "widgets/LabelButton.h"
#include "widgets/RenameBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTextEdit>

namespace vellorin {
namespace {

using testing::inside;

// The part of `room` (in the control's coordinates) that its window shows: its parents and
// the window's edge cut off the rest.
QRect shownPart(const QWidget& control, QRect room) {
    for (const QWidget* inner = &control; !inner->isWindow(); inner = inner->parentWidget())
        room = room.translated(inner->pos()).intersected(inner->parentWidget()->rect());
    return room;
}

// What a control's text needs beyond the room it has; empty when it fits.
QString cutOf(const QWidget& control) {
    QString text;
    int neededWidth = 0;
    int neededHeight = 0;
    QRect room;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText)
            return {};
        text = label->text();
        const QFontMetrics metrics = label->fontMetrics();
        const QStringList lines = text.split(u'\n');
        for (const QString& line : lines)
            neededWidth = std::max(neededWidth, metrics.horizontalAdvance(line));
        neededHeight = metrics.height() * int(lines.size()) - metrics.leading();
        room = label->contentsRect();
        room.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
        // Where the label's alignment puts the text: a window's edge through a centred caption
        // cuts it even where the part left would hold it.
        room = QStyle::alignedRect(
            label->layoutDirection(), label->alignment(),
            QSize(std::min(neededWidth, room.width()), std::min(neededHeight, room.height())),
            room);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        text = button->text();
        neededWidth = button->sizeHint().width();
        neededHeight = button->fontMetrics().height();
        room = button->rect();
    }
    room = shownPart(control, room);
    if (text.trimmed().isEmpty() || (neededWidth <= room.width() && neededHeight <= room.height()))
        return {};
    return QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
        .arg(text)
        .arg(neededWidth)
        .arg(neededHeight)
        .arg(room.width())
        .arg(room.height());
}

// The cut texts among the controls of `window` that the user can see now.
QStringList cutTexts(QWidget& window) {
    QStringList cuts;
    for (QWidget* control : window.findChildren<QWidget*>())
        if (control->isVisibleTo(&window) && control->window() == &window)
            if (const QString cut = cutOf(*control); !cut.isEmpty())
                cuts << window.windowTitle() + QStringLiteral(": ") + cut;
    return cuts;
}

class TextsFitTest : public testing::OpenTable {
protected:
    // The fonts the program ships with (DATA/Rune.DAT): the labels, the operation texts,
    // the meaning bars and the two bars in the Gothic, the rest in the Mincho.
    TextsFitTest() {
        installJapaneseFontSubstitutes();
        for (int slot = 0; slot <= 20; ++slot) {
            const bool gothic = slot == 1 || (slot >= 4 && slot <= 7) || slot == 12 || slot == 13;
            program.settings.fontNames[slot] = gothic ? "ＭＳ Ｐゴシック" : "ＭＳ Ｐ明朝";
        }
    }

    TableWindow& loadWithCasting() {
        saveCasting(1, {});
        TableWindow& w = load();
        // The least size, where the bars have the least room.
        w.resize(w.minimumSize());
        w.show();
        QTest::mousePress(inside(w).castingButton(1), Qt::LeftButton);
        settle();
        return w;
    }
    template <class Window> static Window* shown() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
                return window;
        return nullptr;
    }
    void command(Command which) {
        QTest::mousePress(inside(*window).commandButton(which), Qt::LeftButton);
        QTest::mouseRelease(inside(*window).commandButton(which), Qt::LeftButton);
        settle();
    }
};

TEST_F(TextsFitTest, NoWindowCutsItsTexts) {
    TableWindow& w = loadWithCasting();
    QStringList cuts = cutTexts(w);

    command(Command::Version);
    if (auto* version = shown<VersionWindow>())
        cuts << cutTexts(*version);
    else
        ADD_FAILURE() << "no version window";

    w.showCastingDescription();
    settle();
    cuts << cutTexts(*w.castingDescription());
    w.showResultList();
    settle();
    cuts << cutTexts(*w.resultList());
    w.openCardEditor();
    settle();
    cuts << cutTexts(*w.cardEditor());
    w.openOperationEditor();
    settle();
    if (auto* operations = shown<OperationEditor>())
        cuts << cutTexts(*operations);
    QTest::mouseClick(inside(w).castingBar(), Qt::LeftButton, {}, QPoint(2, 2));
    settle();
    if (CastingListWindow* list = w.castingList())
        cuts << cutTexts(*list);
    else
        ADD_FAILURE() << "no casting list";
    w.openCastingSettings();
    settle();
    if (auto* castingSettings = shown<CastingSettingsWindow>())
        cuts << cutTexts(*castingSettings) << cutTexts(w);
    else
        ADD_FAILURE() << "no casting settings window";
    EXPECT_TRUE(w.closeCastingEditors());
    settle();

    command(Command::BasicSettings);
    BasicSettingsWindow* settings = w.basicSettings();
    ASSERT_TRUE(settings);
    for (QWidget* page : {settings->registryPage, settings->parameterPage, settings->screenPage}) {
        for (QWidget* other :
             {settings->registryPage, settings->parameterPage, settings->screenPage})
            other->setVisible(other == page);
        cuts << cutTexts(*settings);
    }
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(u'\n').toStdString();
}

// Every box the user types a label, a name or a text into keeps it as its record holds it: a
// pasted NUL is dropped, and line breaks stay only in texts of several lines.
TEST_F(TextsFitTest, EveryTextEntryKeepsWhatItsRecordHolds) {
    TableWindow& w = loadWithCasting();
    const QString pasted = "一" + QString(QChar(0)) + "行\r\n二行";
    const QString oneLine = "一行 二行";
    const QString lines = "一行\n二行";
    QStringList wrong;
    const auto paste = [&](const QString& entry, auto* box, const QString& kept) {
        Clipboard::current().setText(pasted);
        box->setFocus();
        box->selectAll();
        box->paste();
        QString text;
        if constexpr (std::is_base_of_v<QLineEdit, std::remove_pointer_t<decltype(box)>>)
            text = box->text();
        else
            text = box->toPlainText();
        if (text != kept)
            wrong << entry + QStringLiteral(" holds ") + text;
    };

    w.showCastingDescription();
    settle();
    for (QTextEdit* box : w.castingDescription()->textBoxes)
        paste("キャスティング説明", box, lines);
    w.openOperationEditor();
    settle();
    paste("操作設定のメッセージ", shown<OperationEditor>()->messageBox, lines);
    w.openCardEditor();
    settle();
    CardEditor* cards = w.cardEditor();
    QTest::mousePress(cards->cardButtons[1], Qt::LeftButton);
    paste("カード名称", cards->textBox, oneLine);
    QTest::mousePress(cards->cardButtons[1], Qt::RightButton);
    paste("カードのボタン", cards->renameBox, oneLine);
    command(Command::BasicSettings);
    paste("キャスティング名称", w.basicSettings()->registryNameBox, oneLine);
    paste("起動時のメッセージ", w.basicSettings()->startupMessageBox, lines);
    paste("キャスティングバーの名前", inside(w).renameBox(), oneLine);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();
}

} // namespace
} // namespace vellorin
