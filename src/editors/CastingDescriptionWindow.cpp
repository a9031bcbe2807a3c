#include "editors/CastingDescriptionWindow.h"

#include "datafiles/CastingFile.h"
#include "datafiles/CastingRegistry.h"
#include "datafiles/ProgramData.h"
#include "datafiles/RecordText.h"
#include "editors/CastingEditSession.h"
#include "editors/DescriptionTemplate.h"
#include "editors/OperationEntries.h"
#include "editors/SavedWord.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/MousePointer.h"
#include "platform/Twips.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/FieldTextBox.h"
#include "widgets/LabelButton.h"
#include "widgets/SlotFonts.h"
#include "widgets/WindowKeys.h"

#include <QPainter>
#include <QTextEdit>

namespace vellorin {

namespace {

// The window's inside: the width of every editor, and a height the user may lower down to
// the two bars and a line between them.
constexpr QSize descriptionWindowSize(10530 / twipsPerPixel, 7080 / twipsPerPixel);
constexpr int descriptionWindowLowest = (1230 - 405) / twipsPerPixel;
constexpr int descriptionBarHeight = 405 / twipsPerPixel;

constexpr QRect itemButtonPlace(int item) {
    return twipsToPixelRect(3870 + 1470 * item, 90, 1305, 225);
}
// "貼り付け", "コピー", "雛形", "保存", "閉じる" from the left.
constexpr QRect commandButtonPlace(int fromLeft) {
    return twipsToPixelRect(1920 + 1470 * fromLeft, 90, 1305, 225);
}

} // namespace

CastingDescriptionWindow::CastingDescriptionWindow(ProgramData& program, QWidget* owner,
                                                   const QImage& topBarPicture,
                                                   const QImage& bottomBarPicture)
    : ToolWindow(QStringLiteral("キャスティング説明"), owner,
                 Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                     Qt::WindowCloseButtonHint,
                 Sizing::Height),
      program(program) {
    setHelpPage(QStringLiteral("editors.html#casting-description"));
    showTitle();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, paperWindowColour);
    setPalette(colours);
    setAutoFillBackground(true);
    createControls();
    answerWindowKeys(this, closeButton, saveButton);
    itemBar->setBackgroundPicture(topBarPicture);
    commandBar->setBackgroundPicture(bottomBarPicture);
    applyColours();
    registerFontedWindow(WindowCode::CastingDescription, this);
    vellorin::applyWindowFonts(WindowCode::CastingDescription);
    placeControls();
    showItem(0);
}

CastingDescriptionWindow::~CastingDescriptionWindow() = default;

void CastingDescriptionWindow::createControls() {
    itemBar = new BarSurface(this);
    commandBar = new BarSurface(this);
    for (BarSurface* bar : {itemBar, commandBar})
        bar->setBackColour(paperWindowBarColour);
    for (int item = 0; item < 2; ++item) {
        auto* button =
            new LabelButton(item == 0 ? QStringLiteral("１項") : QStringLiteral("２項"), itemBar);
        connect(button, &LabelButton::pressed, this, [this, item](Qt::MouseButton mouseButton) {
            if (mouseButton == Qt::LeftButton)
                showItem(item);
        });
        itemButtons[item] = button;

        auto* box = new FieldTextBox(descriptionField, this);
        box->setFrameShape(QFrame::NoFrame);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QTextOption centred = box->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        box->document()->setDefaultTextOption(centred);
        QPalette boxColours = box->palette();
        boxColours.setColor(QPalette::Base, paperWindowColour);
        boxColours.setColor(QPalette::Text, Qt::black);
        box->setPalette(boxColours);
        textBoxes[item] = box;
    }
    pasteButton = new LabelButton(QStringLiteral("貼り付け"), commandBar);
    copyButton = new LabelButton(QStringLiteral("コピー"), commandBar);
    templateButton = new LabelButton(QStringLiteral("雛形"), commandBar);
    saveButton = new LabelButton(QStringLiteral("保存"), commandBar);
    closeButton = new LabelButton(QStringLiteral("閉じる"), commandBar);
    const std::pair<LabelButton*, void (CastingDescriptionWindow::*)()> commands[] = {
        {pasteButton, &CastingDescriptionWindow::paste},
        {copyButton, &CastingDescriptionWindow::copy},
        {templateButton, &CastingDescriptionWindow::fillWithTemplate},
        {saveButton, &CastingDescriptionWindow::saveClicked},
        {closeButton, nullptr}};
    for (const auto& [button, action] : commands) {
        bevelFollowsPress(button, BevelPlace::WindowBar, commandBar,
                          WhilePressed::SunkenAndSelected);
        if (action)
            connect(button, &LabelButton::clicked, this, action);
        else
            connect(button, &LabelButton::clicked, this, &QWidget::close);
    }
}

void CastingDescriptionWindow::placeControls() {
    setFixedWidth(descriptionWindowSize.width());
    setMinimumHeight(descriptionWindowLowest);
    setMaximumHeight(descriptionWindowSize.height());
    resize(descriptionWindowSize);
    for (int item = 0; item < 2; ++item)
        itemButtons[item]->setGeometry(itemButtonPlace(item));
    LabelButton* const commands[] = {pasteButton, copyButton, templateButton, saveButton,
                                     closeButton};
    for (int k = 0; k < 5; ++k) {
        commands[k]->setGeometry(commandButtonPlace(k));
        drawBevel(BevelPlace::WindowBar, commandBar, commands[k], BevelLook::Raised);
    }
}

void CastingDescriptionWindow::applyColours() {
    const SettingsRecord& s = program.settings;
    const LabelLook normal{s.barButtonTextColour, s.barButtonBackColour, s.barButtonBackStyle};
    const LabelLook selected{s.barButtonSelectedTextColour, s.barButtonSelectedBackColour,
                             s.barButtonSelectedBackStyle};
    for (LabelButton* button : itemButtons)
        button->setLooks(normal, selected);
    for (LabelButton* button : {pasteButton, copyButton, templateButton, saveButton, closeButton})
        button->setLooks(normal, selected);
}

void CastingDescriptionWindow::applyWindowFonts() {
    const SettingsRecord& settings = program.settings;
    for (QTextEdit* box : textBoxes)
        applySlotFont(settings, box, FontSlot::CastingDescription);
    for (LabelButton* button : {pasteButton, copyButton, templateButton, saveButton, closeButton})
        applySlotFont(settings, button, FontSlot::Common);
}

void CastingDescriptionWindow::describe(CastingEditSession* described) {
    session = described;
    if (described)
        showTexts(described->casting().description1, described->casting().description2);
    else
        showTexts(QString(), QString());
    showTitle();
}

// A file the program refused is said in the title, which stays in sight; else the last save.
void CastingDescriptionWindow::showTitle() {
    showCastingTitle(*this, session, lastSave);
}

void CastingDescriptionWindow::showTexts(const QString& first, const QString& second) {
    savedTexts = {first, second};
    for (int item = 0; item < 2; ++item)
        textBoxes[item]->setPlainText(withLineFeeds(savedTexts[item]));
}

// The button of the text shown stays pressed and selected, so that the user sees which of
// the two it is.
void CastingDescriptionWindow::showItem(int item) {
    shown = item;
    for (int each = 0; each < 2; ++each) {
        const bool isShown = each == item;
        textBoxes[each]->setVisible(isShown);
        itemButtons[each]->showSelectedLook(isShown);
        drawBevel(BevelPlace::WindowBar, itemBar, itemButtons[each],
                  isShown ? BevelLook::Pressed : BevelLook::Raised);
    }
}

QString CastingDescriptionWindow::typedText(int item) const {
    return textBoxes[item]->toPlainText().replace(QStringLiteral("\n"), newLine);
}

// Without a casting there is nothing the texts could be saved to.
bool CastingDescriptionWindow::hasUnsavedEdits() const {
    if (!session)
        return false;
    for (int item = 0; item < 2; ++item)
        if (textBoxes[item]->toPlainText() != withLineFeeds(savedTexts[item]))
            return true;
    return false;
}

bool CastingDescriptionWindow::settleEdits() {
    return !hasUnsavedEdits() ||
           askAboutUnsavedEdits([this] { return save(); }, {}, session->title());
}

// An empty clipboard empties the text.
void CastingDescriptionWindow::paste() {
    textBoxes[shown]->selectAll();
    textBoxes[shown]->pasteText(Clipboard::current().text());
}

void CastingDescriptionWindow::copy() {
    Clipboard::current().setText(textBoxes[shown]->toPlainText());
}

// The outline and saving belong to a casting; without one the user is told so at once.
void CastingDescriptionWindow::fillWithTemplate() {
    if (!session) {
        Messages::current().showOk(QStringLiteral("キャスティングを先に読み込んで下さい。"));
        return;
    }
    if (!Messages::current().askYesNo(QStringLiteral("雛形を作成します。よろしいですか？")))
        return;
    Casting named = session->casting();
    CastingRegistry(program.settings).nameCasting(named, session->slot());
    textBoxes[shown]->setPlainText(withLineFeeds(descriptionTemplate(named, named.name)));
}

void CastingDescriptionWindow::saveClicked() {
    if (!session) {
        Messages::current().showOk(QStringLiteral("キャスティングを先に読み込んで下さい。"));
        return;
    }
    // A change-forbidden casting is said before anything is asked.
    if (session->locked()) {
        Messages::current().showOk(QStringLiteral("このキャスティングは変更禁止になっています。"));
        return;
    }
    if (Messages::current().askYesNo(session->title() + newLine +
                                     QStringLiteral("保存します。よろしいですか？")))
        save();
}

// Both texts become the casting's, which is written whole; a change-forbidden casting is
// not written, which the session says, and the texts stay unsaved here.
bool CastingDescriptionWindow::save() {
    showHourglass();
    const std::array<QString, 2> texts{typedText(0), typedText(1)};
    const bool written = session->saveWith([&texts](Casting& casting) {
        casting.description1 = texts[0];
        casting.description2 = texts[1];
    });
    if (written) {
        savedTexts = texts;
        lastSave = savedWord(castingFilePath(session->slot()));
        showTitle();
    }
    showDefaultPointer();
    return written;
}

void CastingDescriptionWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

// The two texts lie on top of each other in what the bars leave.
void CastingDescriptionWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    itemBar->setGeometry(0, 0, width(), descriptionBarHeight);
    commandBar->setGeometry(0, height() - descriptionBarHeight, width(), descriptionBarHeight);
    for (QTextEdit* box : textBoxes)
        box->setGeometry(0, descriptionBarHeight, width(),
                         std::max(0, height() - 2 * descriptionBarHeight));
}

} // namespace vellorin
