#include "results/ReadingResults.h"

#include "datafiles/FileMessages.h"
#include "datafiles/ProgramData.h"
#include "datafiles/RecordText.h"
#include "engine/CastingState.h"
#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include "results/HistoryRecord.h"
#include "results/ResultPage.h"
#include "results/ResultPicture.h"
#include "results/ResultText.h"
#include "table/CardSurface.h"
#include "table/SlotFonts.h"
#include "table/TableWidget.h"

#include <QLocale>

namespace vellorin {

namespace {

const QString pageFileName = QStringLiteral("結果.HTM");
const QString pictureFileName = QStringLiteral("結果.BMP");

// Where the casting's cards and the special cards lie on the table.
TablePlaces placesOnTable(const TableWidget& table, const CastingState& state) {
    TablePlaces places;
    for (int position = 1; position <= state.casting.castingCardCount && position <= 78;
         ++position) {
        places.positions.push_back(table.cardPlace(position));
        places.labels.push_back(state.casting.positionLabel[position]);
    }
    places.meaningCard = table.meaningCard->geometry();
    places.significator = table.significatorCard->geometry();
    places.keyCard = table.keyCard->geometry();
    return places;
}

} // namespace

ReadingResults::ReadingResults(ProgramData& program, TableWidget& table)
    : program(program), table(table) {}

void ReadingResults::record(const CastingState& state) {
    const int slot = state.currentCasting;
    const QString name =
        slot >= 1 && slot <= castingSlotCount ? program.settings.castingNames[slot] : QString();
    const QString record =
        historyRecordOf(state, name, formatResultDate(Clock::current().now(), QLocale::system()));
    addToHistory(program.history, record);
    if (const std::optional<ResultEntry> entry = loadResult(record))
        showEntry(*entry);
    emit resultRecorded();
}

void ReadingResults::writePictureAndPage(const CastingState& state) {
    const QImage picture =
        tablePicture(table, state.casting.castingCardCount, state.casting.meaningDisplayMode);
    // The page is written even when the picture could not be; one message tells of both.
    const WriteFailureBatch oneMessage;
    const QString picturePath = programFile(pictureFileName);
    if (const auto error = savePictureAsBmp(picture, picturePath))
        reportWriteFailure(picturePath, *error);
    if (!shown)
        return;
    const PageLook look{program.settings.fontNames[int(FontSlot::ResultList)], table.pictureSets};
    writeTextFile(resultPage(*shown, program.meanings, look,
                             mapAreas(*shown, program.meanings, placesOnTable(table, state))),
                  programFile(pageFileName));
}

void ReadingResults::writePage() {
    if (!shown)
        return;
    const PageLook look{program.settings.fontNames[int(FontSlot::ResultList)], table.pictureSets};
    writeTextFile(resultPage(*shown, program.meanings, look, std::nullopt),
                  programFile(pageFileName));
}

bool ReadingResults::show(int back) {
    const std::optional<ResultEntry> entry =
        loadResult(program.history.historyRecords[historySlot(program.history, back)]);
    if (!entry)
        return false;
    showEntry(*entry);
    return true;
}

void ReadingResults::clearHistory() {
    program.history = HistoryRing{};
}

void ReadingResults::showEntry(const ResultEntry& entry) {
    shown = entry;
    text_ = resultText(entry, program.meanings);
}

} // namespace vellorin
