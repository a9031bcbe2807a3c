/*
 * Reads, scans and writes the program's bracketed Shift_JIS data files. readRecordFile reads bytes
 * through readDataFile, decodes them, splits them into fields with parseRecordText and checks
 * field 0 against the accepted versions, while fieldSafeText prepares a text so that the same
 * scanner reads it back as one field. An irregular file is handed to keepOriginalBeforeOverwrite
 * before it is reported or refused.
 */
#include "datafiles/RecordText.h"

#include "datafiles/FileMessages.h"
#include "datafiles/KeptOriginals.h"
#include "platform/Messages.h"
#include "platform/ShiftJis.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <vector>

namespace vellorin {

QString fieldSafeText(const QString& text) {
    if (!text.contains(u'[') && !text.contains(u']'))
        return text;
    QString safe = text;
    // Brackets pair through a stack of opening positions, each closing bracket matching the latest
    // open one. For "a]b[c" neither bracket has a partner, so the result is "a］b［c"; "[x]" comes
    // back unchanged.
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < safe.size(); ++i) {
        if (safe[i] == u'[') {
            if (i + 1 < safe.size() && safe[i + 1] == u'\r')
                safe[i] = u'［';
            else
                open.push_back(i);
        } else if (safe[i] == u']') {
            if (open.empty())
                safe[i] = u'］';
            else
                open.pop_back();
        }
    }
    for (qsizetype unclosed : open)
        safe[unclosed] = u'［';
    return safe;
}

bool isAcceptedVersion(const QString& version) {
    return version == QLatin1String("1.3") || version == QLatin1String("1.1") ||
           version == QLatin1String("1.2");
}

RecordFields parseRecordText(const QString& text, std::optional<qsizetype> passes) {
    const qsizetype n = text.size();
    // By default there is one pass more than there are characters, so only the end of the text
    // stops the scan. Each pass takes one character, or two for a bracket before a CR.
    const qsizetype passCount = passes.value_or(n + 1);
    QStringList fields;
    QString buffer;
    // Depth counts open brackets, so nested pairs are collected with their field: "[a[b]c]" gives
    // the single field "a[b]c".
    int depth = 0;
    qsizetype p = 0; // 0-based index of the character to examine
    for (qsizetype pass = 0; pass < passCount && p < n; ++pass) {
        const QChar c = text[p];
        const bool beforeCr = p + 1 < n && text[p + 1] == u'\r';
        bool dropped = false;
        if (c == u'[') {
            ++depth;
            // An opening bracket before a CR is dropped together with the CR.
            if (beforeCr) {
                // Depth has still risen, so this bracket opens or nests like any other, but
                // neither it nor the CR is collected.
                p += 2;
                continue;
            }
            dropped = depth == 1; // the bracket that opens a field is not collected
        }
        ++p;
        if (c == u']' && depth > 0)
            --depth;
        if (depth > 0 && !dropped)
            buffer += c;
        // The closing bracket has already been counted down, so only the one that brings depth
        // back to 0 is left out. A closing bracket with no partner also ends a field here,
        // appending whatever the buffer holds, usually nothing.
        if (c == u']' && depth == 0) {
            fields.append(buffer);
            buffer.clear();
        }
    }
    // When the text ends, or the pass limit stops the scan, inside a field, the partial field is
    // not appended and the result reports itself as not closed.
    return RecordFields(std::move(fields), depth == 0);
}

namespace {

// A data file's text and whether it was Shift_JIS text; a file that could not be read is
// reported and reads as empty.
DecodedText readDataFile(const QString& path, qint64 largestSize) {
    const FileRead read = readWholeFile(path, largestSize);
    switch (read.status) {
    case FileRead::Status::Missing:
        return {};
    case FileRead::Status::Unreadable:
        keepOriginalBeforeOverwrite(path);
        reportReadFailure(path, read.errorCode);
        return {};
    case FileRead::Status::TooLarge:
        reportTooLargeFile(path, read.size, largestSize, keepOriginalBeforeOverwrite(path));
        return {};
    case FileRead::Status::Read:
        break;
    }
    return decodeShiftJisChecked(read.bytes);
}

void warnIfNotShiftJis(const DecodedText& decoded, const QString& path) {
    if (!decoded.wasShiftJis)
        reportNotShiftJis(path, keepOriginalBeforeOverwrite(path));
}

} // namespace

QString readTextFile(const QString& path) {
    DecodedText decoded = readDataFile(path, largestDataFileSize);
    warnIfNotShiftJis(decoded, path);
    return std::move(decoded.text);
}

// The steps run in order and stop at the first error: the size check touches nothing, then the
// original is backed up, and only then is the file replaced.
bool writeTextFile(const QString& text, const QString& path) {
    const QByteArray bytes = encodeShiftJis(text + newLine);
    std::optional<int> error;
    if (bytes.size() > largestDataFileSize)
        error = EFBIG;
    if (!error)
        error = backUpOriginal(path);
    if (!error)
        error = replaceWholeFile(path, bytes);
    if (!error)
        return true;
    reportWriteFailure(path, *error);
    return false;
}

bool fileExists(const QString& path) {
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

RecordFile readRecordFile(const QString& path, const QString& versionMessage, qint64 largestSize) {
    const DecodedText decoded = readDataFile(path, largestSize);
    if (decoded.text.isEmpty())
        return RecordFile{};
    RecordFields fields = parseRecordText(decoded.text);
    // The version is checked before the Shift_JIS warning, so a refused file shows only the
    // version message.
    if (!isAcceptedVersion(fields[0])) {
        keepOriginalBeforeOverwrite(path);
        Messages::current().showOk(versionMessage);
        return RecordFile{RecordFile::Status::Refused, RecordFields()};
    }
    warnIfNotShiftJis(decoded, path);
    // A file cut short loses what it held beyond its cut when it is written back.
    if (!fields.endsClosed())
        keepOriginalBeforeOverwrite(path);
    return {RecordFile::Status::Accepted, std::move(fields)};
}

} // namespace vellorin
