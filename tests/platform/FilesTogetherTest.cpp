/*
 * Checks replaceFilesTogether and finishReplacingFiles, which swap several files for new contents
 * so that all of them change or none do. Each new content is staged beside its file as a .new
 * copy, then a journal naming the files is written, then each copy is renamed over its file. After
 * a run, neither the journal nor any .new copy is left behind. finishReplacingFiles throws the
 * staged copies away after a stop before the journal exists, and completes the renames after a
 * stop once the journal is written.
 */
#include "platform/FilesTogether.h"

#include "platform/WholeFile.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// Three files replaced together, and the moments a stop can fall between the steps.
class FilesTogether : public ::testing::Test {
protected:
    FilesTogether() {
        for (const char* name : {"A", "B", "C"}) {
            paths.push_back(dir.filePath(name));
            replaceWholeFile(paths.back(), QByteArray("old ") + name);
            replacements.push_back({paths.back(), QByteArray("new ") + name});
        }
    }

    // Reads the three files back in A, B, C order, for comparison with oldContents or newContents.
    QByteArrayList contents() const {
        QByteArrayList all;
        for (const QString& path : paths)
            all << readWholeFile(path).bytes;
        return all;
    }

    // Lists the files whose names contain new or journal, that is the staged copies and the
    // journal itself; after any finished run this list must be empty.
    QStringList leftovers() const {
        return QDir(dir.path()).entryList(QDir::Files).filter(QRegularExpression("new|journal"));
    }

    QTemporaryDir dir;
    QString journal = dir.filePath("files.journal");
    std::vector<QString> paths;
    std::vector<FileReplacement> replacements;
    const QByteArrayList oldContents{"old A", "old B", "old C"};
    const QByteArrayList newContents{"new A", "new B", "new C"};
};

TEST_F(FilesTogether, ReplacesEveryFile) {
    EXPECT_TRUE(replaceFilesTogether(journal, replacements).empty());
    EXPECT_EQ(contents(), newContents);
    EXPECT_EQ(leftovers(), QStringList{});
}

TEST_F(FilesTogether, AStopBeforeTheJournalLeavesEveryOldFile) {
    // staged counts the .new copies written before the stop, from none to all three; with no
    // journal, each round's copies are thrown away.
    for (int staged = 0; staged <= 3; ++staged) {
        for (int i = 0; i < staged; ++i)
            replaceWholeFile(paths[i] + ".new", replacements[i].bytes);
        EXPECT_TRUE(finishReplacingFiles(journal, paths).empty());
        EXPECT_EQ(contents(), oldContents) << staged;
        EXPECT_EQ(leftovers(), QStringList{}) << staged;
    }
}

TEST_F(FilesTogether, AStopAfterTheJournalIsFinishedAtStart) {
    // Each round restores the old files, stages every copy, writes the journal naming A, B and C,
    // and renames the first copies, so finishing must complete the rest whatever the count.
    for (int renamed = 0; renamed <= 3; ++renamed) {
        for (int i = 0; i < 3; ++i)
            replaceWholeFile(paths[i], oldContents[i]);
        for (const FileReplacement& file : replacements)
            replaceWholeFile(file.path + ".new", file.bytes);
        replaceWholeFile(journal, "A\nB\nC\n");
        for (int i = 0; i < renamed; ++i)
            renameOver(paths[i] + ".new", paths[i]);

        EXPECT_TRUE(finishReplacingFiles(journal, paths).empty());
        EXPECT_EQ(contents(), newContents) << renamed;
        EXPECT_EQ(leftovers(), QStringList{}) << renamed;
    }
}

TEST_F(FilesTogether, AFileThatCannotBePreparedChangesNone) {
    // A folder where the staged file of B is to be written.
    QDir(dir.path()).mkdir("B.new");
    // Only B fails, and it is reported with its own path; it failed before the journal was
    // written, so no file changes and no journal is left.
    const std::vector<FileFailure> failures = replaceFilesTogether(journal, replacements);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, paths[1]);
    EXPECT_EQ(contents(), oldContents);
    EXPECT_FALSE(QFile::exists(journal));
}

} // namespace
} // namespace vellorin
