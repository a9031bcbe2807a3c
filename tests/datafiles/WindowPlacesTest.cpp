/*
 * Checks how window places are read from text and stored in DATA/WINPOS.DAT. A place is a name
 * with an x, y position and a width and height. parseWindowPlaces turns text into a name-keyed map
 * and drops any line it cannot read. saveWindowPlaces writes that map as Shift JIS lines, and
 * loadWindowPlaces reads it back from the scratch program folder. A missing or unreadable file
 * gives an empty map rather than an error.
 */
#include "datafiles/WindowPlaces.h"

#include "platform/ShiftJis.h"
#include "support/ScratchProgramFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;

// Each line is parsed as the whole text. A place is kept only when a non-empty name is followed by
// '=' and exactly four numbers. Spaces around the parts and a trailing carriage return are
// allowed, and a negative position such as -1500 is accepted. A zero width, a negative height, a
// non-digit, or an out-of-range value such as 999999999 drops the line.
TEST(WindowPlacesText, ReadsEachLineThatIsAPlaceAndLeavesOutTheRest) {
    const struct {
        const char* line;
        std::optional<WindowPlace> place;
    } cases[] = {
        {"結果一覧表示=120,80,710,472", WindowPlace{{120, 80}, {710, 472}}},
        {"結果一覧表示 = -1500 , 40 , 710 , 82\r", WindowPlace{{-1500, 40}, {710, 82}}},
        {"結果一覧表示=120,80,710", std::nullopt},
        {"結果一覧表示=120,80,710,472,9", std::nullopt},
        {"結果一覧表示=120,80,0,472", std::nullopt},
        {"結果一覧表示=120,80,710,-5", std::nullopt},
        {"結果一覧表示=12x,80,710,472", std::nullopt},
        {"結果一覧表示=999999999,80,710,472", std::nullopt},
        {"=120,80,710,472", std::nullopt},
        {"結果一覧表示120,80,710,472", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const WindowPlaces places = parseWindowPlaces(QString::fromUtf8(c.line));
        if (c.place) {
            ASSERT_EQ(places.size(), 1u);
            EXPECT_EQ(places.at(QStringLiteral("結果一覧表示")), *c.place);
        } else {
            EXPECT_TRUE(places.empty());
        }
    }
}

// The text splits on CRLF. The line of control bytes is skipped without losing its neighbours, and
// the second 基本設定 line replaces the first, so two names remain.
TEST(WindowPlacesText, ADamagedLineLeavesTheOthersAndTheLastLineOfANameCounts) {
    const WindowPlaces places = parseWindowPlaces(QStringLiteral(
        "基本設定=1,2,3,4\r\n\x01\x02garbage\r\n操作設定=5,6,7,8\r\n基本設定=9,9,9,9"));
    const WindowPlaces expected{{QStringLiteral("基本設定"), {{9, 9}, {9, 9}}},
                                {QStringLiteral("操作設定"), {{5, 6}, {7, 8}}}};
    EXPECT_EQ(places, expected);
}

// The lines come out in the map's name order, not the order of the initializer, so カード設定 comes
// before the half-width ｷｬｽﾃｨﾝｸﾞ一覧選択. Each line ends in CRLF, and the half-width name is compared
// in its Shift JIS bytes.
TEST(WindowPlacesFile, WritesShiftJisLinesAndReadsThemBack) {
    ScratchProgramFolder folder;
    const WindowPlaces places{{QStringLiteral("ｷｬｽﾃｨﾝｸﾞ一覧選択"), {{-20, 0}, {773, 329}}},
                              {QStringLiteral("カード設定"), {{300, 40}, {710, 499}}}};
    ASSERT_TRUE(saveWindowPlaces(places));
    EXPECT_EQ(folder.readBytes("DATA/WINPOS.DAT"),
              encodeShiftJis(QStringLiteral("カード設定=300,40,710,499\r\n"
                                            "ｷｬｽﾃｨﾝｸﾞ一覧選択=-20,0,773,329\r\n")));
    EXPECT_EQ(loadWindowPlaces(), places);
}

// Both a missing file and a directory standing at the file's path must load as an empty map.
TEST(WindowPlacesFile, MissingOrUnreadableFileHoldsNoPlaces) {
    ScratchProgramFolder folder;
    EXPECT_TRUE(loadWindowPlaces().empty());
    // A folder where the file should be cannot be read as one.
    QDir().mkpath(folder.path("DATA/WINPOS.DAT"));
    EXPECT_TRUE(loadWindowPlaces().empty());
}

} // namespace
} // namespace vellorin
