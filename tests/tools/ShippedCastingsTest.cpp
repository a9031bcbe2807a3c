/*
 * Checks every casting source shipped in data/DATA by converting it into a scratch program folder
 * with the record generator and loading it as the program does. The ShippedCasting suite is
 * instantiated once per SPn.txt found, and each test builds a LoadedCasting that holds both the
 * loaded Casting and the stored CastingDefinition fields. The tests cover error-free conversion,
 * counts that match their lists and a layout that stays inside the designed 792 x 452 table and a
 * larger one. They also cover the registry name, texts left uncovered at each step of the sequence
 * and how the sequence ends. Two plain tests then check the shipped castings as a whole.
 */
#include "datafiles/CastingFile.h"
#include "datafiles/MeaningFile.h"
#include "datafiles/RecordText.h"
#include "datafiles/SettingsFile.h"
#include "platform/FontSubstitutes.h"
#include "recordgen/DataFileGenerator.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <set>

namespace vellorin {
namespace {

const QString dataFolder = QStringLiteral(VELLORIN_SOURCE_DIR "/data/DATA/");

// Returns an empty string when the file cannot be opened.
QString sourceText(const QString& name) {
    QFile file(dataFolder + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The slot numbers of the casting sources shipped in data/DATA, in slot order.
std::vector<int> shippedSlots() {
    // Only names made of SP, digits and .txt match; the set drops repeats such as SP7 and SP07 and
    // sorts the slots.
    static const QRegularExpression castingSource(QStringLiteral("^SP([0-9]+)\\.txt$"));
    std::set<int> found;
    for (const QString& name : QDir(dataFolder).entryList(QDir::Files))
        if (const QRegularExpressionMatch match = castingSource.match(name); match.hasMatch())
            found.insert(match.captured(1).toInt());
    return {found.begin(), found.end()};
}

// Turns the loaded operations back into their numeric codes, which the tests below compare.
std::vector<int> operationCodes(const Casting& casting) {
    std::vector<int> codes;
    for (Operation operation : casting.operations)
        codes.push_back(codeOf(operation));
    return codes;
}

// A shipped casting converted as the build converts it and loaded by the program, on a
// table of the given size with the layout centred on it.
struct LoadedCasting {
    // The members are built before this body runs, so the scratch folder and the message capture
    // already exist when the source is converted. Conversion errors are kept instead of asserted,
    // so each test can check them.
    LoadedCasting(int slot, QSize table) {
        const QString name = QStringLiteral("SP%1").arg(slot);
        errors = recordgen::generateDataFile(
            sourceText(name + QStringLiteral(".txt")), name + QStringLiteral(".txt"),
            folder.path(QStringLiteral("DATA/") + name + QStringLiteral(".DAT")));
        settings.autoAdjustPositions = 1;
        read = loadCasting(slot, settings, table);
        // The file's fields as stored, for what the casting read from it no longer tells:
        // whether the counts agree with their lists and how the sequence is written.
        const RecordFile file = readRecordFile(castingFilePath(slot), QString());
        readFields(castingFieldTable(), file.fields, record);
    }

    const Casting& casting() const { return read.casting; }
    // True only when the load reported Status::Read.
    bool loaded() const { return read.status == CastingRead::Status::Read; }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    QStringList errors;
    SettingsRecord settings;
    CastingRead read;
    CastingDefinition record;
};

class ShippedCasting : public ::testing::TestWithParam<int> {};

// The shipped rune names, converted into a scratch program folder.
struct ScratchFolderWithMeanings {
    // Converts RUNE1 to RUNE4 from data/RUNE; failures to open or convert are not checked here.
    ScratchFolderWithMeanings() {
        for (int file = 1; file <= 4; ++file) {
            const QString name = QStringLiteral("RUNE%1").arg(file);
            QFile source(QStringLiteral(VELLORIN_SOURCE_DIR "/data/RUNE/") + name + ".txt");
            source.open(QIODevice::ReadOnly);
            recordgen::generateDataFile(QString::fromUtf8(source.readAll()), name + ".txt",
                                        folder.path("RUNE/" + name + ".DAT"));
        }
    }
    testing::ScratchProgramFolder folder;
};

TEST_P(ShippedCasting, ConvertsAndLoadsWithoutAnyMessage) {
    // 792 x 452 is the table the shipped castings are designed for, and savedTableSize must say
    // so.
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    ASSERT_EQ(shipped.errors, QStringList());
    EXPECT_TRUE(shipped.loaded());
    EXPECT_EQ(shipped.messages.shown, QStringList());
    const Casting& casting = shipped.casting();
    EXPECT_EQ(casting.deckKind, DeckKind::Rune);
    EXPECT_EQ(casting.savedTableSize, QSize(792, 452));
    EXPECT_FALSE(casting.message.isEmpty());
    EXPECT_FALSE(casting.description1.isEmpty());
    EXPECT_FALSE(casting.description2.isEmpty());
    EXPECT_TRUE(casting.messageShownAtChoice);
    EXPECT_TRUE(casting.backgroundShownAtChoice);
    EXPECT_GE(casting.backgroundNumber, 0);
    EXPECT_LE(casting.backgroundNumber, 9);
    // The display mode is checked on the stored fields, within 0..6.
    EXPECT_GE(shipped.record.meaningDisplayMode, 0);
    EXPECT_LE(shipped.record.meaningDisplayMode, 6);
}

TEST_P(ShippedCasting, HasCountsThatAgree) {
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    const CastingDefinition& record = shipped.record;
    // Each code and each deck card take two characters, so 3 operations need a sequence of 6
    // characters.
    EXPECT_EQ(record.operationSequence.size(), 2 * record.operationCount);
    EXPECT_EQ(record.deckString.size(), 2 * record.deckCount);
    const Casting& casting = shipped.casting();
    const int deckCount = static_cast<int>(casting.cardSet.size());
    EXPECT_GE(deckCount, casting.positionCount);
    EXPECT_GT(casting.positionCount, 0);
    EXPECT_LE(casting.labelCount, casting.positionCount);
    // The significator leaves the deck, which must still fill every position.
    if (casting.uses(Operation::ChooseSignificator))
        EXPECT_GT(deckCount, casting.positionCount);
    // A set of the deck's cards: if it has fewer entries than the deck, a card repeats; its first
    // and last entries give the lowest and highest card.
    const std::set<int> cards(casting.cardSet.begin(), casting.cardSet.end());
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards.size(), casting.cardSet.size()) << "cards repeat in the deck";
    EXPECT_GE(*cards.begin(), 1);
    EXPECT_LE(*cards.rbegin(), 25);
    for (std::size_t k = 0; k < casting.lines.size(); ++k)
        if (casting.lines[k].enabled) {
            EXPECT_GE(casting.lines[k].from, 1) << "line " << k;
            EXPECT_LE(casting.lines[k].to, casting.positionCount) << "line " << k;
        }
    if (casting.uses(Operation::ShowMeaningCard)) {
        EXPECT_GE(casting.meaningCardPosition, 1);
        EXPECT_LE(casting.meaningCardPosition, casting.positionCount);
    }
}

TEST_P(ShippedCasting, WritesEveryOperationAsTheEditorDoes) {
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    // Each code is two characters, with a space before a single digit: ' 0' to ' 9', then 10 to 59
    // written out.
    static const QRegularExpression code(QStringLiteral("^( [0-9]|[1-5][0-9])$"));
    const QString& sequence = shipped.record.operationSequence;
    for (qsizetype at = 0; at < sequence.size(); at += 2)
        EXPECT_TRUE(code.match(sequence.mid(at, 2)).hasMatch())
            << "\"" << sequence.mid(at, 2).toStdString() << "\" at " << at;
}

// Card centres stored for a 48 x 72 rune card (72 x 48 when horizontal) and the centres of
// labels and names must leave every item between the casting bar and the command bar.
void expectLayoutInside(const Casting& casting, QSize table) {
    constexpr int barHeight = 27, margin = 12;
    // The area between the two 27-pixel bars; on 792 x 452 it spans x 0..791 and y 27..424.
    const QRect area(0, barHeight, table.width(), table.height() - 2 * barHeight);
    // Texts must stay a further 12 pixels in from each side, which on 792 x 452 is x 12..779 and y
    // 39..412.
    const QRect textArea = area.adjusted(margin, margin, -margin, -margin);
    auto cardRect = [](QPoint centre, bool horizontal) {
        const QSize size = horizontal ? QSize(72, 48) : QSize(48, 72);
        // A 48 x 72 card centred at (100, 100) covers (76, 64) to (123, 135).
        return QRect(centre - QPoint(size.width() / 2, size.height() / 2), size);
    };
    for (int i = 1; i <= casting.positionCount; ++i) {
        const CastingPosition& position = casting.position(i);
        EXPECT_TRUE(
            area.contains(cardRect(position.centre, position.placement == Placement::Horizontal)))
            << "card " << i;
        EXPECT_TRUE(textArea.contains(position.nameCentre)) << "name " << i;
    }
    for (int i = 1; i <= casting.labelCount; ++i) {
        EXPECT_FALSE(casting.position(i).label.isEmpty()) << "label " << i;
        EXPECT_TRUE(textArea.contains(casting.position(i).labelCentre)) << "label " << i;
    }
    // Special cards are always checked upright.
    if (casting.uses(Operation::ChooseSignificator))
        EXPECT_TRUE(area.contains(cardRect(casting.significatorCentre, false)));
    if (casting.uses(Operation::ShowMeaningCard))
        EXPECT_TRUE(area.contains(cardRect(casting.meaningCardCentre, false)));
    if (casting.uses(Operation::ShowKeyCard))
        EXPECT_TRUE(area.contains(cardRect(casting.keyCardCentre, false)));
    // The meaning panel as the table window builds it.
    if (casting.meaningDisplay.area == MeaningArea::Panel)
        EXPECT_TRUE(area.contains(QRect(casting.meaningPanelTopLeft, QSize(240, 310))));
}

TEST_P(ShippedCasting, LaysEveryItemOnTheTableItWasDesignedFor) {
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    expectLayoutInside(shipped.casting(), QSize(792, 452));
}

TEST_P(ShippedCasting, StaysOnTheTableWhenCentredOnALargerWindow) {
    // The same casting on the designed table gives the reference height of position 1.
    const int designedY =
        LoadedCasting(GetParam(), QSize(792, 452)).casting().position(1).centre.y();
    LoadedCasting shipped(GetParam(), QSize(1280, 900));
    // Centring on 900 pixels instead of 452 must move position 1 down by (900 - 452) / 2 = 224.
    EXPECT_EQ(shipped.casting().position(1).centre.y(), designedY + 224);
    expectLayoutInside(shipped.casting(), QSize(1280, 900));
}

TEST_P(ShippedCasting, IsNamedSoInTheShippedRegistry) {
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    testing::ScratchProgramFolder folder;
    // Converts the registry settings separately, so that castingNames can be compared with the
    // name the casting file carries.
    ASSERT_EQ(recordgen::generateDataFile(sourceText(QStringLiteral("Rune.txt")),
                                          QStringLiteral("Rune.txt"),
                                          folder.path(QStringLiteral("DATA/Rune.DAT"))),
              QStringList());
    SettingsRecord settings;
    ASSERT_TRUE(loadSettings(settings));
    EXPECT_EQ(settings.castingNames[GetParam()], shipped.casting().name);
    EXPECT_FALSE(shipped.casting().name.isEmpty());
    // At most 24 characters, counted in UTF-16 units by QString::size.
    EXPECT_LE(shipped.casting().name.size(), 24);
}

// What the table shows of a casting at one step: the cards and the texts (labels, names,
// the message, the meaning panel and bars) as rectangles, which no other item may cover,
// and the lines between the cards as the strokes they are drawn with, which no text may lie
// under.
struct TableShows {
    std::vector<std::pair<std::string, QRect>> cards;
    std::vector<std::pair<std::string, QRect>> texts;
    std::vector<std::pair<std::string, QPainterPath>> lines;

    // Every text that lies under another item or another text over it.
    std::vector<std::string> overlaps() const {
        std::vector<std::string> found;
        // Each pair of texts is checked once, then each text against every card and every line
        // stroke; cards against cards and lines against cards are not checked.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                if (texts[i].second.intersects(texts[j].second))
                    found.push_back(texts[i].first + " / " + texts[j].first);
            for (const auto& card : cards)
                if (texts[i].second.intersects(card.second))
                    found.push_back(texts[i].first + " / " + card.first);
            for (const auto& line : lines)
                if (line.second.intersects(QRectF(texts[i].second)))
                    found.push_back(texts[i].first + " / " + line.first);
        }
        return found;
    }
};

// The layout as the shipped settings show it on the table it was designed for: rune
// stones of 48 x 72, the fonts of the settings, the widest rune name for every name.
class CastingOnTheTable {
public:
    // The substitutes are installed before the fonts are built. The 25 rune names are read through
    // loadMeanings, so the meaning files must exist before construction; the widest name, measured
    // in the name font, sets nameWidth.
    explicit CastingOnTheTable(const Casting& casting) : casting(casting) {
        installJapaneseFontSubstitutes();
        QFont base(QStringLiteral("ＭＳ Ｐ明朝"));
        labelFont = base, nameFont = base, messageFont = base;
        labelFont.setPointSizeF(9.75);
        nameFont.setPointSizeF(9.75);
        messageFont.setPointSizeF(18);
        MeaningTables meanings;
        for (int file = 1; file <= 4; ++file)
            loadMeanings(file, meanings);
        for (int card = 1; card <= 25; ++card)
            nameWidth = std::max(
                nameWidth, QFontMetrics(nameFont).horizontalAdvance(meanings.runeNames[card]));
    }

    void addCards(TableShows& shows) const {
        for (int i = 1; i <= casting.positionCount; ++i) {
            const CastingPosition& position = casting.position(i);
            shows.cards.push_back(
                {"card " + std::to_string(i),
                 stone(position.centre, position.placement == Placement::Horizontal)});
        }
    }
    // Label boxes are sized by QFontMetrics::size, which allows for line breaks, for each labelled
    // position 1..labelCount.
    void addLabels(TableShows& shows) const {
        for (int i = 1; i <= casting.labelCount; ++i)
            shows.texts.push_back(
                {"label " + std::to_string(i),
                 centred(QFontMetrics(labelFont).size(0, casting.position(i).label),
                         casting.position(i).labelCentre)});
    }
    void addNames(TableShows& shows) const {
        // Every name box is as wide as the widest rune name, so the check holds whichever card
        // lands on a position; disabled positions get no name box.
        const QSize size(nameWidth, QFontMetrics(nameFont).height());
        for (int i = 1; i <= casting.positionCount; ++i)
            if (!casting.position(i).disabled)
                shows.texts.push_back(
                    {"name " + std::to_string(i), centred(size, casting.position(i).nameCentre)});
    }
    // The message box is centred on the table.
    void addMessage(TableShows& shows) const {
        shows.texts.push_back(
            {"message", centred(QFontMetrics(messageFont).size(0, casting.message),
                                {table.width() / 2, table.height() / 2})});
    }
    void addMeaningArea(TableShows& shows) const {
        // On 792 x 452 the upper bar spans y 27..43 and the lower bar y 408..424, just inside the
        // two 27-pixel bars.
        constexpr int barHeight = 27, meaningBarHeight = 17;
        const MeaningArea area = casting.meaningDisplay.area;
        if (area == MeaningArea::Panel)
            shows.texts.push_back(
                {"meaning panel", QRect(casting.meaningPanelTopLeft, QSize(240, 310))});
        if (area == MeaningArea::BothBars || area == MeaningArea::UpperBar)
            shows.texts.push_back(
                {"upper meaning bar", QRect(0, barHeight, table.width(), meaningBarHeight)});
        if (area == MeaningArea::BothBars || area == MeaningArea::LowerBar)
            shows.texts.push_back(
                {"lower meaning bar", QRect(0, table.height() - barHeight - meaningBarHeight,
                                            table.width(), meaningBarHeight)});
    }
    void addLines(TableShows& shows) const {
        QPainterPathStroker stroke;
        // A line width below 1 is raised to 1, so even a zero-width line has an outline to test.
        stroke.setWidth(std::max(casting.lineWidth, 1));
        for (std::size_t k = 0; k < casting.lines.size(); ++k) {
            const CastingLine& line = casting.lines[k];
            if (!line.enabled)
                continue;
            // Each stroke runs from centre to centre of its two positions, so it crosses any text
            // placed between them.
            QPainterPath path(casting.position(line.from).centre);
            path.lineTo(casting.position(line.to).centre);
            shows.lines.push_back({"line " + std::to_string(k), stroke.createStroke(path)});
        }
    }
    void addSpecialCard(TableShows& shows, const char* name, QPoint centre) const {
        shows.cards.push_back({name, stone(centre, false)});
    }

    // Fixed at the designed size, the same size the test loads its casting on.
    const QSize table{792, 452};

private:
    static QRect stone(QPoint centre, bool horizontal) {
        return centred(horizontal ? QSize(72, 48) : QSize(48, 72), centre);
    }
    static QRect centred(QSize size, QPoint centre) {
        return QRect(centre - QPoint(size.width() / 2, size.height() / 2), size);
    }

    const Casting& casting;
    QFont labelFont, nameFont, messageFont;
    int nameWidth = 0;
};

// Step by step through the sequence as the user sees it: the first screen (the message and,
// when the casting shows them, its cards and labels), then every operation, up to the
// cards read open with their names, the meaning area and the special cards.
TEST_P(ShippedCasting, LeavesNoTextUnderACardALabelALineOrAnotherText) {
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    const Casting& casting = shipped.casting();
    // Built before CastingOnTheTable, whose constructor loads the rune names that these converted
    // files provide.
    ScratchFolderWithMeanings meanings;
    const CastingOnTheTable table(casting);
    TableShows shows;
    if (casting.messageShownAtChoice)
        table.addMessage(shows);
    if (casting.cardsShownAtChoice) {
        table.addCards(shows);
        table.addLabels(shows);
    }
    EXPECT_EQ(shows.overlaps(), std::vector<std::string>()) << "the first screen";

    bool namesEnabled = false, significator = false, message = false;
    // The first screen is checked on its own, and the sequence then starts from an empty table.
    shows = {};
    for (int code : operationCodes(casting)) {
        // Codes 0, 10 to 25 and 38 clear the table; after a clear, code 1 may add the message
        // again.
        const bool clears = code == 0 || (code >= 10 && code <= 25) || code == 38;
        if (clears) {
            shows = {};
            message = false;
        }
        // Once code 18 appears, the significator stays in play for every later 27 or 28.
        if (code == 18)
            significator = true;
        if (code == 1 && !message) {
            table.addMessage(shows);
            message = true;
        }
        // Cards come with codes 4 to 8, labels with 4, 5 and 7, and lines with 5 and 9; code 4 or
        // 6 makes the names due at the next 27 or 28.
        if (code >= 4 && code <= 8)
            table.addCards(shows);
        if (code == 4 || code == 5 || code == 7)
            table.addLabels(shows);
        if (code == 5 || code == 9)
            table.addLines(shows);
        if (code == 4 || code == 6)
            namesEnabled = true;
        if (code == 31)
            table.addMeaningArea(shows);
        if (code == 32 || code == 33)
            table.addSpecialCard(shows, code == 32 ? "meaning card" : "key card",
                                 code == 32 ? casting.meaningCardCentre : casting.keyCardCentre);
        if (code == 27 || code == 28) {
            if (namesEnabled)
                table.addNames(shows);
            if (significator)
                table.addSpecialCard(shows, "significator", casting.significatorCentre);
        }
        EXPECT_EQ(shows.overlaps(), std::vector<std::string>()) << "after operation " << code;
        // The names are reset only after the check, so they still count for the 27 or 28 that
        // shows them.
        if (code == 27 || code == 28)
            namesEnabled = false;
    }
}

// A reading ends with its cards: they stay open until the user goes on, and then the
// casting ends instead of going back to shuffle again.
TEST_P(ShippedCasting, EndsOnceItsCardsWereReadInsteadOfStartingAgain) {
    LoadedCasting shipped(GetParam(), QSize(792, 452));
    const std::vector<int> codes = operationCodes(shipped.casting());
    // Guards the indexing of the last two codes below.
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[codes.size() - 2], 37) << "a pause over the open cards";
    EXPECT_EQ(codes.back(), 38);
    for (int jump : {34, 35, 36})
        EXPECT_EQ(std::count(codes.begin(), codes.end(), jump), 0) << "jumps back with " << jump;
}

// The slots are found when the suite is instantiated, and the test names read SP7 and so on.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedCasting, ::testing::ValuesIn(shippedSlots()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "SP" + std::to_string(info.param);
                         });

// The jumps back (34..36) are left to the user's own castings: a shipped reading ends.
TEST(ShippedCastings, AreAtLeastEightAndTogetherUseEveryOperationButTheJumpsBack) {
    const std::vector<int> found = shippedSlots();
    EXPECT_GE(found.size(), 8u);
    std::set<int> used;
    for (int slot : found) {
        LoadedCasting shipped(slot, QSize(792, 452));
        for (int code : operationCodes(shipped.casting()))
            used.insert(code);
    }
    for (int code : {1,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 18, 19,
                     20, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 33, 37, 38, 39})
        EXPECT_TRUE(used.count(code)) << "no shipped casting uses operation " << code;
    // lower_bound(40) and lower_bound(50) differ only when some code lies in 40..49: with 41 used,
    // the first gives 41 and the second the next code from 50 up.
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
    // Slots without an SPn.txt source must have no name in the registry.
    for (int slot = 1; slot <= castingSlotCount; ++slot)
        if (std::find(found.begin(), found.end(), slot) == found.end())
            EXPECT_TRUE(settings.castingNames[slot].isEmpty()) << "casting slot " << slot;
}

} // namespace
} // namespace vellorin
