/*
 * Builds the Japanese messages shown to the reader about the journal's file, joining two sentences
 * with newLine and showing them through Messages::current().showOk. The journal's own path goes
 * through shownName, a back-up chosen for a restore is shown with native separators, and a
 * kept-aside copy by its file name only.
 */
#include "journal/JournalMessages.h"

#include "datafiles/FileMessages.h"
#include "datafiles/RecordText.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>

namespace vellorin {

void tellJournalKeptAside(const QString& path, const QString& keptAs) {
    Messages::current().showOk(
        QStringLiteral("ジャーナル [ %1 ] は壊れているか、ジャーナルのファイルではありません。")
            .arg(shownName(path)) +
        newLine +
        QStringLiteral("このファイルを %1 として残し、新しいジャーナルを始めます。")
            .arg(QFileInfo(keptAs).fileName()));
}

void tellNewerJournal(const QString& path) {
    Messages::current().showOk(
        QStringLiteral("ジャーナル [ %1 ] は新しいバージョンの Vellorin で作られているため"
                       "開けません。ファイルはそのまま残します。")
            .arg(shownName(path)) +
        newLine + QStringLiteral("このあいだのリーディングはジャーナルに記録されません。"));
}

// With fullOrReadOnly set, a fixed cause about a full or write-protected disk takes the place of
// reason, which is then not shown.
void tellJournalFailed(const QString& path, bool fullOrReadOnly, const QString& reason) {
    const QString cause =
        fullOrReadOnly ? QStringLiteral("ディスクがいっぱいか、書込みが禁止されています") : reason;
    // The two-string arg fills %1 and %2 in one pass, so a "%2" inside the path is not replaced a
    // second time.
    Messages::current().showOk(
        QStringLiteral("ジャーナル [ %1 ] の読み書きができません（%2）。")
            .arg(shownName(path), cause) +
        newLine + QStringLiteral("リーディングは続けられますが、ジャーナルには記録されません。"));
}

void tellNotAJournalBackUp(const QString& path) {
    Messages::current().showOk(
        QStringLiteral("[ %1 ] はジャーナルのバックアップではないため、戻せません。")
            .arg(QDir::toNativeSeparators(path)) +
        newLine + QStringLiteral("ジャーナルはそのままです。"));
}

void tellNewerJournalBackUp(const QString& path) {
    Messages::current().showOk(
        QStringLiteral("[ %1 ] は新しいバージョンの Vellorin のジャーナルのため、戻せません。")
            .arg(QDir::toNativeSeparators(path)) +
        newLine + QStringLiteral("ジャーナルはそのままです。"));
}

} // namespace vellorin
