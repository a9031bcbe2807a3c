#include "recordgen/DataFileGenerator.h"

#include "datafiles/CastingConversion.h"
#include "datafiles/CastingFile.h"
#include "datafiles/MeaningFile.h"
#include "datafiles/SettingsFile.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "recordgen/FieldAssignment.h"
#include "recordgen/MeaningFields.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace vellorin::recordgen {

namespace {

// Collects what the writers would show in a message box, for as long as it lives.
class CollectedMessages final : public Messages {
public:
    CollectedMessages() : previous(&Messages::current()) { Messages::install(this); }
    ~CollectedMessages() override { Messages::install(previous); }
    void showOk(const QString& text) override { shown += text; }
    bool askYesNo(const QString& text) override {
        shown += text;
        return false;
    }
    SaveChoice askSaveChanges(const QString& text) override {
        shown += text;
        return SaveChoice::Cancel;
    }
    QStringList shown;

private:
    Messages* previous;
};

// The program folder is the parent of the output's DATA or RUNE folder while the writer
// runs.
class ProgramFolderAbove {
public:
    explicit ProgramFolderAbove(const QFileInfo& output) : previous(programFolder) {
        programFolder = QDir::cleanPath(output.absolutePath() + QStringLiteral("/..")) + u'/';
    }
    ~ProgramFolderAbove() { programFolder = previous; }

private:
    QString previous;
};

QStringList writeSettings(const RecordSource& source, const QString& sourceName) {
    SettingsRecord settings;
    QStringList errors =
        assignFields(settingsFieldTable(), source.assignments, settings, sourceName);
    if (errors.isEmpty())
        saveSettings(settings);
    return errors;
}

// A casting is written under its own name and keeps the table size it was laid out on,
// which the writer otherwise takes from the table window.
QStringList writeCasting(int slot, const RecordSource& source, const QString& sourceName) {
    CastingDefinition casting;
    QStringList errors = assignFields(castingFieldTable(), source.assignments, casting, sourceName);
    // A count that disagrees with its list would lose cards or operations on the way.
    if (casting.deckCount != casting.deckString.size() / 2)
        errors << QStringLiteral("%1: deckCount %2 does not count the %3 cards of deckString")
                      .arg(sourceName)
                      .arg(casting.deckCount)
                      .arg(casting.deckString.size() / 2);
    if (casting.operationCount != casting.operationSequence.size() / 2)
        errors << QStringLiteral(
                      "%1: operationCount %2 does not count the %3 codes of operationSequence")
                      .arg(sourceName)
                      .arg(casting.operationCount)
                      .arg(casting.operationSequence.size() / 2);
    if (!errors.isEmpty())
        return errors;
    SettingsRecord registry;
    registry.castingNames[slot] = casting.castingName;
    const QSize laidOutOn(casting.savedTableWidth, casting.savedTableHeight);
    saveCasting(slot, castingOf(casting), registry, laidOutOn);
    return errors;
}

// A meaning file holds one table, the one of its file number; the writer puts a
// separator line before each card's entry.
QStringList writeMeanings(int fileNumber, const RecordSource& source, const QString& sourceName) {
    MeaningTables meanings;
    QStringList errors =
        assignFields(meaningFieldTable(fileNumber), source.assignments, meanings, sourceName);
    if (errors.isEmpty())
        saveMeanings(fileNumber, meanings);
    return errors;
}

// The file number named by RUNE<n>.DAT (1..4), or 0 for any other name.
int meaningFileOf(const QString& fileName) {
    static const QRegularExpression meaningFile(QStringLiteral("^RUNE([1-4])\\.DAT$"));
    const QRegularExpressionMatch match = meaningFile.match(fileName);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The casting slot named by SP<n>.DAT, or 0 for any other name.
int castingSlotOf(const QString& fileName) {
    static const QRegularExpression castingFile(QStringLiteral("^SP([1-9][0-9]{0,2})\\.DAT$"));
    const QRegularExpressionMatch match = castingFile.match(fileName);
    const int slot = match.hasMatch() ? match.captured(1).toInt() : 0;
    return slot <= castingSlotCount ? slot : 0;
}

} // namespace

QStringList generateDataFile(const QString& sourceText, const QString& sourceName,
                             const QString& outputPath) {
    const QFileInfo output(outputPath);
    const bool isSettings = output.fileName() == QLatin1String("Rune.DAT");
    const int slot = castingSlotOf(output.fileName());
    const int meaningFile = meaningFileOf(output.fileName());
    if (!isSettings && slot == 0 && meaningFile == 0)
        return {QStringLiteral("%1: the output must be named Rune.DAT, SP1.DAT .. SP250.DAT "
                               "or RUNE1.DAT .. RUNE4.DAT")
                    .arg(outputPath)};
    const QLatin1String folderName(meaningFile != 0 ? "RUNE" : "DATA");
    if (output.dir().dirName() != folderName)
        return {
            QStringLiteral("%1: the output must lie in a %2 folder").arg(outputPath, folderName)};

    const RecordSource source = parseRecordSource(sourceText, sourceName);
    if (!source.errors.isEmpty())
        return source.errors;
    if (!QDir().mkpath(output.absolutePath()))
        return {QStringLiteral("%1: cannot create the folder").arg(output.absolutePath())};

    CollectedMessages messages;
    ProgramFolderAbove folder(output);
    QStringList errors = isSettings  ? writeSettings(source, sourceName)
                         : slot != 0 ? writeCasting(slot, source, sourceName)
                                     : writeMeanings(meaningFile, source, sourceName);
    for (const QString& shown : messages.shown)
        errors += QStringLiteral("%1: %2").arg(
            outputPath, QString(shown).replace(newLine, QStringLiteral(" ")));
    return errors;
}

} // namespace vellorin::recordgen
