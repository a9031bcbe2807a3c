/*
 * Maps each field of DATA/Rune.DAT to a member of SettingsRecord, and loads and saves the record
 * through that map. buildSettingsTable lists every field in file order with its number, its member
 * and its permitted range. settingsFieldTable builds the table once and hands the same table to
 * readFields and writeFields. loadSettings then tidies values that depend on one another and takes
 * the table zoom from DATA/VIEW.DAT, while saveSettings writes both files.
 */
#include "datafiles/SettingsFile.h"

#include "platform/ProgramFolder.h"

#include <limits>

namespace vellorin {

namespace {

using S = SettingsRecord;

// Window places within what a screen could be, in twips.
constexpr double largestPlace = 32767.0 * 15;

// Field numbers must follow on without gaps or overlaps. An array takes a run of numbers, such as
// 50 casting names from field 1 or 21 font names from field 155, and the next explicit number
// starts where that run ends.
FieldTable<S> buildSettingsTable() {
    FieldTable<S> t;
    // Casting slots come in two runs: 50 from field 1 at entry 1 and 200 from field 319 at entry
    // 51. Together they cover slots 1..250, and the locks follow the same split.
    t.push_back(fieldArray(1, 50, "castingNames", &S::castingNames, 1));
    t.push_back(fieldArray(51, 50, "castingLocked", &S::castingLocked, 1).within(0, 1));
    // Field 101 is written with the background number too; field 104 wins on reading.
    t.push_back(field(101, "backgroundNumber", &S::backgroundNumber).within(0, 9));
    t.push_back(field(102, "reserved102", &S::reserved102));
    t.push_back(field(103, "reserved103", &S::reserved103));
    t.push_back(field(104, "backgroundNumber", &S::backgroundNumber).within(0, 9));
    t.push_back(field(105, "shuffleDelay", &S::shuffleDelay).within(delayRange));
    t.push_back(field(106, "cardDelay", &S::cardDelay).within(delayRange));
    t.push_back(field(107, "showBackground", &S::showBackground).within(0, 1));
    t.push_back(field(108, "startMaximized", &S::startMaximized).within(0, 1));
    t.push_back(field(109, "keepWindowSize", &S::keepWindowSize).within(0, 1));
    t.push_back(field(110, "showCardOperations", &S::showCardOperations).within(0, 1));
    t.push_back(field(111, "showOperatingHelp", &S::showOperatingHelp).within(0, 1));
    t.push_back(field(112, "windowLeft", &S::windowLeft).within(-largestPlace, largestPlace));
    t.push_back(field(113, "windowTop", &S::windowTop).within(-largestPlace, largestPlace));
    t.push_back(field(114, "windowWidth", &S::windowWidth).within(0, largestPlace));
    t.push_back(field(115, "windowHeight", &S::windowHeight).within(0, largestPlace));
    t.push_back(field(116, "windowState", &S::windowState).within(0, 2));
    t.push_back(field(117, "tableTitle", &S::tableTitle));

    // These 35 entries take fields 118..152 in this order, so the next explicit number, 153, holds
    // only while the list keeps exactly 35 entries.
    const std::pair<const char*, QString S::*> colours[] = {
        {"tableBackColour", &S::tableBackColour},
        {"labelTextColour", &S::labelTextColour},
        {"labelBackColour", &S::labelBackColour},
        {"labelBackStyle", &S::labelBackStyle},
        {"cardNameTextColour", &S::cardNameTextColour},
        {"cardNameBackColour", &S::cardNameBackColour},
        {"cardNameBackStyle", &S::cardNameBackStyle},
        {"messageTextColour", &S::messageTextColour},
        {"messageBackColour", &S::messageBackColour},
        {"messageBackStyle", &S::messageBackStyle},
        {"operationTextColour", &S::operationTextColour},
        {"operationBackColour", &S::operationBackColour},
        {"operationBackStyle", &S::operationBackStyle},
        {"operationHelpTextColour", &S::operationHelpTextColour},
        {"operationHelpBackColour", &S::operationHelpBackColour},
        {"operationHelpBackStyle", &S::operationHelpBackStyle},
        {"lineColour", &S::lineColour},
        {"lineDrawMode", &S::lineDrawMode},
        {"meaningTopBarTextColour", &S::meaningTopBarTextColour},
        {"meaningTopBarBackColour", &S::meaningTopBarBackColour},
        {"meaningBottomBarTextColour", &S::meaningBottomBarTextColour},
        {"meaningBottomBarBackColour", &S::meaningBottomBarBackColour},
        {"meaningPanelBackColour", &S::meaningPanelBackColour},
        {"panelLabelTextColour", &S::panelLabelTextColour},
        {"panelLabelBackColour", &S::panelLabelBackColour},
        {"panelLabelBackStyle", &S::panelLabelBackStyle},
        {"panelCardNameTextColour", &S::panelCardNameTextColour},
        {"panelCardNameBackColour", &S::panelCardNameBackColour},
        {"panelCardNameBackStyle", &S::panelCardNameBackStyle},
        {"panelOrientationTextColour", &S::panelOrientationTextColour},
        {"panelOrientationBackColour", &S::panelOrientationBackColour},
        {"panelOrientationBackStyle", &S::panelOrientationBackStyle},
        {"panelMeaningTextColour", &S::panelMeaningTextColour},
        {"panelMeaningBackColour", &S::panelMeaningBackColour},
        {"panelMeaningBackStyle", &S::panelMeaningBackStyle},
    };
    int number = 118;
    for (const auto& [name, member] : colours)
        t.push_back(field(number++, name, member));

    t.push_back(field(153, "templateSequence", &S::templateSequence));
    t.push_back(field(154, "templateCount", &S::templateCount)
                    .within(0, std::numeric_limits<std::int16_t>::max()));
    // The font arrays have no unused entry 0, so they start at entry 0: names take fields 155..175
    // and sizes take 176..196.
    t.push_back(fieldArray(155, fontSlotCount, "fontNames", &S::fontNames, 0));
    t.push_back(fieldArray(176, fontSlotCount, "fontSizes", &S::fontSizes, 0).within(0, 200));
    t.push_back(field(197, "saveHistory", &S::saveHistory, "1").within(0, 1));
    t.push_back(field(198, "motionAndSound", &S::motionAndSound, "1").within(0, 1));
    t.push_back(field(199, "moveFrames", &S::moveFrames, "48").within(moveFramesRange));
    t.push_back(field(200, "writeResultPage", &S::writeResultPage, "1").within(0, 1));
    auto shuffleTime = field(201, "shuffleTimeLimit", &S::shuffleTimeLimit, "600");
    // The field is read as seconds into hundredths, so the default "600" becomes 60000, the top of
    // shuffleTimeRange. The flag is set before within is applied.
    shuffleTime.hundredths = true;
    t.push_back(std::move(shuffleTime).within(shuffleTimeRange));
    t.push_back(field(202, "stretchBackground", &S::stretchBackground, "1").within(0, 1));
    t.push_back(fieldArray(203, tarotCaptionCount, "tarotCaptions", &S::tarotCaptions, 1));
    t.push_back(field(287, "barButtonTextColour", &S::barButtonTextColour, "65280"));
    t.push_back(field(288, "barButtonBackColour", &S::barButtonBackColour));
    t.push_back(field(289, "barButtonBackStyle", &S::barButtonBackStyle, "0"));
    t.push_back(
        field(290, "barButtonSelectedTextColour", &S::barButtonSelectedTextColour, "12582912"));
    t.push_back(
        field(291, "barButtonSelectedBackColour", &S::barButtonSelectedBackColour, "16776960"));
    t.push_back(field(292, "barButtonSelectedBackStyle", &S::barButtonSelectedBackStyle, "1"));
    t.push_back(fieldArray(293, runeCaptionCount, "runeCaptions", &S::runeCaptions, 1));
    t.push_back(field(318, "autoAdjustPositions", &S::autoAdjustPositions, "1").within(0, 1));
    t.push_back(fieldArray(319, 200, "castingNames", &S::castingNames, 51));
    t.push_back(fieldArray(519, 200, "castingLocked", &S::castingLocked, 51).within(0, 1));
    t.push_back(field(719, "defaultImageDeck", &S::defaultImageDeck, "0").within(0, 4));
    return t;
}

// The search starts at `first`, so the unused entry 0 of a caption array never counts as empty.
template <std::size_t N>
bool anyEmptyFrom(const std::array<QString, N>& entries, std::size_t first) {
    for (std::size_t i = first; i < N; ++i)
        if (entries[i].isEmpty())
            return true;
    return false;
}

} // namespace

// The table is built on the first call and shared afterwards; C++ makes that first construction
// happen once even when several threads call.
const FieldTable<SettingsRecord>& settingsFieldTable() {
    static const FieldTable<SettingsRecord> table = buildSettingsTable();
    return table;
}

QString settingsFilePath() {
    return programFile(QStringLiteral("DATA/Rune.DAT"));
}

bool loadSettings(SettingsRecord& settings) {
    const RecordFile file = readRecordFile(
        settingsFilePath(), QStringLiteral("基本設定データ [ Rune.DAT ] のバージョンが違います。"));
    // A missing or refused file leaves every member as it was, the table zoom included.
    if (file.status != RecordFile::Status::Accepted)
        return false;
    readFields(settingsFieldTable(), file.fields, settings);
    // A count longer than its sequence allows is cut down: six characters hold three codes, so a
    // count of 5 becomes 3.
    settings.templateCount =
        operationCountWithin(settings.templateCount, settings.templateSequence);
    // An empty caption from entry 1 on marks the set, so that the card editor fills it.
    if (anyEmptyFrom(settings.tarotCaptions, 1))
        settings.tarotCaptionsDirty = 1;
    if (anyEmptyFrom(settings.runeCaptions, 1))
        settings.runeCaptionsDirty = 1;
    // VIEW.DAT is read on its own: a missing or refused one gives Automatic without failing the
    // load.
    settings.tableZoom = loadTableZoom();
    return true;
}

bool saveSettings(const SettingsRecord& settings) {
    // Because of the &&, VIEW.DAT is written only after Rune.DAT has been written; a failed
    // Rune.DAT write leaves the zoom file untouched.
    return writeTextFile(writeFields(settingsFieldTable(), settings), settingsFilePath()) &&
           saveTableZoom(settings.tableZoom);
}

} // namespace vellorin
