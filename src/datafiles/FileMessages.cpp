/*
 * Turns file failures into messages for the user. reportWriteFailure either shows a message at
 * once or, while a WriteFailureBatch lives, adds the failure to the innermost batch. Batches nest
 * through their outer pointers, starting from openBatch. On destruction a batch hands its failures
 * to the batch around it, or shows them all in one message when it is the outermost. Batches must
 * end in the reverse order of their creation, as scoped objects do.
 */
#include "datafiles/FileMessages.h"

#include "datafiles/RecordText.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/WholeFile.h"

#include <QFileInfo>

namespace vellorin {

namespace {

// The innermost batch alive; null when none is open, so failures are shown at once.
WriteFailureBatch* openBatch = nullptr;

QString errorCodeLine(int errorCode) {
    const QString reason = fileErrorReason(errorCode);
    return QStringLiteral("ERROR CODE = ") + QString::number(errorCode) +
           (reason.isEmpty() ? QString() : QStringLiteral("（") + reason + QStringLiteral("）"));
}

QString keptAs(const QString& backupPath) {
    return QStringLiteral("元のファイルは上書きされる前に ") + QFileInfo(backupPath).fileName() +
           QStringLiteral(" として残します。");
}

} // namespace

QString shownName(const QString& path) {
    return !programFolder.isEmpty() && path.startsWith(programFolder)
               ? path.mid(programFolder.size())
               : path;
}

void reportWriteFailure(const QString& path, int errorCode) {
    const QString failure = path + newLine + errorCodeLine(errorCode);
    if (openBatch) {
        // The same path with the same error code is told only once within a batch.
        if (!openBatch->failures.contains(failure))
            openBatch->failures << failure;
        return;
    }
    Messages::current().showOk(QStringLiteral("ファイル書込みエラー") + newLine + failure);
}

void reportReadFailure(const QString& path, int errorCode) {
    Messages::current().showOk(QStringLiteral("ファイル読込みエラー") + newLine + path + newLine +
                               errorCodeLine(errorCode));
}

void reportTooLargeFile(const QString& path, qint64 size, qint64 largestSize,
                        const QString& backupPath) {
    Messages::current().showOk(
        QStringLiteral("[ %1 ] は %2 バイトあり、読み込める大きさ（%3 バイト）を超えているため"
                       "読み込みませんでした。")
            .arg(shownName(path))
            .arg(size)
            .arg(largestSize) +
        newLine + keptAs(backupPath));
}

void reportNotShiftJis(const QString& path, const QString& backupPath) {
    Messages::current().showOk(
        QStringLiteral("[ %1 ] には Shift_JIS の文字として読めない部分があります。")
            .arg(shownName(path)) +
        newLine + keptAs(backupPath));
}

WriteFailureBatch::WriteFailureBatch() : outer(openBatch) {
    openBatch = this;
}

WriteFailureBatch::~WriteFailureBatch() {
    // The chain is restored before merging, so later failures go to the outer batch.
    openBatch = outer;
    if (outer) {
        for (const QString& failure : failures)
            if (!outer->failures.contains(failure))
                outer->failures << failure;
        return;
    }
    if (!failures.isEmpty())
        Messages::current().showOk(QStringLiteral("ファイル書込みエラー") + newLine +
                                   failures.join(newLine));
}

} // namespace vellorin
