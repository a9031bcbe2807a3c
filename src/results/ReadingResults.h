#pragma once

#include "datafiles/ResultEntry.h"
#include "journal/Journal.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vellorin {

class TableSnapshot;
struct Casting;
struct ProgramData;
struct Reading;

// The results of the readings: each draw recorded into the history of the program's data
// and into the journal, the result shown (in the result list and on the result page) and
// its text, the picture of the table and the page written into the program folder.
class ReadingResults final : public QObject {
    Q_OBJECT

public:
    // Opens the journal in the data folder; at its first start it takes in the history's
    // results, and a kept history gets the readings the journal holds and it lacks (the
    // history files are written at exit only, the journal at each reading).
    ReadingResults(ProgramData& program, TableSnapshot& table);

    // The reading becomes the newest result, and the one shown; the journal keeps it too
    // (a journal that fails says so once and the reading goes on). `castingSlot` 0 when the
    // casting is in no slot.
    void record(const Casting& casting, const Reading& reading, int castingSlot);
    // 結果.BMP of the table and 結果.HTM with it and its clickable cards.
    void writePictureAndPage(const Casting& casting);
    // 結果.HTM of the shown result, without the table's picture.
    void writePage();

    // Shows the result of history button `back` (0 the newest, 1..10 those before it);
    // false for an empty slot, which leaves the shown result as it was.
    bool show(int back);
    // Every result forgotten; the files keep theirs until the program ends, the journal keeps
    // every reading.
    void clearHistory();

    Journal& journal() { return journal_; }

    // Whether a result is shown: none before the first draw or one taken from the history.
    bool showsAResult() const { return shown.has_value(); }
    // The text of the result shown last, as built then.
    const QString& text() const { return text_; }

signals:
    // A draw was recorded and is the result shown.
    void resultRecorded();

private:
    void showEntry(const ResultEntry& entry);

    ProgramData& program;
    TableSnapshot& table;
    std::optional<ResultEntry> shown;
    QString text_;
    Journal journal_;
};

} // namespace vellorin
