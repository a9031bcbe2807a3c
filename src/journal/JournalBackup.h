#pragma once

#include <QString>

namespace vellorin {

class Journal;

// A copy of the whole journal in a file the reader chooses, made while the journal stays
// open (SQLite's VACUUM INTO: a consistent snapshot in one statement, compacted, which Qt
// SQL can run; the page-by-page back-up API is not reachable through it). The copy is
// written beside the file, made durable and renamed over it, owner-only; a failure is
// told and leaves a file that stood there as it was.
bool backUpJournal(const Journal& journal, const QString& path);

// The journal replaced by a back-up, once the caller has asked the reader. The file is
// checked first (a database, whole, of our application, of this schema); then every reading
// is replaced in one transaction, so that a failure or a kill leaves the journal as it was.
// A file that is no back-up of a journal, or one of a newer program, is told and refused.
enum class RestoreOutcome { Restored, NotAJournal, NewerJournal, Failed };
RestoreOutcome restoreJournal(Journal& journal, const QString& path);

} // namespace vellorin
