// The screen page of the basic settings: the colours of the table and the bars, chosen from
// the palette and shown on a sample, and the fonts of the font slots.
#include "datafiles/ColourNumber.h"
#include "datafiles/ProgramData.h"
#include "datafiles/RecordNumbers.h"
#include "editors/BasicSettingsPlaces.h"
#include "editors/BasicSettingsWindow.h"
#include "editors/ColourSample.h"
#include "platform/MousePointer.h"
#include "platform/StandardDialogs.h"
#include "widgets/LabelButton.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace vellorin {

namespace {

// Captions in slot order: a row of fontSlotList is also the index into editFontNames and
// editFontSizes, so this array must keep editedFontSlotCount entries in the order of the slots.
const char16_t* const fontSlotCaptions[editedFontSlotCount] = {
    u"共通",
    u"ラベル",
    u"カード名称",
    u"メッセージ",
    u"操作表示",
    u"操作説明表示",
    u"意味表示上バー",
    u"意味表示下バー",
    u"意味表示パネル（　ラベル　）",
    u"意味表示パネル（　カード名称　）",
    u"意味表示パネル（　正逆　）",
    u"意味表示パネル（　意味　）",
    u"上バー（　キャスティング名称　）",
    u"下バー（　操作表示　）",
    u"起動時のメッセージ",
    u"カード設定（意味編集）",
    u"結果一覧表示",
    u"キャスティング説明",
};

// A size steps up by a point and down by half a point, within what the settings hold.
constexpr double fontSizeUp = 1.0;
constexpr double fontSizeDown = -0.5;
// Sizes stay within 1..200 points. For example, DOWN at 1.0 gives 0.5, which is clamped back to
// 1.0, and UP at 200.0 stays at 200.0.
constexpr double smallestFontSize = 1.0;
constexpr double largestFontSize = 200.0;

// The toggles show the state they would change: filled when opaque or drawing normally.
void showToggle(QLabel& toggle, std::optional<QColor> back, const QColor& text) {
    // Starting from the toggle's own palette keeps all its other roles; only the text and
    // background roles change here.
    QPalette colours = toggle.palette();
    colours.setColor(QPalette::WindowText, text);
    // With no background, Window is left as it was, but autofill goes off below, so the page shows
    // through the label.
    if (back)
        colours.setColor(QPalette::Window, *back);
    toggle.setPalette(colours);
    toggle.setAutoFillBackground(back.has_value());
}

// The vertical-writing fonts ("@" before the name) are not for these texts.
QStringList surveyedFontNames(const QStringList& families) {
    // Keeps the families in the order given, dropping each name that starts with '@'.
    QStringList names;
    for (const QString& family : families)
        if (!family.startsWith(u'@'))
            names << family;
    return names;
}

// The row the user chose. Focus alone makes a row current without selecting it, and must
// not choose an item that a palette click would then change.
int selectedRow(const QListWidget& list) {
    // An empty selection gives -1, which chooseColourItem and chooseFontSlot both take as no
    // choice.
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

} // namespace

void BasicSettingsWindow::createScreenPage() {
    // Rows follow the order of colourItems(), so a row number is an index into colourItems().
    colourList = new QListWidget(screenPage);
    colourList->setGeometry(colourListPlace);
    for (const ColourItem& item : colourItems())
        colourList->addItem(QString::fromUtf16(item.caption));
    // Clearing the selection gives -1, which hides the toggles and leaves the palette without an
    // item to act on.
    connect(colourList, &QListWidget::itemSelectionChanged, this,
            [this] { chooseColourItem(selectedRow(*colourList)); });
    colourSample = new ColourSample(screenPage);
    colourSample->setGeometry(colourSamplePlace);
    // Each box shows its palette colour with black text. The box index is captured by value, so
    // each click passes its own colour to colourChosen, which drops it while no item is chosen.
    for (int box = 0; box < paletteBoxCount; ++box) {
        auto* colourBox = new LabelButton(QString(), screenPage);
        colourBox->setGeometry(paletteBoxPlace(box));
        showToggle(*colourBox, paletteColour(box), Qt::black);
        connect(colourBox, &LabelButton::clicked, this,
                [this, box] { colourChosen(paletteColour(box)); });
        paletteBoxes[box] = colourBox;
    }
    // Both toggles act on the click, and they change the settings only for items that allow it, as
    // toggleTransparent and toggleInverted check.
    transparentToggle = addButton(QStringLiteral("透明色"), screenPage, transparentTogglePlace,
                                  ActsOn::Click, [this] { toggleTransparent(); });
    invertedToggle = addButton(QStringLiteral("反転色"), screenPage, invertedTogglePlace,
                               ActsOn::Click, [this] { toggleInverted(); });
    moreColoursButton = addButton(
        QStringLiteral("その他の色…"), screenPage, moreColoursPlace, ActsOn::Click, [this] {
            // Without a chosen item the dialog does not open at all.
            if (chosenColourItem < 0)
                return;
            const ColourItem& item = colourItems()[chosenColourItem];
            // The dialog starts from the item's present colour. When the settings text does not
            // read as a colour, it starts from black instead.
            const QColor now =
                colourFromNumberText(program.settings.*item.colour).value_or(Qt::black);
            // An empty result from the dialog leaves the settings as they were.
            if (const auto colour = StandardDialogs::current().chooseColour(now, this))
                colourChosen(*colour);
        });

    // Rows follow fontSlotCaptions, so a row is a slot index for the working font arrays.
    fontSlotList = new QListWidget(screenPage);
    fontSlotList->setGeometry(fontSlotListPlace);
    for (const char16_t* slot : fontSlotCaptions)
        fontSlotList->addItem(QString::fromUtf16(slot));
    connect(fontSlotList, &QListWidget::itemSelectionChanged, this,
            [this] { chooseFontSlot(selectedRow(*fontSlotList)); });
    // The list starts empty; only surveyFonts fills it.
    fontNameList = new QListWidget(screenPage);
    fontNameList->setGeometry(fontNameListPlace);
    // A click on the row already selected changes no selection, so itemClicked is what applies it
    // again. A click on a new row may apply the same name twice, with the same result.
    connect(fontNameList, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { chooseFontName(item->text()); });
    // The selection handler covers rows chosen with the keyboard.
    connect(fontNameList, &QListWidget::itemSelectionChanged, this, [this] {
        if (const int row = selectedRow(*fontNameList); row >= 0)
            chooseFontName(fontNameList->item(row)->text());
    });
    addCaption(QStringLiteral("現在のフォント"), screenPage, currentFontCaptionPlace);
    currentFontName = addCaption(QString(), screenPage, currentFontNamePlace);
    addCaption(QStringLiteral("サイズ"), screenPage, fontSizeCaptionPlace);
    currentFontSize = addCaption(QString(), screenPage, currentFontSizePlace);
    // UP and DOWN both go through changeFontSize, which clamps the result and does nothing while
    // no slot is chosen.
    fontSizeUpButton = addButton(QStringLiteral("UP"), screenPage, fontSizeUpPlace, ActsOn::Click,
                                 [this] { changeFontSize(fontSizeUp); });
    fontSizeDownButton = addButton(QStringLiteral("DOWN"), screenPage, fontSizeDownPlace,
                                   ActsOn::Click, [this] { changeFontSize(fontSizeDown); });
    fontSurveyButton = addButton(QStringLiteral("フォント調査"), screenPage, fontSurveyPlace,
                                 ActsOn::Click, [this] { surveyFonts(); });
    fontDialogButton = addButton(QStringLiteral("フォントの選択…"), screenPage, fontDialogPlace,
                                 ActsOn::Click, [this] { chooseFontByDialog(); });
    // The sample carries the chosen slot's font, and applyWindowFonts leaves it out of the common
    // font.
    fontSample = addCaption(QStringLiteral("テスト文字　ABC.abc"), screenPage, fontSamplePlace);
    fontSample->setAlignment(Qt::AlignCenter);
    // A large size breaks the sample into lines rather than cutting it off.
    fontSample->setWordWrap(true);
}

void BasicSettingsWindow::chooseColourItem(int item) {
    // Any row out of range, including -1 from selectedRow, becomes -1. The toggles then hide, and
    // the sample keeps what it last showed.
    chosenColourItem = item >= 0 && item < colourItemCount ? item : -1;
    showColourToggles();
    if (chosenColourItem >= 0)
        colourSample->showItem(program.settings, colourItems()[chosenColourItem]);
}

// A palette box or the colour dialog gave a colour for the chosen item.
void BasicSettingsWindow::colourChosen(const QColor& colour) {
    if (chosenColourItem < 0)
        return;
    const ColourItem& item = colourItems()[chosenColourItem];
    // Unlike the fonts, a colour goes straight into program.settings without waiting for "保存", and
    // coloursChanged lets the other windows redraw it at once.
    setItemColour(program.settings, item, colour);
    showColourToggles();
    colourSample->showItem(program.settings, item);
    emit coloursChanged();
}

void BasicSettingsWindow::toggleTransparent() {
    // Only items that carry a backStyle member may turn transparent; for any other item the toggle
    // does nothing.
    if (chosenColourItem < 0 || !colourItems()[chosenColourItem].backStyle)
        return;
    const ColourItem& item = colourItems()[chosenColourItem];
    toggleBackStyle(program.settings, item);
    showColourToggles();
    colourSample->showItem(program.settings, item);
    emit coloursChanged();
}

void BasicSettingsWindow::toggleInverted() {
    // The line draw mode is one setting for every line, and it is toggled only while the chosen
    // item's sample is a line.
    if (chosenColourItem < 0 || colourItems()[chosenColourItem].sample != SampleShows::Line)
        return;
    toggleLineDrawMode(program.settings);
    showColourToggles();
    colourSample->showItem(program.settings, colourItems()[chosenColourItem]);
    emit coloursChanged();
}

// "透明色" shows for the items whose background may be transparent, "反転色" for the line;
// each shows the state the item is in.
void BasicSettingsWindow::showColourToggles() {
    // With no item chosen, both toggles hide.
    const ColourItem* item = chosenColourItem >= 0 ? &colourItems()[chosenColourItem] : nullptr;
    const bool styled = item && item->backStyle;
    transparentToggle->setVisible(styled);
    if (styled) {
        // The text "1" means opaque. Any other value, including an empty one, counts as
        // transparent and shows the toggle unfilled in the caption colour.
        const bool opaque = program.settings.*item->backStyle == QLatin1String("1");
        showToggle(*transparentToggle, opaque ? std::optional<QColor>(Qt::white) : std::nullopt,
                   opaque ? QColor(Qt::black) : basicSettingsCaptionColour);
    }
    invertedToggle->setVisible(item && item->sample == SampleShows::Line);
    // The inverted toggle is painted even while hidden, so it already shows the right state when
    // it appears: a black fill with white text while inverting, white with black otherwise.
    const bool inverting = linesInvert(program.settings);
    showToggle(*invertedToggle, inverting ? Qt::black : Qt::white,
               inverting ? Qt::white : Qt::black);
    screenPage->update();
}

void BasicSettingsWindow::chooseFontSlot(int slot) {
    chosenFontSlot = slot >= 0 && slot < editedFontSlotCount ? slot : -1;
    // For an invalid slot the labels and the sample keep what the previous slot showed.
    if (chosenFontSlot < 0)
        return;
    currentFontName->setText(editFontNames[slot]);
    currentFontSize->setText(formatReal(editFontSizes[slot]));
    QFont font = fontSample->font();
    // An empty name keeps the sample's present family, and a size of 0 or less keeps its size. The
    // sample can therefore carry over the previous slot's font while the labels show this slot's
    // values.
    if (!editFontNames[slot].isEmpty())
        font.setFamily(editFontNames[slot]);
    if (editFontSizes[slot] > 0)
        font.setPointSizeF(editFontSizes[slot]);
    fontSample->setFont(font);
}

void BasicSettingsWindow::chooseFontName(const QString& name) {
    if (chosenFontSlot < 0)
        return;
    QFont font = fontSample->font();
    font.setFamily(name);
    fontSample->setFont(font);
    currentFontName->setText(name);
    // Only the working copy changes; applyEdits puts it into the settings when "保存" is pressed.
    editFontNames[chosenFontSlot] = name;
}

// The sample takes the new size, and the size it then has is the slot's.
void BasicSettingsWindow::changeFontSize(double points) {
    if (chosenFontSlot < 0)
        return;
    QFont font = fontSample->font();
    // For example, 12.0 + 1.0 gives 13.0, and 1.0 − 0.5 gives 0.5, which is clamped to 1.0.
    font.setPointSizeF(std::clamp(font.pointSizeF() + points, smallestFontSize, largestFontSize));
    fontSample->setFont(font);
    // The size is read back from the sample rather than taken from the sum, so the slot stores
    // what the font actually took.
    const float size = static_cast<float>(fontSample->font().pointSizeF());
    editFontSizes[chosenFontSlot] = size;
    currentFontSize->setText(formatReal(size));
}

// A second survey adds only the fonts installed since the first.
void BasicSettingsWindow::surveyFonts() {
    showHourglass();
    // Names are matched exactly against the list, so nothing shows twice, and fonts removed since
    // an earlier survey stay listed.
    for (const QString& name : surveyedFontNames(QFontDatabase::families()))
        if (fontNameList->findItems(name, Qt::MatchExactly).isEmpty())
            fontNameList->addItem(name);
    showDefaultPointer();
}

void BasicSettingsWindow::chooseFontByDialog() {
    if (chosenFontSlot < 0)
        return;
    // The dialog starts from the sample's font, and an empty result changes nothing.
    if (const auto font = StandardDialogs::current().chooseFont(fontSample->font(), this))
        fontChosen(*font);
}

void BasicSettingsWindow::fontChosen(const QFont& font) {
    QFont sample = fontSample->font();
    // Only the family and the size come from the dialog's font; the sample keeps its other
    // attributes. A size of 0 or less, such as the -1 that Qt gives for a pixel-sized font, keeps
    // the sample's size; any other size is clamped, so 250 becomes 200.
    sample.setFamily(font.family());
    if (font.pointSizeF() > 0)
        sample.setPointSizeF(std::clamp(font.pointSizeF(), smallestFontSize, largestFontSize));
    fontSample->setFont(sample);
    const float size = static_cast<float>(fontSample->font().pointSizeF());
    // Relies on chosenFontSlot being valid, which chooseFontByDialog checks before it opens the
    // dialog.
    editFontNames[chosenFontSlot] = sample.family();
    editFontSizes[chosenFontSlot] = size;
    currentFontName->setText(sample.family());
    currentFontSize->setText(formatReal(size));
}

} // namespace vellorin
