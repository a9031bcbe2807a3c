// The casting registry page of the basic settings: the names and locks of the 250 slots in
// pages of 50, and the slots' files deleted, surveyed and copied. Locks and names wait for
// "保存"; a file action puts every edit of the window into the settings and writes them.
#include "datafiles/CastingRegistry.h"
#include "datafiles/ProgramData.h"
#include "datafiles/RecordText.h"
#include "editors/BasicSettingsPlaces.h"
#include "editors/BasicSettingsWindow.h"
#include "platform/Messages.h"
#include "platform/MousePointer.h"
#include "platform/WholeFile.h"
#include "widgets/Bevel.h"
#include "widgets/FieldLineEdit.h"
#include "widgets/LabelButton.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace vellorin {

namespace {

// Captions of the five registry page buttons, each covering 50 slots.
const QString pageCaptions[5] = {"1 ～ 50", "51 ～ 100", "101 ～ 150", "151 ～ 200", "201 ～ 250"};

// A change-forbidden slot is red, a changeable one dark grey.
constexpr QColor lockedColour(255, 0, 0);

// The slot number in brackets before the name, as "[7] name"; the list's index is slot - 1.
QString copyListEntry(int slot, const QString& name) {
    return QStringLiteral("[%1] ").arg(slot) + name;
}

} // namespace

void BasicSettingsWindow::createRegistryPage() {
    addCaption(QStringLiteral("キャスティング名称"), registryPage, registryNameCaptionPlace)
        ->setAlignment(Qt::AlignCenter);
    // The name box takes nameField, a one-line field.
    registryNameBox = new FieldLineEdit(nameField, registryPage);
    registryNameBox->setGeometry(registryNameBoxPlace);
    registryNameBox->setFrame(false);
    registryNameBox->setAlignment(Qt::AlignCenter);
    // Every registry button acts on the press, not the release.
    const auto button = [this](const char16_t* caption, const QRect& place,
                               std::function<void()> action) {
        return addButton(QString::fromUtf16(caption), registryPage, place, ActsOn::Press,
                         std::move(action));
    };
    deleteButton = button(u"ファイル消去", deleteButtonPlace, [this] { deleteSelectedFile(); });
    surveyButton = button(u"キャスティング調査", surveyButtonPlace, [this] { surveyCastings(); });
    lockButton = button(u"変更禁止", lockButtonPlace, [this] { lockSelected(); });
    unlockButton = button(u"変更可能／更新", unlockButtonPlace, [this] { unlockSelected(); });
    // Enter in the name box renames as "変更可能／更新" does.
    connect(registryNameBox, &QLineEdit::returnPressed, this, [this] { unlockSelected(); });
    for (int k = 0; k < 5; ++k)
        registryPageButtons[k] =
            addButton(pageCaptions[k], registryPage, registryPageButtonPlace(k), ActsOn::Press,
                      [this, k] { showRegistryPage(k); });
    // slotButtons is indexed from 1 by place on the page, slotNumbers from 0.
    for (int i = 1; i <= castingsPerPage; ++i) {
        auto* slot = new LabelButton(QString(), registryPage);
        slot->setGeometry(slotButtonPlace(i));
        slot->setAutoFillBackground(true);
        // Only a left press selects.
        connect(slot, &LabelButton::pressed, this, [this, i](Qt::MouseButton mouseButton) {
            if (mouseButton == Qt::LeftButton)
                selectSlot(i);
        });
        slotButtons[i] = slot;
        slotNumbers[i - 1] = addCaption(QString(), registryPage, registrySlotNumberPlace(i));
        slotNumbers[i - 1]->setAlignment(Qt::AlignCenter);
        slotNumbers[i - 1]->setFont(QFont(QStringLiteral("ＭＳ 明朝"), 9.75));
    }
    // selectedSlot 0 means no slot is selected, and the list is then left as it is.
    copySourceButton = button(u"コピー元", copySourceButtonPlace, [this] {
        if (selectedSlot != 0)
            copySourceList->setCurrentIndex(selectedSlot - 1);
    });
    copySourceList = new QComboBox(registryPage);
    copySourceList->setGeometry(copySourceListPlace);
    copyTargetButton = button(u"コピー先", copyTargetButtonPlace, [this] {
        if (selectedSlot != 0)
            copyTargetList->setCurrentIndex(selectedSlot - 1);
    });
    copyTargetList = new QComboBox(registryPage);
    copyTargetList->setGeometry(copyTargetListPlace);
    copyButton = button(u"コピー実行", copyButtonPlace, [this] { copyChosenFile(); });
}

// Built from the names and the lock array still being edited, so colours and questions follow
// locks not yet saved.
CastingRegistry BasicSettingsWindow::workingRegistry() const {
    return CastingRegistry(registry.registryNames, registryLocked);
}

// Slots outside 1..castingSlotCount are ignored; a zero place from placeOnPage means the slot is
// not on the shown page, so only its name changes.
void BasicSettingsWindow::castingRenamed(int slot, const QString& name) {
    if (slot < 1 || slot > castingSlotCount)
        return;
    registry.registryNames[slot] = name;
    if (const int button = placeOnPage(shownRegistryPage, slot))
        slotButtons[button]->setText(name);
}

// Changing page drops the selection and clears the name box, raises every slot button, and fills
// numbers and captions from the working names of the slots on that page.
void BasicSettingsWindow::showRegistryPage(int page) {
    shownRegistryPage = page;
    registryNameBox->clear();
    selectedSlot = 0;
    for (int i = 1; i <= castingsPerPage; ++i) {
        drawBevel(BevelPlace::Window, registryPage, slotButtons[i], BevelLook::Raised);
        slotNumbers[i - 1]->setText(QString::number(slotOnPage(page, i)));
        showSlotButton(i, registry.registryNames[slotOnPage(page, i)]);
    }
}

void BasicSettingsWindow::showSlotButton(int button, const QString& caption) {
    LabelButton& slot = *slotButtons[button];
    slot.setText(caption);
    QPalette colours = slot.palette();
    // Red for a locked slot and the window colour otherwise, read through workingRegistry so that
    // a lock set in this window shows at once.
    colours.setColor(QPalette::Window,
                     workingRegistry().isChangeForbidden(slotOnPage(shownRegistryPage, button))
                         ? lockedColour
                         : basicSettingsWindowColour);
    slot.setPalette(colours);
}

void BasicSettingsWindow::selectSlot(int button) {
    // The previously selected slot is raised only when it lies on the shown page.
    if (const int previous = placeOnPage(shownRegistryPage, selectedSlot))
        drawBevel(BevelPlace::Window, registryPage, slotButtons[previous], BevelLook::Raised);
    // The box takes the caption so it can be edited and put back through unlockSelected.
    registryNameBox->setText(slotButtons[button]->text());
    selectedSlot = slotOnPage(shownRegistryPage, button);
    drawBevel(BevelPlace::Window, registryPage, slotButtons[button], BevelLook::Pressed);
}

void BasicSettingsWindow::lockSelected() {
    if (selectedSlot == 0)
        return;
    // Only the working lock array changes; it reaches the settings with the window's other edits.
    registryLocked[selectedSlot] = 1;
    const int button = placeOnPage(shownRegistryPage, selectedSlot);
    showSlotButton(button, slotButtons[button]->text());
}

// "変更可能／更新": the slot takes the name in the box and may be changed again.
void BasicSettingsWindow::unlockSelected() {
    if (selectedSlot == 0)
        return;
    const QString name = registryNameBox->text();
    // The box's text replaces the working name, even when it is empty.
    registry.registryNames[selectedSlot] = name;
    registryLocked[selectedSlot] = 0;
    showSlotButton(placeOnPage(shownRegistryPage, selectedSlot), name);
}

// The actions run on the press; a message box they show takes the release, so they raise
// their button themselves.
void BasicSettingsWindow::raiseRegistryButton(LabelButton* button) {
    drawBevel(BevelPlace::Window, registryPage, button, BevelLook::Raised);
}

void BasicSettingsWindow::deleteSelectedFile() {
    // The file goes only together with the window's edits, which a refused timing holds back.
    if (!enteredTimings())
        return raiseRegistryButton(deleteButton);
    const QString path = castingFilePath(selectedSlot);
    bool deleted = false;
    // A missing selection or file is only reported, but the edits below are still saved.
    if (selectedSlot == 0 || !fileExists(path)) {
        Messages::current().showOk(QStringLiteral("ファイルの存在を確認できません。"));
    } else {
        const QString& name = registry.registryNames[selectedSlot];
        const QString question =
            workingRegistry().isChangeForbidden(selectedSlot)
                ? name + QStringLiteral("は変更禁止になっています。削除してよろしいですか？")
                : name + QStringLiteral("を削除します。よろしいですか？");
        if (Messages::current().askYesNo(question)) {
            if (removeFile(path)) {
                Messages::current().showOk(
                    QStringLiteral("ファイルを削除できませんでした。") + newLine +
                    QDir::toNativeSeparators(path) + newLine +
                    QStringLiteral(
                        "ファイルの属性が読み取り専用になっていない事を確認して下さい。"));
            } else {
                deleted = true;
                showHourglass();
                // The slot of a deleted file loses its lock and takes its name afresh through
                // readCastingNameOf.
                registryLocked[selectedSlot] = 0;
                readCastingNameOf(selectedSlot);
            }
        }
    }
    // Runs whatever the answer was, so every edit of the window is written; the copy lists are
    // refilled only when a file was deleted, since they show saved names.
    applyAndSave();
    if (deleted)
        fillCopyLists();
    raiseRegistryButton(deleteButton);
    showDefaultPointer();
    // Emitted last, after the button and the pointer are restored.
    if (deleted)
        emit castingFileReplaced(selectedSlot);
}

// Every registry name becomes the name its file holds; the visible page shows what the
// files say, "名称不明" for a name too long to be read back.
void BasicSettingsWindow::surveyCastings() {
    if (!enteredTimings())
        return raiseRegistryButton(surveyButton);
    showHourglass();
    // Reads every slot, then redraws the buttons of the shown page.
    readAllCastingNames();
    applyAndSave();
    fillCopyLists();
    raiseRegistryButton(surveyButton);
    showDefaultPointer();
}

void BasicSettingsWindow::readAllCastingNames() {
    for (int slot = 1; slot <= castingSlotCount; ++slot)
        readCastingName(slot, shownRegistryPage, registry);
    // The shown page's buttons take labelTexts by their place on the page, as readCastingNameOf
    // does.
    for (int i = 1; i <= castingsPerPage; ++i)
        showSlotButton(i, registry.labelTexts[i]);
}

// Only the slot whose file changed takes the name its file holds: the names the user gave
// other slots, which live in the settings alone, stay as they are.
void BasicSettingsWindow::readCastingNameOf(int slot) {
    readCastingName(slot, shownRegistryPage, registry);
    if (const int button = placeOnPage(shownRegistryPage, slot))
        showSlotButton(button, registry.labelTexts[button]);
}

// Reads the saved castingNames in program.settings, so callers refill the lists after applyAndSave
// to show the names just written.
void BasicSettingsWindow::fillCopyLists() {
    const SettingsRecord& settings = program.settings;
    for (QComboBox* list : {copySourceList, copyTargetList}) {
        list->clear();
        for (int slot = 1; slot <= castingSlotCount; ++slot)
            list->addItem(copyListEntry(slot, settings.castingNames[slot]));
        // No entry stays chosen, which copyChosenFile reads as slot 0.
        list->setCurrentIndex(-1);
    }
}

// The copy asks before it writes; a change-forbidden target asks so, and keeps its lock.
void BasicSettingsWindow::copyChosenFile() {
    // An empty list choice, index -1, gives slot 0.
    const int source = copySourceList->currentIndex() + 1;
    const int target = copyTargetList->currentIndex() + 1;
    const auto raiseCopyButton = [this] { raiseRegistryButton(copyButton); };
    // Without a source nothing is said; the button is only raised.
    if (source == 0)
        return raiseCopyButton();
    if (!fileExists(castingFilePath(source))) {
        Messages::current().showOk(QStringLiteral("コピー元のファイルが存在しません。"));
        return raiseCopyButton();
    }
    if (target == 0) {
        Messages::current().showOk(QStringLiteral("コピー先のファイルを指定してください。"));
        return raiseCopyButton();
    }
    // The timings are checked only after the source and target pass, since the copy saves every
    // edit.
    if (!enteredTimings())
        return raiseCopyButton();
    const QString from = copySourceList->currentText();
    const QString to = copyTargetList->currentText();
    // Whether the target file already exists only picks the wording of the question.
    const bool overwriting = fileExists(castingFilePath(target));
    const QString question =
        workingRegistry().isChangeForbidden(target)
            ? to + QStringLiteral("は変更禁止になっています。") + from +
                  (overwriting ? QStringLiteral(" を上書きコピーしてよろしいですか？")
                               : QStringLiteral(" をコピーしてよろしいですか？"))
            : from + QStringLiteral(" を ") + to +
                  (overwriting ? QStringLiteral("に上書きコピーします。")
                               : QStringLiteral("にコピーします。")) +
                  QStringLiteral("よろしいですか？");
    // The copy is tried only after a yes; a no leaves copied false, but the edits are still saved
    // below.
    const bool copied = Messages::current().askYesNo(question) && copyCastingFile(source, target);
    showHourglass();
    if (copied)
        readCastingNameOf(target);
    // Saving and then refilling clears both lists, so the chosen slots are put back.
    applyAndSave();
    fillCopyLists();
    copySourceList->setCurrentIndex(source - 1);
    copyTargetList->setCurrentIndex(target - 1);
    showDefaultPointer();
    raiseCopyButton();
    // Listeners hear of the target only when its file was written.
    if (copied)
        emit castingFileReplaced(target);
}

} // namespace vellorin
