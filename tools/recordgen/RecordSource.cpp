/*
 * Splits a record source into numbered lines and turns each usable line into a SourceAssignment,
 * collecting one error per failing line instead of stopping. Each line passes blank and comment
 * skipping, then the name and optional index pattern, the index range check, and finally quote
 * stripping and escape expansion. Assignments only carry text; field lookup and value checks
 * happen afterwards against a field table.
 */
#include "recordgen/RecordSource.h"

#include "datafiles/RecordText.h"

#include <QRegularExpression>

namespace vellorin::recordgen {

namespace {

// The escapes of a value; false when it holds one that is not known.
bool unescape(const QString& raw, QString& value) {
    value.clear();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\') {
            value += raw[i];
            continue;
        }
        // A backslash as the last character has nothing to escape, so the whole value is rejected.
        if (++i == raw.size())
            return false;
        if (raw[i] == u'n')
            value += newLine;
        else if (raw[i] == u'\\')
            value += u'\\';
        else
            return false;
    }
    return true;
}

// Only the outer quotes of the trimmed text go, so inner quotes stay; a lone quote character is
// too short to count as quoted.
QString unquoted(const QString& raw) {
    const QString trimmed = raw.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"'))
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

} // namespace

QString sourceError(const QString& sourceName, int line, const QString& what) {
    return QStringLiteral("%1:%2: %3").arg(sourceName).arg(line).arg(what);
}

RecordSource parseRecordSource(const QString& text, const QString& sourceName) {
    static const QRegularExpression assignment(
        QStringLiteral(R"(^\s*([A-Za-z][A-Za-z0-9]*)\s*(?:\[\s*([0-9]+)\s*\])?\s*=(.*)$)"));
    RecordSource source;
    QString body = text;
    // A leading byte-order mark would otherwise make the first line fail the assignment pattern.
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    // Splitting at LF alone keeps line numbers right for both LF and CR+LF files; the leftover CR
    // is chopped per line.
    const QStringList lines = body.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch match = assignment.match(line);
        if (!match.hasMatch()) {
            source.errors += sourceError(sourceName, lineNumber,
                                         QStringLiteral("expected \"name = value\" or "
                                                        "\"name[index] = value\""));
            continue;
        }
        SourceAssignment parsed;
        parsed.line = lineNumber;
        parsed.name = match.captured(1);
        // The pattern admits only digits, so toInt fails only past the int range, for example
        // 99999999999.
        if (match.hasCaptured(2)) {
            bool fits = false;
            parsed.index = match.captured(2).toInt(&fits);
            if (!fits) {
                source.errors +=
                    sourceError(sourceName, lineNumber,
                                QStringLiteral("index %1 is too large").arg(match.captured(2)));
                continue;
            }
        }
        // The value is everything after the first "=" and is trimmed and unquoted before escapes
        // are expanded, so a quoted value keeps its blanks and may hold further "=" signs.
        if (!unescape(unquoted(match.captured(3)), parsed.value)) {
            source.errors += sourceError(sourceName, lineNumber,
                                         QStringLiteral("unknown escape in the value of %1 "
                                                        "(only \\n and \\\\ are known)")
                                             .arg(parsed.name));
            continue;
        }
        source.assignments.push_back(std::move(parsed));
    }
    return source;
}

} // namespace vellorin::recordgen
