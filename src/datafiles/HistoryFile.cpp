/*
 * Reads and writes the eleven LOG files of the history ring. Loading takes each file's one record
 * into the slot with the same number. Saving rotates the ring so that file 0 gets the newest slot,
 * and skips files that already hold the wanted bytes. It backs up remembered originals and
 * replaces the rest through one journal, so that all of them change or none.
 * finishInterruptedHistorySave uses the same journal and file list to complete a save that was cut
 * off.
 */
#include "datafiles/HistoryFile.h"

#include "datafiles/FileMessages.h"
#include "datafiles/KeptOriginals.h"
#include "datafiles/RecordText.h"
#include "platform/FilesTogether.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/ShiftJis.h"
#include "platform/WholeFile.h"

#include <cerrno>

namespace vellorin {

namespace {

QString journalPath() {
    return programFile(QStringLiteral("DATA/LOG.journal"));
}

std::vector<QString> historyFilePaths() {
    std::vector<QString> paths;
    for (int file = 0; file < historySlotCount; ++file)
        paths.push_back(historyFilePath(file));
    return paths;
}

QByteArray historyFileBytes(const QString& record) {
    return encodeShiftJis(bracketed(dataVersion) + bracketed(record) + newLine);
}

bool holds(const QString& path, const QByteArray& bytes) {
    // A file is skipped only when it reads back as exactly these bytes.
    const FileRead present = readWholeFile(path, bytes.size());
    return present.status == FileRead::Status::Read && present.bytes == bytes;
}

void report(const std::vector<FileFailure>& failures) {
    for (const FileFailure& failure : failures)
        reportWriteFailure(failure.path, failure.errorCode);
}

} // namespace

QString historyFilePath(int fileNumber) {
    return programFile(QStringLiteral("DATA/LOG%1.DAT").arg(fileNumber));
}

bool loadHistoryFile(int fileNumber, HistoryRing& history) {
    if (fileNumber < 0 || fileNumber >= historySlotCount)
        return false;
    const QString path = historyFilePath(fileNumber);
    const QString versionMessage =
        QStringLiteral("ログデータ [ LOG%1.DAT ] のバージョンが違います。").arg(fileNumber);
    const RecordFile file = readRecordFile(path, versionMessage, largestHistoryFileSize);
    if (file.status != RecordFile::Status::Accepted)
        return false;
    // The record is the file's one field: one never closed is no record, and writing the
    // slot back empty would lose what the file holds.
    if (!file.fields.endsClosed()) {
        keepOriginalBeforeOverwrite(path);
        Messages::current().showOk(versionMessage);
        return false;
    }
    history.historyRecords[fileNumber] = file.fields[1];
    return true;
}

void loadHistory(HistoryRing& history) {
    for (int file = 0; file < historySlotCount; ++file)
        loadHistoryFile(file, history);
}

bool saveHistory(const HistoryRing& history) {
    const WriteFailureBatch oneMessage;
    std::vector<FileReplacement> changed;
    std::vector<FileFailure> failures;
    for (int file = 0; file < historySlotCount; ++file) {
        const QString path = historyFilePath(file);
        // With historyNewest 4, file 0 gets slot 4, file 1 slot 5, and file 7 slot 0, since 4 + 7
        // = 11 wraps to 0.
        const int slot = (history.historyNewest + file) % historySlotCount;
        QByteArray bytes = historyFileBytes(history.historyRecords[slot]);
        if (holds(path, bytes))
            continue;
        if (bytes.size() > largestHistoryFileSize) {
            // A record larger than a LOG file may be when read is not written; EFBIG gives the
            // reason in the report.
            failures.push_back({path, EFBIG});
            continue;
        }
        // A failed backup still adds the file to changed, but the recorded failure keeps
        // replaceFilesTogether from running.
        if (const auto error = backUpOriginal(path))
            failures.push_back({path, *error});
        changed.push_back({path, std::move(bytes)});
    }
    // One size or backup failure leaves every file as it was.
    if (failures.empty())
        failures = replaceFilesTogether(journalPath(), changed);
    report(failures);
    return failures.empty();
}

void finishInterruptedHistorySave() {
    const WriteFailureBatch oneMessage;
    report(finishReplacingFiles(journalPath(), historyFilePaths()));
}

} // namespace vellorin
