/*
 * Reads and writes the four RUNE meaning files, each a version field followed by one bracketed
 * entry for each card 1..25. table maps a file number to its member, and any number other than
 * 2..4 falls to runeNames. saveMeaningEntry reads the file afresh, changes one entry and writes
 * the whole table back. It then reloads the file, so that the table matches the disk.
 */
#include "datafiles/MeaningFile.h"

#include "datafiles/RecordText.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>

namespace vellorin {

MeaningTables::Entries& MeaningTables::table(int fileNumber) {
    switch (fileNumber) {
    case 2:
        return runeUprightMeanings;
    case 3:
        return runeReversedMeanings;
    case 4:
        return runeCommonMeanings;
    default:
        return runeNames;
    }
}

const MeaningTables::Entries& MeaningTables::table(int fileNumber) const {
    // The const overload reuses the switch of the non-const one; the table is only read through
    // it.
    return const_cast<MeaningTables&>(*this).table(fileNumber);
}

QString meaningFilePath(int fileNumber) {
    return programFile(QStringLiteral("RUNE/RUNE%1.DAT").arg(fileNumber));
}

namespace {

RecordFile readMeaningFile(int fileNumber) {
    return readRecordFile(
        meaningFilePath(fileNumber),
        QStringLiteral("ルーンカード意味データ [ RUNE%1.DAT ] のバージョンが違います。")
            .arg(fileNumber));
}

void takeEntries(const RecordFile& file, MeaningTables::Entries& entries) {
    // Field 0 is the version, so card n is field n.
    for (int card = 1; card <= runeCardCount; ++card)
        entries[card] = file.fields[card];
}

} // namespace

void loadMeanings(int fileNumber, MeaningTables& meanings) {
    const RecordFile file = readMeaningFile(fileNumber);
    if (file.status == RecordFile::Status::Accepted)
        takeEntries(file, meanings.table(fileNumber));
}

bool saveMeanings(int fileNumber, MeaningTables& meanings) {
    const MeaningTables::Entries& entries = meanings.table(fileNumber);
    QString text = bracketed(dataVersion);
    for (int card = 1; card <= runeCardCount; ++card)
        text += newLine + QStringLiteral("-------- %1枚目 --------").arg(card) + newLine +
                bracketed(entries[card]);
    // The last entry ends its line; the writer adds the one empty line after it.
    return writeTextFile(text + newLine, meaningFilePath(fileNumber));
}

bool saveMeaningEntry(int fileNumber, int card, const QString& entry, MeaningTables& meanings) {
    if (card < 1 || card > runeCardCount)
        return false;
    const RecordFile file = readMeaningFile(fileNumber);
    // A file read as nothing although it holds bytes could not be read; its reading said so.
    const QFileInfo onDisk(meaningFilePath(fileNumber));
    // A Missing status while the file has bytes means the reading failed and already told the
    // user. Writing would replace content that was never read.
    const bool unreadable =
        file.status == RecordFile::Status::Missing && onDisk.exists() && onDisk.size() > 0;
    if (file.status == RecordFile::Status::Refused || unreadable) {
        Messages::current().showOk(
            QStringLiteral("RUNE%1.DAT を読み込めないため、保存しませんでした。").arg(fileNumber));
        return false;
    }
    MeaningTables::Entries& entries = meanings.table(fileNumber);
    if (file.status == RecordFile::Status::Accepted)
        takeEntries(file, entries);
    // Kept so that a failed write puts back the entries as they were before this card changed.
    const MeaningTables::Entries stored = entries;
    entries[card] = entry;
    const bool written = saveMeanings(fileNumber, meanings);
    if (!written)
        entries = stored;
    // Reloading after either outcome makes the table hold what the file now holds.
    loadMeanings(fileNumber, meanings);
    return written;
}

} // namespace vellorin
