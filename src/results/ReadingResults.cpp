/*
 * Ties each reading to the places it is kept: the history ring, the journal, the shown result and
 * its text, and the picture and page files. record() freezes the reading into a result entry, adds
 * that entry's text to the ring and a journal reading to the journal, then makes the entry the
 * shown one. show() reads a ring slot back instead. Both page writers need a shown result.
 * showEntry is the one place that sets the shown entry and its text together, so the two stay
 * paired.
 */
#include "results/ReadingResults.h"

#include "datafiles/FileMessages.h"
#include "datafiles/HistoryRecord.h"
#include "datafiles/HistoryRing.h"
#include "datafiles/ProgramData.h"
#include "datafiles/RecordText.h"
#include "engine/Reading.h"
#include "journal/JournalHistory.h"
#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include "results/ReadingForJournal.h"
#include "results/ResultOfReading.h"
#include "results/ResultPage.h"
#include "results/ResultText.h"
#include "table/TableSnapshot.h"
#include "widgets/SlotFonts.h"

#include <QLocale>

namespace vellorin {

namespace {

// These names are relative to the program folder and are resolved through programFile.
const QString pageFileName = QStringLiteral("結果.HTM");
const QString pictureFileName = QStringLiteral("結果.BMP");
const QString journalFileName = QStringLiteral("DATA/JOURNAL.DB");

// Where the casting's cards and the special cards lie on the table.
TablePlaces placesOnTable(const TableSnapshot& table, const Casting& casting) {
    TablePlaces places;
    // Positions and labels are pushed in position order, so index i holds position i + 1.
    for (int position = 1; position <= casting.positionCount; ++position) {
        places.positions.push_back(table.cardPlace(position));
        places.labels.push_back(casting.position(position).label);
    }
    places.meaningCard = table.specialCardPlace(SpecialCard::MeaningCard);
    places.significator = table.specialCardPlace(SpecialCard::Significator);
    places.keyCard = table.specialCardPlace(SpecialCard::KeyCard);
    return places;
}

} // namespace

// journal_ is built in the initialiser list, so the history import and update below can already
// use it.
ReadingResults::ReadingResults(ProgramData& program, TableSnapshot& table)
    : program(program), table(table), journal_(programFile(journalFileName)) {
    // The ring is copied into the journal only when historyBroughtIn says the journal has not
    // taken it in yet.
    if (!historyBroughtIn(journal_))
        bringInHistory(journal_, historyForJournal(program.history, program.meanings));
    // Only a saveHistory of 1 refills the ring from the journal.
    if (program.settings.saveHistory == 1)
        bringHistoryUpToDate(program.history, newestHistoryResults(journal_));
}

void ReadingResults::record(const Casting& casting, const Reading& reading, int castingSlot) {
    // A single clock reading serves both the result's date text and the journal's recorded time,
    // so the two agree.
    const QDateTime now = Clock::current().now();
    const ResultEntry entry =
        resultOfReading(casting, reading, casting.name, formatResultDate(now, QLocale::system()));
    // The ring stores the text of the entry built by resultOfReading, not the raw reading.
    addToHistory(program.history, historyRecordText(entry));
    JournalReading kept = readingForJournal(entry, program.meanings);
    kept.recordedAt = now;
    kept.castingSlot = castingSlot;
    // The time, the slot and the deck are filled in here because readingForJournal leaves them to
    // the caller.
    kept.deck = casting.cardSet;
    journal_.record(kept);
    // The result is shown only after both stores, so it is already shown when resultRecorded is
    // emitted.
    showEntry(entry);
    emit resultRecorded();
}

void ReadingResults::writePictureAndPage(const Casting& casting) {
    const QImage picture = table.picture(casting.positionCount, casting.meaningDisplay.area);
    // The page is written even when the picture could not be; one message tells of both.
    const WriteFailureBatch oneMessage;
    const QString picturePath = programFile(pictureFileName);
    if (const auto error = savePictureAsBmp(picture, picturePath))
        reportWriteFailure(picturePath, *error);
    // Without a shown result the picture is still saved, but no page is written.
    if (!shown)
        return;
    const PageLook look{program.settings.fontNames[int(FontSlot::ResultList)],
                        table.picturesInUse()};
    // mapAreas uses the cards' places on the table so that the page's cards can be clicked.
    writeTextFile(resultPage(*shown, program.meanings, look,
                             mapAreas(*shown, program.meanings, placesOnTable(table, casting))),
                  programFile(pageFileName));
}

void ReadingResults::writePage() {
    if (!shown)
        return;
    const PageLook look{program.settings.fontNames[int(FontSlot::ResultList)],
                        table.picturesInUse()};
    // Passing std::nullopt gives the page no map areas, since there is no picture to click.
    writeTextFile(resultPage(*shown, program.meanings, look, std::nullopt),
                  programFile(pageFileName));
}

bool ReadingResults::show(int back) {
    // With the newest result in slot 1 and `back` 3, historySlot wraps to slot historySlotCount -
    // 2.
    const std::optional<ResultEntry> entry =
        readHistoryRecord(program.history.historyRecords[historySlot(program.history, back)]);
    if (!entry)
        return false;
    showEntry(*entry);
    return true;
}

void ReadingResults::clearHistory() {
    // Only the ring is emptied; the shown result and its text stay as they were.
    program.history = HistoryRing{};
    markHistoryCleared(journal_);
}

void ReadingResults::showEntry(const ResultEntry& entry) {
    shown = entry;
    text_ = resultText(entry, program.meanings);
}

} // namespace vellorin
