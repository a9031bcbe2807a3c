#include "datafiles/HistoryFile.h"

#include "datafiles/RecordText.h"
#include "platform/ProgramFolder.h"

namespace vellorin {

QString historyFilePath(int fileNumber) {
    return programFile(QStringLiteral("DATA/LOG%1.DAT").arg(fileNumber));
}

bool loadHistoryFile(int fileNumber, HistoryRing& history) {
    const RecordFile file = readRecordFile(
        historyFilePath(fileNumber),
        QStringLiteral("ログデータ [ LOG%1.DAT ] のバージョンが違います。").arg(fileNumber));
    if (file.status != RecordFile::Status::Accepted || fileNumber < 0 ||
        fileNumber >= historySlotCount)
        return false;
    history.historyRecords[fileNumber] = file.fields[1];
    return true;
}

bool saveHistoryFile(int fileNumber, int slot, const HistoryRing& history) {
    const QString record =
        slot >= 0 && slot < historySlotCount ? history.historyRecords[slot] : QString();
    return writeTextFile(bracketed(dataVersion) + bracketed(record), historyFilePath(fileNumber));
}

bool saveHistory(const HistoryRing& history) {
    bool allWritten = true;
    for (int file = 0; file < historySlotCount; ++file)
        allWritten &=
            saveHistoryFile(file, (history.historyNewest + file) % historySlotCount, history);
    return allWritten;
}

} // namespace vellorin
