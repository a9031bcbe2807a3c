#include "datafiles/CastingFile.h"
#include "datafiles/SettingsFile.h"
#include "recordgen/DataFileGenerator.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <set>

namespace vellorin {
namespace {

const QString dataFolder = QStringLiteral(VELLORIN_SOURCE_DIR "/data/DATA/");

QString sourceText(const QString& name) {
    QFile file(dataFolder + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The slot numbers of the casting sources shipped in data/DATA, in slot order.
std::vector<int> shippedSlots() {
    static const QRegularExpression castingSource(QStringLiteral("^SP([0-9]+)\\.txt$"));
    std::set<int> found;
    for (const QString& name : QDir(dataFolder).entryList(QDir::Files))
        if (const QRegularExpressionMatch match = castingSource.match(name); match.hasMatch())
            found.insert(match.captured(1).toInt());
    return {found.begin(), found.end()};
}

std::vector<int> operationCodes(const CastingDefinition& casting) {
    std::vector<int> codes;
    for (qsizetype at = 0; at + 1 < casting.operationSequence.size(); at += 2)
        codes.push_back(casting.operationSequence.mid(at, 2).trimmed().toInt());
    return codes;
}

bool uses(const CastingDefinition& casting, int code) {
    const std::vector<int> codes = operationCodes(casting);
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A shipped casting converted as the build converts it and loaded by the program, on a
// table of the given size with the layout centred on it.
struct LoadedCasting {
    LoadedCasting(int slot, QSize table) {
        const QString name = QStringLiteral("SP%1").arg(slot);
        errors = recordgen::generateDataFile(
            sourceText(name + QStringLiteral(".txt")), name + QStringLiteral(".txt"),
            folder.path(QStringLiteral("DATA/") + name + QStringLiteral(".DAT")));
        settings.autoAdjustPositions = 1;
        loaded = loadCasting(slot, casting, settings, table);
    }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    QStringList errors;
    SettingsRecord settings;
    CastingDefinition casting;
    bool loaded = false;
};

class ShippedCasting : public ::testing::TestWithParam<int> {};

TEST_P(ShippedCasting, ConvertsAndLoadsWithoutAnyMessage) {
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    ASSERT_EQ(shipped.errors, QStringList());
    EXPECT_TRUE(shipped.loaded);
    EXPECT_EQ(shipped.messages.shown, QStringList());
    const CastingDefinition& casting = shipped.casting;
    EXPECT_EQ(casting.castingDeckKind, 1);
    EXPECT_EQ(casting.savedTableWidth, 792);
    EXPECT_EQ(casting.savedTableHeight, 452);
    EXPECT_FALSE(casting.castingMessage.isEmpty());
    EXPECT_FALSE(casting.descriptionText1.isEmpty());
    EXPECT_FALSE(casting.descriptionText2.isEmpty());
    EXPECT_EQ(casting.showCastingMessage, 1);
    EXPECT_EQ(casting.showCastingBackground, 1);
    EXPECT_GE(casting.castingBackgroundNumber, 0);
    EXPECT_LE(casting.castingBackgroundNumber, 9);
    EXPECT_GE(casting.meaningDisplayMode, 0);
    EXPECT_LE(casting.meaningDisplayMode, 6);
}

TEST_P(ShippedCasting, HasCountsThatAgree) {
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    const CastingDefinition& casting = shipped.casting;
    EXPECT_EQ(casting.operationSequence.size(), 2 * casting.operationCount);
    EXPECT_EQ(casting.deckString.size(), 2 * casting.deckCount);
    EXPECT_GE(casting.deckCount, casting.castingCardCount);
    EXPECT_GT(casting.castingCardCount, 0);
    EXPECT_LE(casting.castingLabelCount, casting.castingCardCount);
    // The significator leaves the deck, which must still fill every position.
    if (uses(casting, 18))
        EXPECT_GT(casting.deckCount, casting.castingCardCount);
    std::set<int> cards;
    for (qsizetype at = 0; at + 1 < casting.deckString.size(); at += 2)
        cards.insert(casting.deckString.mid(at, 2).toInt());
    EXPECT_EQ(cards.size(), std::size_t(casting.deckCount)) << "cards repeat in the deck";
    EXPECT_GE(*cards.begin(), 1);
    EXPECT_LE(*cards.rbegin(), 25);
    for (std::size_t k = 0; k < casting.lineEnabled.size(); ++k)
        if (casting.lineEnabled[k] == 1) {
            EXPECT_GE(casting.lineFrom[k], 1) << "line " << k;
            EXPECT_LE(casting.lineTo[k], casting.castingCardCount) << "line " << k;
        }
    if (uses(casting, 32)) {
        EXPECT_GE(casting.meaningCardPosition, 1);
        EXPECT_LE(casting.meaningCardPosition, casting.castingCardCount);
    }
}

TEST_P(ShippedCasting, WritesEveryOperationAsTheEditorDoes) {
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    static const QRegularExpression code(QStringLiteral("^( [0-9]|[1-5][0-9])$"));
    const QString& sequence = shipped.casting.operationSequence;
    for (qsizetype at = 0; at < sequence.size(); at += 2)
        EXPECT_TRUE(code.match(sequence.mid(at, 2)).hasMatch())
            << "\"" << sequence.mid(at, 2).toStdString() << "\" at " << at;
}

// Card centres stored for a 48 x 72 rune card (72 x 48 when horizontal) and the centres of
// labels and names must leave every item between the casting bar and the command bar.
void expectLayoutInside(const CastingDefinition& casting, QSize table) {
    constexpr int barHeight = 27, margin = 12;
    const QRect area(0, barHeight, table.width(), table.height() - 2 * barHeight);
    const QRect textArea = area.adjusted(margin, margin, -margin, -margin);
    auto cardRect = [](int x, int y, bool horizontal) {
        const QSize size = horizontal ? QSize(72, 48) : QSize(48, 72);
        return QRect(QPoint(x - size.width() / 2, y - size.height() / 2), size);
    };
    for (int i = 1; i <= casting.castingCardCount; ++i) {
        EXPECT_TRUE(area.contains(cardRect(casting.positionX[i], casting.positionY[i],
                                           casting.positionHorizontal[i] == 1)))
            << "card " << i;
        EXPECT_TRUE(textArea.contains(casting.nameX[i], casting.nameY[i])) << "name " << i;
    }
    for (int i = 1; i <= casting.castingLabelCount; ++i) {
        EXPECT_FALSE(casting.positionLabel[i].isEmpty()) << "label " << i;
        EXPECT_TRUE(textArea.contains(casting.labelX[i], casting.labelY[i])) << "label " << i;
    }
    if (uses(casting, 18))
        EXPECT_TRUE(area.contains(cardRect(casting.significatorX, casting.significatorY, false)));
    if (uses(casting, 32))
        EXPECT_TRUE(area.contains(cardRect(casting.meaningCardX, casting.meaningCardY, false)));
    if (uses(casting, 33))
        EXPECT_TRUE(area.contains(cardRect(casting.keyCardX, casting.keyCardY, false)));
    // The meaning panel as the table window builds it.
    if (casting.meaningDisplayMode == 0 || casting.meaningDisplayMode == 4)
        EXPECT_TRUE(area.contains(QRect(casting.meaningPanelX, casting.meaningPanelY, 240, 310)));
}

TEST_P(ShippedCasting, LaysEveryItemOnTheTableItWasDesignedFor) {
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    expectLayoutInside(shipped.casting, QSize(792, 452));
}

TEST_P(ShippedCasting, StaysOnTheTableWhenCentredOnALargerWindow) {
    const int designedY = LoadedCasting(GetParam(), QSize(792, 452)).casting.positionY[1];
    LoadedCasting shipped(GetParam(), QSize(1280, 900));
    EXPECT_EQ(shipped.casting.positionY[1], designedY + 224);
    expectLayoutInside(shipped.casting, QSize(1280, 900));
}

TEST_P(ShippedCasting, IsNamedSoInTheShippedRegistry) {
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    testing::ScratchProgramFolder folder;
    ASSERT_EQ(recordgen::generateDataFile(sourceText(QStringLiteral("Rune.txt")),
                                          QStringLiteral("Rune.txt"),
                                          folder.path(QStringLiteral("DATA/Rune.DAT"))),
              QStringList());
    SettingsRecord settings;
    ASSERT_TRUE(loadSettings(settings));
    EXPECT_EQ(settings.castingNames[GetParam()], shipped.casting.castingName);
    EXPECT_FALSE(shipped.casting.castingName.isEmpty());
    EXPECT_LE(shipped.casting.castingName.size(), 24);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedCasting, ::testing::ValuesIn(shippedSlots()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "SP" + std::to_string(info.param);
                         });

TEST(ShippedCastings, AreAtLeastEightAndTogetherUseEveryOperation) {
    const std::vector<int> found = shippedSlots();
    EXPECT_GE(found.size(), 8u);
    std::set<int> used;
    for (int slot : found) {
        LoadedCasting shipped(slot, QSize(792, 452));
        for (int code : operationCodes(shipped.casting))
            used.insert(code);
    }
    for (int code : {1,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 18, 19, 20, 21,
                     22, 23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 38, 39})
        EXPECT_TRUE(used.count(code)) << "no shipped casting uses operation " << code;
    EXPECT_NE(used.lower_bound(40), used.lower_bound(50)) << "no background operation";
    EXPECT_NE(used.lower_bound(50), used.lower_bound(60)) << "no sound operation";
}

TEST(ShippedCastings, LeaveTheOtherRegistrySlotsEmpty) {
    testing::ScratchProgramFolder folder;
    ASSERT_EQ(recordgen::generateDataFile(sourceText(QStringLiteral("Rune.txt")),
                                          QStringLiteral("Rune.txt"),
                                          folder.path(QStringLiteral("DATA/Rune.DAT"))),
              QStringList());
    SettingsRecord settings;
    ASSERT_TRUE(loadSettings(settings));
    const std::vector<int> found = shippedSlots();
    for (int slot = 1; slot <= castingSlotCount; ++slot)
        if (std::find(found.begin(), found.end(), slot) == found.end())
            EXPECT_TRUE(settings.castingNames[slot].isEmpty()) << "casting slot " << slot;
}

} // namespace
} // namespace vellorin
