#pragma once

#include <QString>

namespace vellorin {

// What the reader is told about the journal's file, named as found below the data folder.

// A damaged file, or a database that is not a journal, was kept as `keptAs` and a new
// journal started.
void tellJournalKeptAside(const QString& path, const QString& keptAs);

// The journal was written by a newer program: it stays as it is, and readings are not kept.
void tellNewerJournal(const QString& path);

// The journal could not be written or read; the reading goes on without it.
void tellJournalFailed(const QString& path, bool fullOrReadOnly, const QString& reason);

// A file chosen for a restore is no back-up of a journal, or one of a newer program; the
// journal stays as it was.
void tellNotAJournalBackUp(const QString& path);
void tellNewerJournalBackUp(const QString& path);

} // namespace vellorin
