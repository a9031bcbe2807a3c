/*
 * Reads, writes, copies and names the casting files in the program's DATA folder, one file for
 * each registry slot. One field table, built once, maps fields 1..883 of a file to
 * CastingDefinition members and the ranges they must fall in. loadCasting reads fields through
 * that table and converts them to a Casting; saveCasting converts back and writes them through the
 * same table. Loading fills in a missing table size with the present table's size and, when the
 * settings ask, shifts every stored place so the layout stays centred. readCastingName reads only
 * the start of a file to fill the registry's names and the labels of the shown page.
 */
#include "datafiles/CastingFile.h"

#include "datafiles/CastingConversion.h"
#include "datafiles/CastingRegistry.h"
#include "datafiles/FileMessages.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <limits>

namespace vellorin {

namespace {

using C = CastingDefinition;

// Places within what a screen could be, in pixels; a deck of at most the 78 tarot cards.
constexpr double largestPlace = 32767;
constexpr double maxDeckCards = 78;

// Field numbers follow the file's order. A position array takes 78 consecutive numbers, so
// positionX is 2..79 and positionY starts at 80, and a line array takes 25. The last argument to
// fieldArray matches each array's first used index: 1 for position arrays and 0 for line arrays.
FieldTable<C> buildCastingTable() {
    FieldTable<C> t;
    t.push_back(field(1, "castingName", &C::castingName));
    t.push_back(
        fieldArray(2, 78, "positionX", &C::positionX, 1).within(-largestPlace, largestPlace));
    t.push_back(
        fieldArray(80, 78, "positionY", &C::positionY, 1).within(-largestPlace, largestPlace));
    t.push_back(fieldArray(158, 78, "positionHorizontal", &C::positionHorizontal, 1).within(0, 1));
    t.push_back(fieldArray(236, 78, "positionOrientationRule", &C::positionOrientationRule, 1)
                    .within(0, 2));
    t.push_back(fieldArray(314, 78, "positionLabel", &C::positionLabel, 1));
    t.push_back(fieldArray(392, 78, "labelX", &C::labelX, 1).within(-largestPlace, largestPlace));
    t.push_back(fieldArray(470, 78, "labelY", &C::labelY, 1).within(-largestPlace, largestPlace));
    t.push_back(fieldArray(548, 78, "nameX", &C::nameX, 1).within(-largestPlace, largestPlace));
    t.push_back(fieldArray(626, 78, "nameY", &C::nameY, 1).within(-largestPlace, largestPlace));
    t.push_back(field(704, "castingCardCount", &C::castingCardCount).within(positionNumberRange));
    t.push_back(field(705, "castingLabelCount", &C::castingLabelCount).within(positionNumberRange));
    t.push_back(field(706, "deckString", &C::deckString));
    // A deck holds at most the 78 tarot cards; castingOf also limits the cards to the pairs in
    // deckString.
    t.push_back(field(707, "deckCount", &C::deckCount).within(0, maxDeckCards));
    t.push_back(field(708, "meaningDisplayMode", &C::meaningDisplayMode).within(0, 6));
    t.push_back(field(709, "meaningPanelX", &C::meaningPanelX).within(-largestPlace, largestPlace));
    t.push_back(field(710, "meaningPanelY", &C::meaningPanelY).within(-largestPlace, largestPlace));
    // A line end beyond the positions stays beyond them, and draws no line.
    t.push_back(fieldArray(711, 25, "lineFrom", &C::lineFrom, 0).within(0, tableSlotCount));
    t.push_back(fieldArray(736, 25, "lineTo", &C::lineTo, 0).within(0, tableSlotCount));
    t.push_back(fieldArray(761, 25, "lineEnabled", &C::lineEnabled, 0).within(0, 1));
    t.push_back(field(786, "lineWidth", &C::lineWidth).within(lineWidthRange));
    t.push_back(field(787, "meaningCardX", &C::meaningCardX).within(-largestPlace, largestPlace));
    t.push_back(field(788, "meaningCardY", &C::meaningCardY).within(-largestPlace, largestPlace));
    t.push_back(field(789, "castingMessage", &C::castingMessage));
    // Bounded only by the stored type; operationsOfSequenceText cuts the count to the codes the
    // sequence text holds.
    t.push_back(field(790, "operationCount", &C::operationCount)
                    .within(0, std::numeric_limits<std::int16_t>::max()));
    t.push_back(field(791, "operationSequence", &C::operationSequence));
    t.push_back(field(792, "descriptionText1", &C::descriptionText1));
    t.push_back(field(793, "showCastingMessage", &C::showCastingMessage).within(0, 1));
    t.push_back(field(794, "showCastingCards", &C::showCastingCards).within(0, 1));
    t.push_back(field(795, "showCastingBackground", &C::showCastingBackground).within(0, 1));
    // Selects one of ten backgrounds, numbered 0..9.
    t.push_back(field(796, "castingBackgroundNumber", &C::castingBackgroundNumber).within(0, 9));
    t.push_back(
        field(797, "meaningCardPosition", &C::meaningCardPosition).within(positionNumberRange));
    t.push_back(fieldArray(798, 78, "positionDisabled", &C::positionDisabled, 1).within(0, 1));
    t.push_back(field(876, "descriptionText2", &C::descriptionText2));
    t.push_back(field(877, "castingDeckKind", &C::castingDeckKind).within(0, 1));
    t.push_back(field(878, "savedTableWidth", &C::savedTableWidth).within(0, largestPlace));
    t.push_back(field(879, "savedTableHeight", &C::savedTableHeight).within(0, largestPlace));
    t.push_back(field(880, "significatorX", &C::significatorX).within(-largestPlace, largestPlace));
    t.push_back(field(881, "significatorY", &C::significatorY).within(-largestPlace, largestPlace));
    t.push_back(field(882, "keyCardX", &C::keyCardX).within(-largestPlace, largestPlace));
    t.push_back(field(883, "keyCardY", &C::keyCardY).within(-largestPlace, largestPlace));
    return t;
}

// A shifted place stays within the places a casting file holds, so that it reads back as
// it is saved.
int shifted(int value, double by) {
    // The result starts as the unshifted value, which it keeps if assignRounded does not assign.
    // The rounded sum is then clamped, so 32760 shifted by 10.5 gives 32767.
    std::int32_t result = value;
    assignRounded(value + by, result);
    return std::clamp<std::int32_t>(result, -largestPlace, largestPlace);
}

// dx is a double, so a half-pixel horizontal shift is rounded separately for each place; dy
// arrives already whole.
QPoint shifted(QPoint place, double dx, int dy) {
    return {shifted(place.x(), dx), shifted(place.y(), dy)};
}

// Every stored place of the casting; lines name positions and have none.
template <class Visit> void forEachPlace(Casting& c, Visit visit) {
    for (QPoint* place :
         {&c.meaningPanelTopLeft, &c.meaningCardCentre, &c.significatorCentre, &c.keyCardCentre})
        visit(*place);
    // All 78 positions are visited, including disabled ones and those beyond positionCount, so
    // unused positions move with the layout.
    for (CastingPosition& position : c.positions)
        for (QPoint* place : {&position.centre, &position.labelCentre, &position.nameCentre})
            visit(*place);
}

// Moves every stored place by the difference between the present table and the one the
// casting was laid out on, so that the layout stays centred.
void centreOnTable(Casting& c, const TableGeometry& geometry) {
    // For example, a layout saved on 800×600 and loaded on 1024×768 gives dx 112 and dy 84. A
    // width difference of 1 gives dx 0.5, which shifted rounds for each place.
    const double dx = (geometry.tableWidthPx - c.savedTableSize.width()) / 2.0;
    std::int32_t dy = 0;
    // The vertical offset is rounded once here instead of for each place.
    assignRounded((geometry.tableHeightPx - c.savedTableSize.height()) / 2.0, dy);
    forEachPlace(c, [&](QPoint& place) { place = shifted(place, dx, dy); });
}

} // namespace

void moveCastingBy(Casting& casting, QPoint by) {
    forEachPlace(casting, [&](QPoint& place) { place = shifted(place, by.x(), by.y()); });
}

const FieldTable<CastingDefinition>& castingFieldTable() {
    // Built on first use and shared by every load and save, so the reader and the writer use the
    // same field numbers and ranges.
    static const FieldTable<CastingDefinition> table = buildCastingTable();
    return table;
}

QString castingFilePath(int slot) {
    // For example, slot 12 is DATA/SP12.DAT; the slot number is not padded.
    return programFile(QStringLiteral("DATA/SP%1.DAT").arg(slot));
}

CastingRead loadCasting(int slot, const SettingsRecord& settings, QSize tableSize) {
    const RecordFile file = readRecordFile(
        castingFilePath(slot),
        QStringLiteral("キャスティング用データ [ SP%1.DAT ] のバージョンが違います。").arg(slot));
    // Any status but Accepted returns a default casting. Only Missing is told apart; every other
    // status counts as Refused.
    if (file.status != RecordFile::Status::Accepted)
        return {file.status == RecordFile::Status::Missing ? CastingRead::Status::Missing
                                                           : CastingRead::Status::Refused,
                {}};
    CastingDefinition record;
    readFields(castingFieldTable(), file.fields, record);
    Casting casting = castingOf(record);
    const TableGeometry geometry = measureTable(tableSize);
    // A casting without its table's size was laid out on the present one.
    if (casting.savedTableSize.width() == 0)
        casting.savedTableSize.setWidth(geometry.tableWidthPx);
    if (casting.savedTableSize.height() == 0)
        casting.savedTableSize.setHeight(geometry.tableHeightPx);
    // Centring runs after the missing sizes are filled, so a casting saved without a table size
    // gets dx and dy of 0 and does not move.
    if (settings.autoAdjustPositions == 1)
        centreOnTable(casting, geometry);
    return {CastingRead::Status::Read, std::move(casting)};
}

bool saveCasting(int slot, const Casting& casting, const SettingsRecord& settings,
                 QSize tableSize) {
    // The registry holds references into settings, so it is used only within this call.
    const CastingRegistry registry(settings);
    if (registry.isChangeForbidden(slot)) {
        Messages::current().showOk(QStringLiteral("このキャスティングは変更禁止になっています。"));
        return false;
    }
    // A copy is renamed so the caller's casting keeps its name, while the file gets the registry's
    // name for the slot.
    Casting named = casting;
    registry.nameCasting(named, slot);
    CastingDefinition record = recordOf(named);
    // The present table size replaces savedTableSize, so the next load centres the layout against
    // the table it was saved on.
    record.savedTableWidth = tableSize.width();
    record.savedTableHeight = tableSize.height();
    return writeTextFile(writeFields(castingFieldTable(), record), castingFilePath(slot));
}

bool copyCastingFile(int from, int to) {
    const QString source = castingFilePath(from);
    // A file too large for the reader would be no casting in its new slot either.
    const FileRead read = readWholeFile(source, largestDataFileSize);
    // Each read failure is reported with an errno value: ENOENT for a missing file, EFBIG for one
    // over largestDataFileSize, or the reader's own code otherwise.
    switch (read.status) {
    case FileRead::Status::Read:
        break;
    case FileRead::Status::Missing:
        reportReadFailure(source, ENOENT);
        return false;
    case FileRead::Status::TooLarge:
        reportReadFailure(source, EFBIG);
        return false;
    case FileRead::Status::Unreadable:
        reportReadFailure(source, read.errorCode);
        return false;
    }
    const QString target = castingFilePath(to);
    // A returned failure means the target was not replaced; it is reported against the target's
    // name.
    if (const auto failure = replaceWholeFile(target, read.bytes)) {
        reportWriteFailure(target, *failure);
        return false;
    }
    return true;
}

// Stores the name from a slot's file in the registry and sets that slot's label on the page being
// shown. It returns false when the text read is empty or the file's version is not accepted.
bool readCastingName(int slot, int registryPage, RegistryNames& registry) {
    // A page outside 1..registryPageCount - 1 is treated as page 0.
    const int page = registryPage >= 1 && registryPage < registryPageCount ? registryPage : 0;
    // For example, slot 73 on page 1 is place 23. A slot the page does not show gives place 0, and
    // then no label is touched.
    const int place = placeOnPage(page, slot);
    auto showLabel = [&](const QString& text) {
        if (place != 0)
            registry.labelTexts[place] = text;
    };
    // A slot outside 1..castingSlotCount still has its file read and may set a label, but its name
    // is never stored in the registry.
    const bool inRange = isCastingSlot(slot);
    const QString text = readTextFile(castingFilePath(slot));
    if (text.isEmpty()) {
        if (inRange)
            registry.registryNames[slot].clear();
        showLabel(QString());
        return false;
    }
    // The name of up to 24 characters fits in the first 31 characters of the file.
    const RecordFields fields = parseRecordText(text, 31);
    // fields[0] is the version and fields[1] is the name. A refused version marks the label and
    // leaves the stored registry name unchanged.
    if (!isAcceptedVersion(fields[0])) {
        showLabel(QStringLiteral("Erorr"));
        return false;
    }
    if (inRange)
        registry.registryNames[slot] = fields[1];
    // An empty name is stored empty but labelled with a placeholder.
    showLabel(fields[1].isEmpty() ? QStringLiteral("名称不明") : fields[1]);
    return true;
}

} // namespace vellorin
