#pragma once

#include <QString>
#include <QStringList>

namespace vellorin::recordgen {

// Turns a readable record source into the data file at `outputPath`, written by the
// program's own writer. The file name tells the kind: DATA/Rune.DAT (settings),
// DATA/SP<n>.DAT (casting of slot n) or RUNE/RUNE<n>.DAT (meaning table n). Returns the errors;
// nothing is written when there are any.
QStringList generateDataFile(const QString& sourceText, const QString& sourceName,
                             const QString& outputPath);

} // namespace vellorin::recordgen
