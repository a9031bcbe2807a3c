/*
 * Tests how casting files SP<slot>.DAT are read, saved, copied and named. Each test writes Shift
 * JIS text into a scratch program folder: the version field, then fields 1 to 883, so that the
 * table of fields (884 counting the version) lines up with the file. loadCasting turns the text
 * into a Casting, centring its places on the current table size when settings.autoAdjustPositions
 * is set, and holding each number within its limits. saveCasting and copyCastingFile write files
 * back. ScriptedMessages collects every message shown, so a test can check both the result and
 * what the user was told.
 */
#include "datafiles/CastingFile.h"

#include "datafiles/CastingConversion.h"
#include "platform/ShiftJis.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;
using testing::ScriptedMessages;

// The fixture turns automatic centring on, so every load shifts the layout from its saved table
// size to tableSize (800 x 600 unless a test changes it); tests that compare raw places turn it
// off.
class CastingFile : public ::testing::Test {
protected:
    CastingFile() { settings.autoAdjustPositions = 1; }

    // A casting text of fields 0..last; `value(number)` gives each field after the version.
    template <class Value> void writeCasting(int slot, int last, Value value) {
        // The version comes first as field 0, so `last` = 883 writes a complete file; a larger
        // `last` adds fields the table does not know.
        QString text = bracketed(dataVersion);
        for (int number = 1; number <= last; ++number)
            text += bracketed(value(number));
        folder.writeShiftJis(QString("DATA/SP%1.DAT").arg(slot), text);
    }

    ScratchProgramFolder folder;
    ScriptedMessages messages;
    SettingsRecord settings;
    QSize tableSize{800, 600};
};

// The casting read from slot n, which must have been read.
Casting readCasting(int slot, const SettingsRecord& settings, QSize tableSize) {
    // EXPECT rather than ASSERT: a failed read is reported, and the casting held by the read is
    // still returned, so the test goes on.
    CastingRead read = loadCasting(slot, settings, tableSize);
    EXPECT_EQ(read.status, CastingRead::Status::Read) << slot;
    return std::move(read.casting);
}

// The runs must be contiguous and in order: each must start where the counts before it end,
// beginning at 1. The last run must end at 884, so that fields 1 to 883 are each covered exactly
// once.
TEST_F(CastingFile, TableCoversEveryFieldOnceInOrder) {
    int expected = 1;
    for (const auto& run : castingFieldTable()) {
        EXPECT_EQ(run.firstField, expected) << run.name.toStdString();
        expected += run.count;
    }
    EXPECT_EQ(expected, 884);
}

TEST_F(CastingFile, SlotNumberNamesTheFile) {
    EXPECT_EQ(castingFilePath(7), folder.path("DATA/SP7.DAT"));
    EXPECT_EQ(castingFilePath(250), folder.path("DATA/SP250.DAT"));
}

// Saved at 800 x 600 and loaded on 1024 x 768, every place moves by (1024 - 800) / 2 = 112 and
// (768 - 600) / 2 = 84, so 100 becomes 212 and 184. The line fields 711 to 760 are not places and
// keep their 5.
TEST_F(CastingFile, LayoutIsCentredOnALargerTable) {
    writeCasting(3, 883, [](int n) -> QString {
        if (n == 878)
            return "800";
        if (n == 879)
            return "600";
        if (n >= 711 && n <= 760)
            return "5"; // the lines' positions
        return n == 1 ? "三枚" : "100";
    });
    tableSize = QSize(1024, 768);
    const Casting casting = readCasting(3, settings, tableSize);
    for (int i : {1, 40, 78}) {
        EXPECT_EQ(casting.position(i).centre, QPoint(212, 184));
        EXPECT_EQ(casting.position(i).labelCentre.x(), 212);
        EXPECT_EQ(casting.position(i).nameCentre.y(), 184);
    }
    for (QPoint place : {casting.meaningPanelTopLeft, casting.meaningCardCentre,
                         casting.significatorCentre, casting.keyCardCentre})
        EXPECT_EQ(place, QPoint(212, 184));
    EXPECT_EQ(casting.lines[0].from, 5);
    EXPECT_EQ(measureTable(tableSize).tableCentreX, 512);

    // With centring off, the saved 100 comes back unshifted.
    settings.autoAdjustPositions = 0;
    EXPECT_EQ(readCasting(3, settings, tableSize).position(1).centre.x(), 100);
}

// Saved width 779 on an 800 table gives dx = 10.5. Field 2 (101) becomes 111.5 and rounds to 112;
// field 3 (100) becomes 110.5 and rounds to 110, so both halves land on the even number.
TEST_F(CastingFile, HalfPixelShiftRoundsToEven) {
    writeCasting(1, 883, [](int n) -> QString {
        if (n == 878)
            return "779";
        return n == 2 ? "101" : (n == 3 ? "100" : "0");
    });
    const Casting casting = readCasting(1, settings, tableSize); // dx = 10.5
    EXPECT_EQ(casting.position(1).centre.x(), 112);
    EXPECT_EQ(casting.position(2).centre.x(), 110);
}

// A place centred beyond what a file holds stays at its edge, so that it reads back as saved.
TEST_F(CastingFile, CentringKeepsPlacesWithinWhatAFileHolds) {
    // With a saved width of 1 on a table 1024 wide, dx = 511.5 would carry x past 32767, so x is
    // held there. Both heights are 1, so y keeps its -32767.
    writeCasting(1, 883, [](int n) -> QString {
        if (n == 878 || n == 879)
            return "1";
        return n == 2 ? "32767" : (n == 80 ? "-32767" : "0");
    });
    tableSize = QSize(1024, 1);
    const Casting casting = readCasting(1, settings, tableSize);
    EXPECT_EQ(casting.position(1).centre, QPoint(32767, -32767));
}

// Width and height 0 cause no shift, so 50 stays 50, and the size reads back as 800 x 600. Fields
// 884 to 887 are ignored.
TEST_F(CastingFile, UnknownSavedSizeAndExtraFieldsChangeNothing) {
    writeCasting(1, 887, [](int n) { return n >= 878 && n <= 879 ? QString("0") : QString("50"); });
    const Casting casting = readCasting(1, settings, tableSize);
    EXPECT_EQ(casting.position(1).centre.x(), 50);
    EXPECT_EQ(casting.savedTableSize, QSize(800, 600));
    EXPECT_EQ(casting.keyCardCentre.y(), 50);
}

// A missing file is reported by its status alone. A version of 2.0 is refused with one message,
// and the casting returned is empty rather than a partial read.
TEST_F(CastingFile, MissingAndRefusedFiles) {
    EXPECT_EQ(loadCasting(9, settings, tableSize).status, CastingRead::Status::Missing);
    EXPECT_TRUE(messages.shown.isEmpty());

    folder.writeShiftJis("DATA/SP9.DAT", "[2.0][別の]");
    const CastingRead refused = loadCasting(9, settings, tableSize);
    EXPECT_EQ(refused.status, CastingRead::Status::Refused);
    EXPECT_EQ(refused.casting, Casting{}); // nothing of the refused file is taken
    EXPECT_EQ(messages.shown,
              QStringList{"キャスティング用データ [ SP9.DAT ] のバージョンが違います。"});
}

// A number for field n that its range keeps as it is.
int valueWithinItsRange(int n) {
    for (const auto& run : castingFieldTable())
        if (n >= run.firstField && n < run.firstField + run.count && run.range) {
            const int least = int(run.range->least);
            const int span = int(run.range->most) - least + 1;
            return least + (n % std::min(span, 1000));
        }
    return n - 500;
}

TEST_F(CastingFile, SavingAndLoadingReproducesEveryFieldByteForByte) {
    // Text fields carry a line break and brackets, and these must come back unchanged.
    auto isText = [](int n) {
        return n == 1 || (n >= 314 && n <= 391) || n == 789 || n == 792 || n == 876;
    };
    // With centring off, positions are written back as read. The registry name for slot 12 equals
    // field 1, because saving writes the registry name rather than the casting's own.
    settings.autoAdjustPositions = 0;
    settings.castingNames[12] = "名前12";
    QString original = bracketed(dataVersion);
    for (int n = 1; n <= 883; ++n) {
        if (n == 1)
            original += bracketed("名前12");
        else if (n == 878 || n == 879)
            original += bracketed(n == 878 ? "800" : "600");
        else if (n == 706)
            original += bracketed("010978221277"); // six cards
        else if (n == 791)
            original += bracketed(" 1 42537 038"); // six operation codes
        else if (n == 707 || n == 790)
            original += bracketed("6"); // the cards and codes the texts of their lists hold
        else
            original += bracketed(isText(n) ? QString("項目%1～\r\n[入れ子]").arg(n)
                                            : QString::number(valueWithinItsRange(n)));
    }
    folder.writeShiftJis("DATA/SP12.DAT", original);
    const Casting casting = readCasting(12, settings, tableSize);
    ASSERT_TRUE(saveCasting(12, casting, settings, tableSize));
    // The saved file must be the original text plus a closing CRLF, in the same Shift JIS bytes.
    EXPECT_EQ(folder.readBytes("DATA/SP12.DAT"), encodeShiftJis(original + "\r\n"));
}

// The casting's own name "古い名" is not what gets saved: field 1 takes the name from settings, and
// fields 878 and 879 take the current table size.
TEST_F(CastingFile, SavingWritesTheRegistryNameAndTheTableSize) {
    settings.castingNames[4] = "登録名";
    Casting casting;
    casting.name = "古い名";
    tableSize = QSize(1000, 700);
    ASSERT_TRUE(saveCasting(4, casting, settings, tableSize));
    const RecordFields saved = parseRecordText(decodeShiftJis(folder.readBytes("DATA/SP4.DAT")));
    EXPECT_EQ(saved.size(), 884);
    EXPECT_EQ(saved[1], "登録名");
    EXPECT_EQ(saved[878], "1000");
    EXPECT_EQ(saved[879], "700");
}

// An operation count of 30000 over a one-operation sequence, a deck count beyond its cards,
// places far off any screen: each is brought into what the casting can hold.
TEST_F(CastingFile, NumbersAreBroughtIntoTheirLimits) {
    // Every field not in the map is written empty. The map holds out-of-range values: x 2000000000
    // is held at 32767, 300 positions are cut to 78, a width of -4 becomes 0, and background 10 is
    // cut to 9.
    settings.autoAdjustPositions = 0;
    const std::map<int, QString> fields = {
        {2, "2000000000"}, {158, "5"},  {236, "-1"}, {704, "300"},   {706, "0102"}, {707, "78"},
        {708, "9"},        {711, "99"}, {786, "-4"}, {790, "30000"}, {791, "37"},   {796, "10"},
    };
    writeCasting(4, 883, [&](int n) {
        const auto field = fields.find(n);
        return field == fields.end() ? QString() : field->second;
    });
    const Casting casting = readCasting(4, settings, tableSize);
    EXPECT_EQ(casting.position(1).centre.x(), 32767);
    EXPECT_EQ(casting.position(1).placement, Placement::Horizontal);
    EXPECT_EQ(casting.position(1).rule, OrientationRule::AsDrawn);
    EXPECT_EQ(casting.positionCount, 78);
    EXPECT_EQ(casting.cardSet, (std::vector<int>{1, 2}));
    EXPECT_EQ(casting.meaningDisplay, (MeaningDisplay{MeaningArea::LowerBar, true}));
    EXPECT_EQ(casting.lines[0].from, 81);
    EXPECT_EQ(casting.lineWidth, 0);
    EXPECT_EQ(casting.operations, std::vector<Operation>{Operation::Pause});
    EXPECT_EQ(casting.backgroundNumber, 9);
}

// The reading, the editors and the result page take the meaning card from one position: a
// position of 0, or one beyond the casting's, is read as its last.
TEST_F(CastingFile, TheMeaningCardPositionIsReadAsTheReadingTakesIt) {
    // stored is the text of field 797, positions the text of field 704, and read the meaning card
    // position expected after loading.
    struct Case {
        const char* stored;
        int positions;
        int read;
    };
    // 0 of 5 and 9 of 5 both read as 5, the last position; 2 of 5 stays 2; 0 of 0 stays 0, since
    // there is no last position.
    for (const Case& c : {Case{"0", 5, 5}, Case{"9", 5, 5}, Case{"2", 5, 2}, Case{"0", 0, 0}}) {
        writeCasting(6, 883, [&](int n) {
            return n == 704 ? QString::number(c.positions) : n == 797 ? c.stored : QString();
        });
        EXPECT_EQ(readCasting(6, settings, tableSize).meaningCardPosition, c.read)
            << c.stored << " of " << c.positions;
    }
}

// A number too large for its field's type is brought to the field's limit as a smaller number
// beyond the limit is, never read as 0.
TEST_F(CastingFile, NumbersTooLargeForTheirTypeAreBroughtToTheirLimits) {
    // Each case writes a single field and leaves all the others empty, so only that field's limit
    // is tested.
    settings.autoAdjustPositions = 0;
    const QString huge = "99999999999";
    const struct {
        int field;
        QString text;
        std::function<int(const Casting&)> held;
        int expected;
    } cases[] = {
        {2, huge, [](const Casting& c) { return c.position(1).centre.x(); }, 32767},
        {80, "-" + huge, [](const Casting& c) { return c.position(1).centre.y(); }, -32767},
        {704, "99999", &Casting::positionCount, 78},
        {704, "100", &Casting::positionCount, 78},
        {786, "99999", &Casting::lineWidth, 100},
        // Brought to 78, which lies beyond the casting's no positions: its last, none.
        {797, "99999", &Casting::meaningCardPosition, 0},
        {796, huge, &Casting::backgroundNumber, 9},
        {878, huge, [](const Casting& c) { return c.savedTableSize.width(); }, 32767},
        {711, huge, [](const Casting& c) { return c.lines[0].from; }, tableSlotCount},
    };
    // Slot 4 is rewritten for each case, so no case sees a value left over from the one before.
    for (const auto& c : cases) {
        writeCasting(4, 883, [&](int n) { return n == c.field ? c.text : QString(); });
        EXPECT_EQ(c.held(readCasting(4, settings, tableSize)), c.expected)
            << c.field << " " << c.text.toStdString();
    }
}

// A locked slot makes saveCasting return false. The file keeps its bytes, and exactly one message
// explains why.
TEST_F(CastingFile, ChangeForbiddenSlotIsNotWritten) {
    settings.castingLocked[5] = 1;
    folder.writeBytes("DATA/SP5.DAT", "[1.3][keep]");
    EXPECT_FALSE(saveCasting(5, Casting{}, settings, tableSize));
    EXPECT_EQ(folder.readBytes("DATA/SP5.DAT"), "[1.3][keep]");
    EXPECT_EQ(messages.shown, QStringList{"このキャスティングは変更禁止になっています。"});
}

// Each stored meaning display mode is one area and meaning kind, and goes back to its mode.
TEST(CastingConversion, MeaningDisplayModes) {
    // Each array index is a stored mode, 0 to 6. BothBars appears only with false.
    const MeaningDisplay displays[] = {
        {MeaningArea::Panel, false},    {MeaningArea::BothBars, false},
        {MeaningArea::UpperBar, false}, {MeaningArea::LowerBar, false},
        {MeaningArea::Panel, true},     {MeaningArea::UpperBar, true},
        {MeaningArea::LowerBar, true},
    };
    // Each mode is checked both ways: record to casting gives the expected display, and casting to
    // record gives the mode back.
    for (int mode = 0; mode <= 6; ++mode) {
        CastingDefinition record;
        record.meaningDisplayMode = static_cast<std::int16_t>(mode);
        const Casting casting = castingOf(record);
        EXPECT_EQ(casting.meaningDisplay, displays[mode]) << mode;
        EXPECT_EQ(recordOf(casting).meaningDisplayMode, mode);
    }
}

// A copy is byte-identical to its source. A source one byte over largestDataFileSize is refused
// with error code 27, and SP40 keeps the earlier copy.
TEST_F(CastingFile, ACopyTakesTheSourceWholeAndRefusesOneTooLargeToRead) {
    writeCasting(3, 883, [](int n) { return QString::number(n); });
    ASSERT_TRUE(copyCastingFile(3, 40));
    const QByteArray copied = folder.readBytes("DATA/SP40.DAT");
    EXPECT_EQ(copied, folder.readBytes("DATA/SP3.DAT"));

    folder.writeBytes("DATA/SP4.DAT", QByteArray(largestDataFileSize + 1, ' '));
    EXPECT_FALSE(copyCastingFile(4, 40));
    EXPECT_EQ(folder.readBytes("DATA/SP40.DAT"), copied);
    EXPECT_EQ(messages.shown,
              QStringList{"ファイル読込みエラー\r\n" + folder.path("DATA/SP4.DAT") +
                          "\r\nERROR CODE = 27（データファイルとしては大きすぎます）"});
}

// A name of 24 characters is taken. At 25 characters the label shows 名称不明 and the registry name
// stays empty. A wrong version returns false, the label reads "Erorr" and the old registry name
// survives. A missing file returns false with an empty label. Labels are indexed by slot - 50.
TEST_F(CastingFile, RegistryNameScan) {
    RegistryNames registry;
    registry.registryNames[53] = "old";
    const struct {
        int slot;
        QString file;
        QString label;
        bool result;
    } cases[] = {
        {51, "[1.3][" + QString(24, u'名') + "][1]", QString(24, u'名'), true},
        {52, "[1.3][" + QString(25, u'名') + "][1]", "名称不明", true},
        {53, "[2.0][x]", "Erorr", false},
        {54, "", "", false},
    };
    for (const auto& c : cases) {
        if (!c.file.isEmpty())
            folder.writeShiftJis(QString("DATA/SP%1.DAT").arg(c.slot), c.file);
        EXPECT_EQ(readCastingName(c.slot, 1, registry), c.result) << c.slot;
        EXPECT_EQ(registry.labelTexts[c.slot - 50], c.label) << c.slot;
    }
    EXPECT_EQ(registry.registryNames[51], QString(24, u'名'));
    EXPECT_EQ(registry.registryNames[52], "");
    EXPECT_EQ(registry.registryNames[53], "old");
    // A slot of another page is read but not shown.
    folder.writeShiftJis("DATA/SP1.DAT", "[1.3][一]");
    EXPECT_TRUE(readCastingName(1, 1, registry));
    EXPECT_EQ(registry.registryNames[1], "一");
}

} // namespace
} // namespace vellorin
