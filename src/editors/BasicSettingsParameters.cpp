// The parameter page of the basic settings: the switches, the start-up background, the
// timings and the start-up message.
#include "datafiles/ProgramData.h"
#include "datafiles/RecordText.h"
#include "editors/BasicSettingsPlaces.h"
#include "editors/BasicSettingsWindow.h"
#include "platform/Messages.h"
#include "widgets/FieldTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>

namespace vellorin {

namespace {

using W = BasicSettingsWindow;
using S = SettingsRecord;

// The switches from the top of the page, each with the setting it turns on.
struct Switch {
    // Pointers to members let one table create the boxes, fill them from the settings and write
    // them back, in the same order.
    QCheckBox* W::*check;
    std::int16_t S::*setting;
    const char16_t* caption;
    // The row picks the box's place; row 0 is narrower to leave room for the background choice
    // beside it.
    int row;
};

constexpr Switch switches[] = {
    {&W::showBackgroundCheck, &S::showBackground, u"起動時に背景画像を使用する。", 0},
    {&W::startMaximizedCheck, &S::startMaximized, u"起動時に全画面表示する。", 1},
    {&W::keepWindowSizeCheck, &S::keepWindowSize, u"画面サイズを次回に引き継ぐ。", 2},
    {&W::showCardOperationsCheck, &S::showCardOperations, u"カードの操作項目を表示する。", 3},
    {&W::showOperatingHelpCheck, &S::showOperatingHelp, u"操作方法を表示する。", 4},
    {&W::saveHistoryCheck, &S::saveHistory, u"終了時に結果を保存する。", 5},
    {&W::motionAndSoundCheck, &S::motionAndSound, u"カード移動表示，効果音有効", 6},
    {&W::writeResultPageCheck, &S::writeResultPage, u"結果を 結果.HTM に出力する。", 7},
    {&W::stretchBackgroundCheck, &S::stretchBackground, u"背景画像をストレッチする。", 8},
    {&W::autoAdjustCheck, &S::autoAdjustPositions, u"カード位置自動調整", 9},
};

// readParameterPage reads the array by each Timing's value while enteredTimings fills it by row,
// so the timing in row k must be the one whose value is k.
constexpr Timing timings[] = {Timing::CardDelay, Timing::ShuffleDelay, Timing::MoveFrames,
                              Timing::ShuffleTime};

// Items BACK01.BMP to BACK10.BMP; the list index is the stored backgroundNumber, so 0 stands for
// BACK01.BMP.
constexpr int backgroundCount = 10;

// The start-up message holds its line breaks as the files do, CR+LF.
QString boxText(const QString& settingsText) {
    QString text = settingsText;
    return text.replace(newLine, QStringLiteral("\n"));
}

// The reverse of boxText: each "\n" the box returns becomes newLine again.
QString settingsText(const QString& boxText) {
    QString text = boxText;
    return text.replace(u'\n', newLine);
}

} // namespace

void BasicSettingsWindow::createParameterPage() {
    for (const Switch& s : switches) {
        // A reference to the window's own member, so the assignment below fills that member.
        QCheckBox*& check = this->*s.check;
        check = new QCheckBox(QString::fromUtf16(s.caption), parameterPage);
        check->setGeometry(switchPlace(s.row));
    }
    backgroundChoice = new QComboBox(parameterPage);
    // The number is padded to two digits with a leading zero.
    for (int number = 1; number <= backgroundCount; ++number)
        backgroundChoice->addItem(
            QStringLiteral("BACK%1.BMP").arg(number, 2, 10, QLatin1Char('0')));
    backgroundChoice->setGeometry(backgroundChoicePlace);
    QLabel* zoomCaption =
        addCaption(QStringLiteral("表示倍率"), parameterPage, tableZoomCaptionPlace);
    tableZoomChoice = new QComboBox(parameterPage);
    for (TableZoom zoom : tableZoomChoices)
        tableZoomChoice->addItem(tableZoomCaption(zoom));
    tableZoomChoice->setGeometry(tableZoomChoicePlace);
    tableZoomChoice->setAccessibleName(zoomCaption->text());
    zoomCaption->setBuddy(tableZoomChoice);
    // Row k holds timings[k]: its caption aligned right, the box, and the limit caption.
    for (int row = 0; row < 4; ++row) {
        addCaption(timingCaption(timings[row]), parameterPage, timingCaptionPlace(row))
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        timingBoxes[row] = new QLineEdit(parameterPage);
        timingBoxes[row]->setGeometry(timingBoxPlace(row));
        timingBoxes[row]->setAlignment(Qt::AlignRight);
        addCaption(timingLimitCaption(timings[row]), parameterPage, timingLimitPlace(row));
    }
    addCaption(QStringLiteral("起動時のメッセージ"), parameterPage, startupMessageCaptionPlace);
    // The box takes tableMessageField, a field of several lines.
    startupMessageBox = new FieldTextBox(tableMessageField, parameterPage);
    startupMessageBox->setGeometry(startupMessagePlace);
}

void BasicSettingsWindow::fillParameterPage() {
    const SettingsRecord& settings = program.settings;
    for (const Switch& s : switches)
        (this->*s.check)->setChecked(settings.*s.setting == 1);
    backgroundChoice->setCurrentIndex(settings.backgroundNumber);
    // The index is the zoom's position in tableZoomChoices; a zoom not among them gives the list's
    // size.
    tableZoomChoice->setCurrentIndex(static_cast<int>(
        std::find(tableZoomChoices.begin(), tableZoomChoices.end(), settings.tableZoom) -
        tableZoomChoices.begin()));
    timingBox(Timing::CardDelay)->setText(timingText(Timing::CardDelay, settings.cardDelay));
    timingBox(Timing::ShuffleDelay)
        ->setText(timingText(Timing::ShuffleDelay, settings.shuffleDelay));
    timingBox(Timing::MoveFrames)->setText(timingText(Timing::MoveFrames, settings.moveFrames));
    timingBox(Timing::ShuffleTime)
        ->setText(timingText(Timing::ShuffleTime, settings.shuffleTimeLimit));
    startupMessageBox->setPlainText(boxText(settings.tableTitle));
    // Every line of the message is centred, as the table shows it.
    QTextCursor all(startupMessageBox->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

// Checks the four boxes in row order and stops at the first refused one: it turns to this page,
// says why and selects that box's text. Nothing is returned then, so callers write no settings.
std::optional<std::array<std::int32_t, 4>> BasicSettingsWindow::enteredTimings() {
    std::array<std::int32_t, 4> values{};
    for (int row = 0; row < 4; ++row) {
        const auto value = timingValue(timings[row], timingBoxes[row]->text());
        if (!value) {
            showPage(parameterPage);
            Messages::current().showOk(timingRefusal(timings[row]));
            timingBoxes[row]->setFocus();
            timingBoxes[row]->selectAll();
            return std::nullopt;
        }
        values[row] = *value;
    }
    return values;
}

// Takes the timings that enteredTimings accepted, so it must run only after that check succeeds.
void BasicSettingsWindow::readParameterPage(const std::array<std::int32_t, 4>& values) {
    SettingsRecord& settings = program.settings;
    settings.cardDelay = values[static_cast<int>(Timing::CardDelay)];
    settings.shuffleDelay = values[static_cast<int>(Timing::ShuffleDelay)];
    settings.moveFrames = static_cast<std::int16_t>(values[static_cast<int>(Timing::MoveFrames)]);
    settings.shuffleTimeLimit = values[static_cast<int>(Timing::ShuffleTime)];
    settings.backgroundNumber = static_cast<std::int16_t>(backgroundChoice->currentIndex());
    // An empty choice, index -1, falls back to the first zoom.
    settings.tableZoom = tableZoomChoices[std::max(0, tableZoomChoice->currentIndex())];
    for (const Switch& s : switches)
        settings.*s.setting = (this->*s.check)->isChecked() ? 1 : 0;
    settings.tableTitle = settingsText(startupMessageBox->toPlainText());
}

} // namespace vellorin
