#include "datafiles/MeaningFile.h"

#include "datafiles/RecordText.h"
#include "platform/ProgramFolder.h"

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

QString meaningFilePath(int fileNumber) {
    return programFile(QStringLiteral("RUNE/RUNE%1.DAT").arg(fileNumber));
}

void loadMeanings(int fileNumber, MeaningTables& meanings) {
    const RecordFile file = readRecordFile(
        meaningFilePath(fileNumber),
        QStringLiteral("ルーンカード意味データ [ RUNE%1.DAT ] のバージョンが違います。")
            .arg(fileNumber));
    if (file.status != RecordFile::Status::Accepted)
        return;
    MeaningTables::Entries& entries = meanings.table(fileNumber);
    for (int card = 1; card <= runeCardCount; ++card)
        entries[card] = file.fields[card];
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

} // namespace vellorin
