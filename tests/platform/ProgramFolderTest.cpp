/*
 * Tests how the program's folders are set up. fillFromShipped copies data files from the shipped
 * folder into the user's own folder. ownOrShippedFile, programFile and linkFromProgramFolder
 * resolve paths through the global programFolder and shippedFolder. chooseProgramFolders decides
 * which pair of folders to use. The InstalledFolders fixture builds a temporary install and home,
 * fills the shipped side with files whose contents name their own path, and clears the globals
 * afterwards so they do not leak into later tests. A test that reads the globals must call
 * useFolders first.
 */
#include "platform/ProgramFolder.h"

#include "platform/ProgramFolderChoice.h"
#include "support/OwnFileSystem.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace vellorin {

// gtest uses this PrintTo to show ProgramFolders in failed EXPECT_EQ messages. Argument-dependent
// lookup finds it because it sits in namespace vellorin beside the type.
void PrintTo(const ProgramFolders& folders, std::ostream* out) {
    *out << "{own " << folders.own.toStdString() << ", shipped " << folders.shipped.toStdString()
         << '}';
}

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    // Parent folders are made first, so nested paths such as RUNE/RUNE_P/... can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An ASSERT inside a void helper only leaves the helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A missing file reads as "(missing)", so a failed comparison shows why instead of showing an
    // empty string.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// An installed program: a shipped folder with data files, pictures, a sound and help, and
// an empty home for the user's folder.
class InstalledFolders : public ::testing::Test {
protected:
    InstalledFolders() {
        for (const char* file :
             {"DATA/Rune.DAT", "DATA/SP1.DAT", "DATA/SP2.DAT", "RUNE/RUNE1.DAT",
              "RUNE/RUNE_P/RUNE_P01.BMP", "PICT/BACK01.BMP", "WAV/SD01.WAV", "HELP/index.html"})
            writeFile(shipped(file), QByteArray("shipped ") + file);
        // An empty shipped folder checks that folders are made even when they hold no files.
        QDir(folders.shipped).mkpath("RUNE/RUNE_N");
    }
    ~InstalledFolders() override {
        // The globals set by useFolders are reset here, so a later test starts without them.
        programFolder.clear();
        shippedFolder.clear();
    }

    QString shipped(const QString& relative) const { return folders.shipped + relative; }
    QString own(const QString& relative) const { return folders.own + relative; }
    void useFolders() {
        programFolder = folders.own;
        shippedFolder = folders.shipped;
    }

    QTemporaryDir install;
    QTemporaryDir home;
    // Both paths end in a slash because shipped() and own() append relative paths directly.
    // folders is declared after install and home, so their paths exist when it is initialised.
    ProgramFolders folders{home.path() + "/.local/share/vellorin/", install.path() + u'/'};
};

TEST_F(InstalledFolders, TheFirstStartCopiesTheDataFilesAndMakesEveryFolder) {
    // The shipped file is made read-only to check that the user's copy comes out writable.
    QFile::setPermissions(shipped("DATA/SP1.DAT"), QFile::ReadOwner | QFile::ReadOther);
    const FillOutcome outcome = fillFromShipped(folders);

    EXPECT_TRUE(outcome.folderMade);
    // Only the .DAT files under DATA and RUNE are copied, listed in path order. Pictures, sounds
    // and help stay in the shipped folder, as the loop at the end checks.
    EXPECT_EQ(outcome.copied,
              (QStringList{"DATA/Rune.DAT", "DATA/SP1.DAT", "DATA/SP2.DAT", "RUNE/RUNE1.DAT"}));
    EXPECT_TRUE(outcome.failed.isEmpty());
    EXPECT_EQ(readFile(own("DATA/SP2.DAT")), "shipped DATA/SP2.DAT");
    EXPECT_TRUE(QFileInfo(own("DATA/SP1.DAT")).permissions() & QFile::WriteOwner)
        << "the user's copy of a read-only shipped file is theirs to save";
    for (const char* folder : {"PICT", "WAV", "HELP", "RUNE/RUNE_P", "RUNE/RUNE_N"})
        EXPECT_TRUE(QFileInfo(own(folder)).isDir()) << folder;
    for (const char* file :
         {"RUNE/RUNE_P/RUNE_P01.BMP", "PICT/BACK01.BMP", "WAV/SD01.WAV", "HELP/index.html"})
        EXPECT_FALSE(QFileInfo::exists(own(file))) << file << " is read from the shipped folder";
}

TEST_F(InstalledFolders, LaterStartsAddOnlyWhatTheUserNeverReceived) {
    fillFromShipped(folders);
    writeFile(own("DATA/Rune.DAT"), "the user's settings");
    QFile::remove(own("DATA/SP2.DAT"));
    // A later version ships a new casting and changes one the user has.
    writeFile(shipped("DATA/SP3.DAT"), "shipped later");
    writeFile(shipped("DATA/SP1.DAT"), "changed in the update");

    const FillOutcome outcome = fillFromShipped(folders);

    EXPECT_EQ(outcome.copied, QStringList{"DATA/SP3.DAT"});
    EXPECT_EQ(readFile(own("DATA/Rune.DAT")), "the user's settings");
    EXPECT_EQ(readFile(own("DATA/SP1.DAT")), "shipped DATA/SP1.DAT");
    EXPECT_FALSE(QFileInfo::exists(own("DATA/SP2.DAT"))) << "a deleted casting stays deleted";
    EXPECT_EQ(readFile(own("DATA/SP3.DAT")), "shipped later");
}

TEST_F(InstalledFolders, AFolderTheUserAlreadyFilledKeepsItsFilesWhateverTheirCase) {
    // A lower-case copy already in the user's folder counts as the same file, so no upper-case
    // duplicate is made beside it.
    writeFile(own("data/rune.dat"), "brought from another system");
    const FillOutcome outcome = fillFromShipped(folders);
    EXPECT_FALSE(outcome.copied.contains("DATA/Rune.DAT"));
    EXPECT_EQ(readFile(own("data/rune.dat")), "brought from another system");
    EXPECT_FALSE(QFileInfo::exists(own("DATA/Rune.DAT")));
}

TEST_F(InstalledFolders, AFolderThatCannotBeMadeIsSaid) {
    // A plain file at .local stops the user's folder path from being created beneath it.
    writeFile(home.path() + "/.local", "a file where the folder should be");
    EXPECT_FALSE(fillFromShipped(folders).folderMade);
}

TEST_F(InstalledFolders, PicturesSoundsAndHelpAreTheUsersFirstThenTheShippedOnes) {
    fillFromShipped(folders);
    useFolders();
    writeFile(own("RUNE/RUNE_P/RUNE_P01.BMP"), "saved in the card editor");

    EXPECT_EQ(ownOrShippedFile("RUNE/RUNE_P/RUNE_P01.BMP"), own("RUNE/RUNE_P/RUNE_P01.BMP"));
    // The lookup ignores case, and the result uses the shipped file's own spelling.
    EXPECT_EQ(ownOrShippedFile("pict/back01.bmp"), shipped("PICT/BACK01.BMP"));
    EXPECT_EQ(ownOrShippedFile("WAV/SD01.WAV"), shipped("WAV/SD01.WAV"));
    // When the file is in neither folder, the user's path is returned.
    EXPECT_EQ(ownOrShippedFile("WAV/SD02.WAV"), own("WAV/SD02.WAV")) << "missing in both";
    // programFile always gives the user's path, even when only the shipped folder has the file.
    EXPECT_EQ(programFile("PICT/BACK01.BMP"), own("PICT/BACK01.BMP")) << "where a save goes";

    // A file in the user's folder gets a relative link; a shipped file gets a file URL.
    EXPECT_EQ(linkFromProgramFolder("RUNE/RUNE_P/RUNE_P01.BMP"), "RUNE/RUNE_P/RUNE_P01.BMP");
    EXPECT_EQ(linkFromProgramFolder("PICT/BACK01.BMP"),
              QUrl::fromLocalFile(shipped("PICT/BACK01.BMP")).toString());
}

// A data folder beside the executable makes that folder the program folder, with no shipped
// folder.
TEST(ProgramFolderChoice, ABuildOrAPortableCopyWorksInItsOwnFolder) {
    QTemporaryDir executable;
    QDir(executable.path()).mkpath("data");
    EXPECT_EQ(chooseProgramFolders(executable.path(), "/home/u/.local/share/vellorin",
                                   "/usr/share/vellorin"),
              (ProgramFolders{executable.path() + u'/', {}}));
}

TEST(ProgramFolderChoice, AnInstalledProgramWorksInTheUsersFolder) {
    QTemporaryDir executable;
    // Without a data folder, the user's folder and the system folder are used, each given a
    // trailing slash.
    EXPECT_EQ(chooseProgramFolders(executable.path(), "/home/u/.local/share/vellorin",
                                   "/usr/share/vellorin"),
              (ProgramFolders{"/home/u/.local/share/vellorin/", "/usr/share/vellorin/"}));
}

TEST(ProgramFolderChoice, AReadOnlyProgramFolderIsShippedForTheUsersFolder) {
    QTemporaryDir executable;
    QDir(executable.path()).mkpath("DATA");
    // When this call returns true, this run stops here. The checks below use a DATA folder on a
    // read-only file system, which is then treated as the shipped folder.
    if (testing::runAsChildOnOwnFileSystem(executable.path(), 64, testing::OwnFileSystem::ReadOnly))
        return;
    const QString readOnly = testing::ownFileSystemFolder();
    EXPECT_EQ(
        chooseProgramFolders(readOnly, "/home/u/.local/share/vellorin", "/usr/share/vellorin"),
        (ProgramFolders{"/home/u/.local/share/vellorin/", readOnly}));
}

} // namespace
} // namespace vellorin
