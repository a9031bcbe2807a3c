#pragma once

#include <QString>
#include <QStringList>

namespace vellorin {

// A file's name as the user finds it below the program folder ("DATA/LOG0.DAT").
QString shownName(const QString& path);

// What the user is told about the program's files. A failed write names its file and the
// system's error number; while a batch is open, the failures are gathered and told in one
// message when it closes (the exit writes a dozen files, and one full disk is one story).
void reportWriteFailure(const QString& path, int errorCode);
void reportReadFailure(const QString& path, int errorCode);
// A file that was read but will not be written back as it was, and the copy that keeps it.
void reportTooLargeFile(const QString& path, qint64 size, qint64 largestSize,
                        const QString& backupPath);
void reportNotShiftJis(const QString& path, const QString& backupPath);

class WriteFailureBatch {
public:
    WriteFailureBatch();
    ~WriteFailureBatch();
    WriteFailureBatch(const WriteFailureBatch&) = delete;
    WriteFailureBatch& operator=(const WriteFailureBatch&) = delete;

private:
    friend void reportWriteFailure(const QString& path, int errorCode);
    WriteFailureBatch* outer;
    QStringList failures;
};

} // namespace vellorin
