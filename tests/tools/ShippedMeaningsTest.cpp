/*
 * Builds the four shipped meaning data files from their text sources in a scratch program folder,
 * loads all of them into one MeaningTables and checks what came out. SetUp handles the files in
 * order 1 to 4: it generates each file, keeps its bytes and loads it into the shared tables. Every
 * test therefore starts with all four files loaded. The tests cover a byte-exact save round trip,
 * the card names in card order, meaning text in files 2 to 4, and the marker on staves that read
 * the same reversed.
 */
#include "datafiles/MeaningFile.h"
#include "recordgen/DataFileGenerator.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QFile>

#include <array>
#include <gtest/gtest.h>
#include <set>

namespace vellorin {
namespace {

// Returns an empty string when the source cannot be opened, so a missing file reaches the
// generator as empty text instead of failing here.
QString shippedSource(int fileNumber) {
    // The source-directory macro joins the literal at compile time; %1 becomes the file number, so
    // 3 gives RUNE3.txt.
    QFile file(QStringLiteral(VELLORIN_SOURCE_DIR "/data/RUNE/RUNE%1.txt").arg(fileNumber));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The four meaning files generated as the build does and loaded by the program.
class ShippedMeanings : public ::testing::Test {
protected:
    void SetUp() override {
        for (int n = 1; n <= 4; ++n) {
            const QString output = QStringLiteral("RUNE/RUNE%1.DAT").arg(n);
            // The generator reports problems as a list of strings, and an empty list means
            // success. A fatal assertion in SetUp ends it before this file is read or loaded.
            ASSERT_EQ(recordgen::generateDataFile(shippedSource(n),
                                                  QStringLiteral("RUNE%1.txt").arg(n),
                                                  folder.path(output)),
                      QStringList());
            // Keeps the exact bytes the generator wrote, so the first test can compare what saving
            // writes back against them.
            generated[n] = folder.readBytes(output);
            // All four loads go into the one meanings object that the tests read.
            loadMeanings(n, meanings);
        }
    }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    // Indexed by file number 1 to 4; element 0 stays empty.
    std::array<QByteArray, 5> generated;
    MeaningTables meanings;
};

// Saving each file must reproduce the generated bytes exactly, and each file must open with the
// version header and the first separator. Because SetUp loads every file, the empty message list
// covers the loads as well as the saves.
TEST_F(ShippedMeanings, LoadWithoutAnyMessageAndSaveBackTheSameBytes) {
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(saveMeanings(n, meanings));
        EXPECT_EQ(folder.readBytes(QStringLiteral("RUNE/RUNE%1.DAT").arg(n)), generated[n])
            << "RUNE" << n;
        EXPECT_TRUE(generated[n].startsWith("[1.3]\r\n-------- 1"));
    }
    EXPECT_EQ(messages.shown, QStringList());
}

TEST_F(ShippedMeanings, NameEveryCardInCardOrder) {
    const char* const names[] = {"マンナズ", "ギューフ",   "アンスズ", "オセル",   "ウルズ",
                                 "ペオース", "ナウシズ",   "イングズ", "エイワズ", "アルジズ",
                                 "フェオ",   "ウンジョー", "ジェラ",   "ケナズ",   "テイワズ",
                                 "ベルカナ", "エワズ",     "ラグズ",   "ハガラズ", "ラド",
                                 "ソーン",   "ダエグ",     "イサ",     "ソウェル", "ブランク"};
    // Cards are numbered from 1, so card 1 is compared with names[0].
    for (int card = 1; card <= runeCardCount; ++card)
        EXPECT_EQ(meanings.runeNames[card], QString::fromUtf8(names[card - 1])) << card;
}

TEST_F(ShippedMeanings, GiveEveryCardThreeMeaningsWithoutBrackets) {
    for (int card = 1; card <= runeCardCount; ++card)
        for (int n = 2; n <= 4; ++n) {
            // Only files 2 to 4 are checked here; each card's text must have at least 30
            // characters.
            const QString& text = meanings.table(n)[card];
            EXPECT_GE(text.size(), 30) << "RUNE" << n << " card " << card;
            EXPECT_FALSE(text.contains(u'[') || text.contains(u']'))
                << "RUNE" << n << " card " << card;
        }
}

// Staves that look the same turned half round have no reversed reading of their own.
TEST_F(ShippedMeanings, SayWhichRunesReadTheSameReversed) {
    // Card numbers in the order of NameEveryCardInCardOrder: 2 is ギューフ and 25 is ブランク.
    const std::set<int> symmetric = {2, 7, 8, 9, 13, 19, 22, 23, 24, 25};
    for (int card = 1; card <= runeCardCount; ++card) {
        // The check is two-way: a card in the set that lacks the phrase fails, and so does a card
        // outside the set that has it.
        const bool saysSo =
            meanings.runeReversedMeanings[card].contains(QStringLiteral("正位置と同じ"));
        EXPECT_EQ(saysSo, symmetric.count(card) == 1) << "card " << card;
    }
}

} // namespace
} // namespace vellorin
