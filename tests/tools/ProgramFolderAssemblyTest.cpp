/*
 * Runs the build's folder-assembly CMake script as a separate process on a small data folder
 * inside a temporary directory, then checks the program folder it produces. Each test gets a fresh
 * fixture: SetUp writes a settings source, a picture and a placeholder, then assembles once. So
 * every test begins from an assembled folder and may assemble again after changing sources or
 * outputs. The tests inspect the script's exit code and its merged messages.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// Runs the build's assembly step on a data folder of its own.
class ProgramFolderAssembly : public ::testing::Test {
protected:
    // Gives paths below the source folder the script reads; program() gives paths below the folder
    // it writes.
    QString data(const QString& relative) const {
        return work.path() + QStringLiteral("/data/") + relative;
    }
    QString program(const QString& relative) const {
        return work.path() + QStringLiteral("/Vellorin/") + relative;
    }

    // Creates any missing parent folders first, so writing DATA/Rune.txt works in an empty
    // directory.
    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The exit code of the step; its messages are kept in `output`.
    int assemble() {
        QProcess step;
        // Merging the channels keeps the script's errors in the same output that a failing
        // assertion prints.
        step.setProcessChannelMode(QProcess::MergedChannels);
        step.start(QStringLiteral(VELLORIN_CMAKE_COMMAND),
                   {QStringLiteral("-DSOURCE_DIR=") + work.path() + QStringLiteral("/data"),
                    QStringLiteral("-DPROGRAM_DIR=") + work.path() + QStringLiteral("/Vellorin"),
                    QStringLiteral("-DSTAMP_DIR=") + work.path() + QStringLiteral("/stamps"),
                    QStringLiteral("-DRECORDGEN=" VELLORIN_RECORDGEN), QStringLiteral("-P"),
                    QStringLiteral(VELLORIN_SOURCE_DIR "/tools/AssembleProgramFolder.cmake")});
        // Waits for the script for at most 60 seconds.
        step.waitForFinished(60000);
        output = QString::fromUtf8(step.readAll());
        // A crashed step gives -1, so a crash is never taken for success.
        return step.exitStatus() == QProcess::NormalExit ? step.exitCode() : -1;
    }

    void SetUp() override {
        write(data(QStringLiteral("DATA/Rune.txt")), "saveHistory = 1\n");
        write(data(QStringLiteral("PICT/BACK01.BMP")), "picture");
        // An empty .keep file makes the WAV folder exist among the sources; the first test checks
        // that the folder is made but the file itself is not copied.
        write(data(QStringLiteral("WAV/.keep")), {});
        ASSERT_EQ(assemble(), 0) << output.toStdString();
    }

    // Made fresh for each test and deleted with the fixture at its end.
    QTemporaryDir work;
    QString output;
};

TEST_F(ProgramFolderAssembly, ConvertsSourcesCopiesTheRestAndMakesEveryFolder) {
    EXPECT_TRUE(read(program(QStringLiteral("DATA/Rune.DAT"))).startsWith("[1.3]["));
    EXPECT_EQ(read(program(QStringLiteral("PICT/BACK01.BMP"))), "picture");
    EXPECT_FALSE(QFile::exists(program(QStringLiteral("DATA/Rune.txt"))));
    EXPECT_FALSE(QFile::exists(program(QStringLiteral("WAV/.keep"))));
    // WAV is made from its .keep source, while RUNE must be made even though no source file lies
    // in it.
    for (const char* folder : {"DATA", "RUNE", "PICT", "WAV"})
        EXPECT_TRUE(QDir(program(QString::fromLatin1(folder))).exists()) << folder;
}

TEST_F(ProgramFolderAssembly, KeepsWhatTheProgramSavedUntilTheSourceChanges) {
    // Overwrites both outputs the way the program might; with the sources unchanged, the next
    // assembly must leave them alone.
    write(program(QStringLiteral("DATA/Rune.DAT")), "[1.3][saved by the user]\r\n");
    write(program(QStringLiteral("PICT/BACK01.BMP")), "edited");
    ASSERT_EQ(assemble(), 0) << output.toStdString();
    EXPECT_EQ(read(program(QStringLiteral("DATA/Rune.DAT"))), "[1.3][saved by the user]\r\n");
    EXPECT_EQ(read(program(QStringLiteral("PICT/BACK01.BMP"))), "edited");

    // Changing only Rune.txt makes the next assembly regenerate Rune.DAT, while the untouched
    // picture source leaves the edited BMP in place.
    write(data(QStringLiteral("DATA/Rune.txt")), "saveHistory = 1\ntableTitle = new\n");
    ASSERT_EQ(assemble(), 0) << output.toStdString();
    EXPECT_TRUE(read(program(QStringLiteral("DATA/Rune.DAT"))).contains("[new]"));
    EXPECT_EQ(read(program(QStringLiteral("PICT/BACK01.BMP"))), "edited");
}

TEST_F(ProgramFolderAssembly, PutsBackAFileThatWasRemoved) {
    QFile::remove(program(QStringLiteral("PICT/BACK01.BMP")));
    ASSERT_EQ(assemble(), 0) << output.toStdString();
    EXPECT_EQ(read(program(QStringLiteral("PICT/BACK01.BMP"))), "picture");
}

TEST_F(ProgramFolderAssembly, FailsOnABadSourceAndKeepsTheFileItHad) {
    const QByteArray before = read(program(QStringLiteral("DATA/Rune.DAT")));
    // An unknown setting name makes the conversion fail; the message must name the setting, and
    // the previous Rune.DAT must be left as it was.
    write(data(QStringLiteral("DATA/Rune.txt")), "saveHistory = 1\nnoSuchSetting = 1\n");
    EXPECT_NE(assemble(), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("noSuchSetting"))) << output.toStdString();
    EXPECT_EQ(read(program(QStringLiteral("DATA/Rune.DAT"))), before);
    // Once mended, the source is converted on the next build.
    write(data(QStringLiteral("DATA/Rune.txt")), "saveHistory = 0\n");
    ASSERT_EQ(assemble(), 0) << output.toStdString();
    EXPECT_NE(read(program(QStringLiteral("DATA/Rune.DAT"))), before);
}

} // namespace
} // namespace vellorin
