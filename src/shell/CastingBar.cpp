/*
 * Runs the casting bar: fifty caption buttons, of which showPage makes five visible at a time, a
 * page readout with its two turn buttons, a context menu and a rename box. Mouse presses, the
 * wheel, the menu and the keyboard filter end in turnPage, castingPressed, listRequested or the
 * rename path (offerMenu, startRenaming, finishRenaming), which shares the remembered button
 * numbers. Captions map to registry slots through the program's casting page.
 */
#include "shell/CastingBar.h"

#include "datafiles/CastingRegistry.h"
#include "datafiles/ProgramData.h"
#include "shell/BarColumns.h"
#include "shell/BarKeyboard.h"
#include "shell/BarLooks.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
#include "widgets/PageTurnButton.h"
#include "widgets/RenameBox.h"
#include "widgets/SlotFonts.h"

#include <QLabel>
#include <QMenu>

namespace vellorin {

namespace {
constexpr QColor barBackColour(0, 0, 64);
constexpr int buttonsPerPage = 5;
// The page and its two buttons, at the bar's right end beyond the fifth column.
constexpr QSize pageTurnButtonSize(15, 15);
constexpr QSize pageReadoutSize(32, 15);
constexpr int pageControlGap = 2;
constexpr int pageControlRightMargin = 4;
} // namespace

CastingBar::CastingBar(const ProgramData& program, QWidget* parent)
    : BarSurface(parent), program(program) {
    setAccessibleName(QStringLiteral("キャスティングバー"));
    setBackColour(barBackColour);
    setToolTip(QStringLiteral("キャスティング一覧選択（右クリック・ホイール：次のページ）"));
    createControls();
    connectControls();
    // Index 0 of buttons is never made, so the keyboard order starts at 1. The turn buttons follow
    // the castings, so Right from the last shown casting reaches them.
    keys.assign(buttons.begin() + 1, buttons.end());
    keys.push_back(previousPageButton);
    keys.push_back(nextPageButton);
    new BarKeyboard(this, keys, [this](int by) { turnPage(by); });
}

void CastingBar::createControls() {
    for (int i = 1; i <= 50; ++i) {
        buttons[i] = new LabelButton(QString(), this);
        buttons[i]->setToolTip(QStringLiteral("右クリック：名前の変更、次のページ"));
    }
    renameBox = new RenameBox(this);
    previousPageButton =
        new PageTurnButton(QStringLiteral("◀"), QStringLiteral("前のページ"), this);
    pageReadout = new QLabel(this);
    pageReadout->setTextFormat(Qt::PlainText);
    pageReadout->setAlignment(Qt::AlignCenter);
    nextPageButton = new PageTurnButton(QStringLiteral("▶"), QStringLiteral("次のページ"), this);
    menu = new QMenu(this);
}

void CastingBar::connectControls() {
    for (int i = 1; i <= 50; ++i)
        connect(buttons[i], &LabelButton::pressed, this,
                [this, i](Qt::MouseButton mouseButton) { buttonPressed(i, mouseButton); });
    connect(this, &BarSurface::pressed, this, [this](Qt::MouseButton mouseButton) {
        // A press on the bar itself drops any open rename. Left asks for the casting list, right
        // turns forward, and other buttons only close the box.
        renameBox->hide();
        if (mouseButton == Qt::LeftButton)
            emit listRequested();
        if (mouseButton == Qt::RightButton)
            turnPage(1);
    });
    connect(previousPageButton, &PageTurnButton::clicked, this, [this] { turnPage(-1); });
    connect(nextPageButton, &PageTurnButton::clicked, this, [this] { turnPage(1); });
    connect(menu->addAction(QStringLiteral("名前の変更")), &QAction::triggered, this,
            [this] { startRenaming(menuButton); });
    connect(menu->addAction(QStringLiteral("次のページ")), &QAction::triggered, this,
            [this] { turnPage(1); });
    // The wheel pages the bar either way, as a right click pages it forward.
    connect(this, &BarSurface::wheelTurned, this, [this](int notches) { turnPage(notches); });
    connect(renameBox, &RenameBox::accepted, this, &CastingBar::finishRenaming);
    // Return or loss of focus hides the box, whether or not a name was taken.
    connect(renameBox, &QLineEdit::editingFinished, renameBox, &QWidget::hide);
}

int CastingBar::slotOf(int button) const {
    return slotOnPage(program.castingPage, button);
}

int CastingBar::buttonOf(int slot) const {
    return placeOnPage(program.castingPage, slot);
}

void CastingBar::showPage(int page) {
    page_ = page;
    renameBox->hide();
    for (int i = 1; i <= 50; ++i) {
        // Page p shows buttons 5p+1..5p+5, so page 2 shows 11..15. A bevel is drawn the first time
        // a button is shown, never for hidden ones.
        const bool shown = i > buttonsPerPage * page && i <= buttonsPerPage * (page + 1);
        buttons[i]->setVisible(shown);
        if (shown && !buttons[i]->bevel())
            drawBevel(BevelPlace::Bar, this, buttons[i], BevelLook::Raised);
    }
    // Counted from 1 for the reader: page 2 reads 3/10.
    pageReadout->setText(QStringLiteral("%1/%2").arg(page + 1).arg(pageCount));
    pageReadout->setAccessibleName(
        QStringLiteral("キャスティングバー %1/%2 ページ").arg(page + 1).arg(pageCount));
    update();
}

void CastingBar::turnPage(int by) {
    renameBox->hide();
    // The double remainder keeps negative steps in 0..9. From page 0, a step of -1 gives (-1 % 10
    // + 10) % 10 = 9, and a step of -13 gives 7.
    showPage(((page_ + by) % pageCount + pageCount) % pageCount);
}

void CastingBar::showRegistryNames() {
    for (int i = 1; i <= castingsPerPage; ++i)
        buttons[i]->setText(program.settings.castingNames[slotOf(i)]);
}

void CastingBar::showName(int button, const QString& name) {
    buttons[button]->setText(name);
}

void CastingBar::closeRenameBox() {
    renameBox->hide();
}

void CastingBar::applyFonts(const SettingsRecord& settings, double shownZoom, double zoom) {
    for (int i = 1; i <= 50; ++i)
        applyZoomedSlotFont(settings, buttons[i], FontSlot::CastingBar, shownZoom, zoom);
    // The page controls share the casting bar's font slot, so they grow with the captions.
    for (QWidget* pageControl :
         std::initializer_list<QWidget*>{previousPageButton, pageReadout, nextPageButton})
        applyZoomedSlotFont(settings, pageControl, FontSlot::CastingBar, shownZoom, zoom);
}

void CastingBar::setLooks(const BarLooks& looks) {
    for (int i = 1; i <= 50; ++i)
        buttons[i]->setLooks(looks.normal, looks.selected);
    previousPageButton->setLook(looks.normal);
    nextPageButton->setLook(looks.normal);
    // The readout is a plain label, so it takes only the normal look.
    applyLabelLook(*pageReadout, looks.normal);
}

// Every page's buttons stand in the same five columns.
void CastingBar::placeButtons(const BarGeometry& bar) {
    for (int i = 1; i <= 50; ++i)
        buttons[i]->setGeometry(bar.buttonPlace((i - 1) % buttonsPerPage + 1));
    placePageControl(bar);
}

void CastingBar::placePageControl(const BarGeometry& bar) {
    const QSize turnSize = bar.zoom.toScreen(pageTurnButtonSize);
    const QSize readoutSize = bar.zoom.toScreen(pageReadoutSize);
    // The control is laid out from its left end. At zoom 1 on a 762 px bar it starts at 762 − 4 −
    // 30 − 32 − 4 = 692, and the last button ends at 758, which leaves the 4 px margin. The gaps
    // and the margin do not grow with the zoom.
    QPoint at(bar.width - pageControlRightMargin - 2 * turnSize.width() - readoutSize.width() -
                  2 * pageControlGap,
              bar.buttonTop());
    for (QWidget* control :
         std::initializer_list<QWidget*>{previousPageButton, pageReadout, nextPageButton}) {
        const QSize size = control == pageReadout ? readoutSize : turnSize;
        control->setGeometry(QRect(at, size));
        at.rx() += size.width() + pageControlGap;
    }
}

void CastingBar::showPressed(int button) {
    drawBevel(BevelPlace::Bar, this, buttons[button], BevelLook::Pressed);
}

void CastingBar::showRaised(int button) {
    drawBevel(BevelPlace::Bar, this, buttons[button], BevelLook::Raised);
}

void CastingBar::raiseShownButtons() {
    // Only the current page's five buttons, the ones showPage made visible.
    for (int i = buttonsPerPage * page_ + 1; i <= buttonsPerPage * (page_ + 1); ++i)
        showRaised(i);
}

void CastingBar::showChosen(int button) {
    for (int i = 1; i <= castingsPerPage; ++i)
        buttons[i]->showSelectedLook(i == button);
}

void CastingBar::focusFirstCasting() {
    buttons[1]->setFocus();
}

void CastingBar::buttonPressed(int button, Qt::MouseButton mouseButton) {
    // A press with any other mouse button does nothing.
    if (mouseButton == Qt::RightButton)
        offerMenu(button);
    else if (mouseButton == Qt::LeftButton)
        emit castingPressed(button);
}

// A right click meant for the bar that lands on a casting must not open its name for
// editing: the rename is offered beside the page the click may have been meant for.
void CastingBar::offerMenu(int button) {
    renameBox->hide();
    menuButton = button;
    const LabelButton& pressed = *buttons[button];
    // The menu opens just below the button's bottom left corner. menuButton tells the rename entry
    // which button it was offered for.
    menu->popup(pressed.mapToGlobal(QPoint(0, pressed.height() + 1)));
}

void CastingBar::startRenaming(int button) {
    renamedButton = button;
    // The box starts from the current caption. renamedButton tells finishRenaming which caption to
    // compare against and which button to report.
    renameBox->openOver(*buttons[button], buttons[button]->text());
}

void CastingBar::finishRenaming() {
    const QString name = renameBox->text();
    // Without a renamed button, or with the name unchanged, no renamed signal is emitted.
    if (renamedButton < 1 || renamedButton > 50 || name == buttons[renamedButton]->text())
        return;
    emit renamed(renamedButton, name);
}

} // namespace vellorin
