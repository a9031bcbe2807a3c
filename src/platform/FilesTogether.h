#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace vellorin {

// Several files of one folder replaced as one: whatever moment the program is stopped at,
// even killed, the files read back either all as they were or, once the next start has
// finished the replacement, all new. Each new content is first written complete beside its
// file ("name.new"); then a journal naming them is written in one step; then each is
// renamed over its file; then the journal goes. A journal found at start means the renames
// were under way: they are done again.

struct FileReplacement {
    QString path;
    QByteArray bytes;
};

struct FileFailure {
    QString path;
    int errorCode = 0;
};

// Replaces the files; on failure reports every file that could not be prepared and leaves
// all of them as they were (or, failing only in the renames, as the next start finishes).
std::vector<FileFailure> replaceFilesTogether(const QString& journalPath,
                                              const std::vector<FileReplacement>& files);

// At start: finishes a replacement that was stopped after its journal was written, and
// removes what one stopped before left beside `paths`.
std::vector<FileFailure> finishReplacingFiles(const QString& journalPath,
                                              const std::vector<QString>& paths);

} // namespace vellorin
