/*
 * Builds the 結果.HTM result page as a list of lines joined with newLine. resultPage writes a fixed
 * header and the counts. When a table picture is given, it adds the picture with an image map
 * whose areas come from mapAreas. It then writes a block for each enabled position and for each
 * special card the entry has, and addCardBlock fills each block. Every text taken from the entry
 * or the meaning tables passes through pageText before it enters the markup. Anchors link the page
 * together: map areas point to position numbers and to SCARD, KCARD and LCARD, and every card
 * picture points back to PICT.
 */
#include "results/ResultPage.h"

#include "datafiles/CastingDefinition.h"
#include "datafiles/RecordText.h"
#include "datafiles/ResultEntry.h"
#include "datafiles/TableMeasures.h"
#include "platform/ProgramFolder.h"
#include "results/ResultCardTexts.h"

#include <QStringList>

namespace vellorin {

namespace {

// A line of 56 dashes inside "<!" and ">" marks block boundaries in the page source. It is written
// before each position, disabled or not, after the last position and twice in the footer.
const QString separatorComment = QStringLiteral("<!") + QString(56, u'-') + u'>';

// The picture of a card on the page: kind P, N, L or R, always the .BMP file; the page
// lies in the program folder, and the pictures it lacks are shown from the shipped one.
QString pictureLine(const PageLook& look, int deckKind, QChar kind, int card) {
    // Two digits with a leading zero, so card 7 gives "07".
    const QString number = QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0'));
    // Deck kind 1 takes its pictures from the RUNE folders by kind letter, and every other kind
    // uses the folder that look assigns to the letter. For example, deck 1, kind P, card 3 gives
    // RUNE/RUNE_P/RUNE_P03.BMP.
    const QString file = deckKind == 1
                             ? QStringLiteral("RUNE/RUNE_%1/RUNE_%1%2").arg(kind).arg(number)
                             : QStringLiteral("PICT/%1/CARD_%2%3")
                                   .arg(look.pictureSets.forLetter(kind), QString(kind), number);
    // Each picture links back to the PICT anchor at the table picture.
    return QStringLiteral("<A HREF=\"#PICT\"><IMG SRC=\"%1\" BORDER=0> <BR></A><BR>")
        .arg(linkFromProgramFolder(file + QStringLiteral(".BMP")));
}

QString headingLine(bool reversed) {
    return reversed ? QStringLiteral("<FONT COLOR=RED>&lt;  逆位置  &gt;</FONT><BR>")
                    : QStringLiteral("<FONT COLOR=BLUE>&lt;  正位置  &gt;</FONT><BR>");
}

// What a card's block shows below its name: its heading (none with the common meaning),
// the kind of its picture and its meaning.
struct BlockReading {
    // Empty for the common meaning, which shows no orientation heading.
    std::optional<bool> headingReversed;
    bool reversedPicture = false;
    QString meaning;
};

// With the common meaning a card drawn reversed where its rule reads it as drawn shows its
// reversed picture; positions and special cards alike.
std::optional<BlockReading> blockReading(const ResultEntry& entry, const ResultCard& card,
                                         const ResultCardTexts& texts) {
    // With no reading, or with a horizontal value other than 0 or 1, there is no reading block,
    // and the card's block ends after its name.
    const std::optional<CardReading> reading = readingOf(card, entry.showCommonMeaning);
    if (!reading || card.horizontal < 0 || card.horizontal > 1)
        return std::nullopt;
    switch (*reading) {
    case CardReading::Upright:
        return BlockReading{false, false, texts.upright};
    case CardReading::Reversed:
        return BlockReading{true, true, texts.reversed};
    case CardReading::Common:
        return BlockReading{std::nullopt, card.orientationRule == 0 && card.reversed, texts.common};
    }
    // Reached only when the reading holds a value outside the three listed cases.
    return std::nullopt;
}

void addCardBlock(QStringList& lines, const ResultEntry& entry, const MeaningTables& meanings,
                  const PageLook& look, const QString& heading, int slot, bool special) {
    const ResultCard& card = entry.cards[slot];
    const ResultCardTexts texts = cardTextsOf(meanings, entry.deckKind, card.card);
    lines << QStringLiteral("<FONT COLOR=GREEN><B>[  %1  ]</B></FONT><BR>").arg(pageText(heading))
          << QString();
    lines << pageText(texts.name) + QStringLiteral("<BR>");
    const std::optional<BlockReading> reading = blockReading(entry, card, texts);
    // Without a reading the block shows only the heading and the card name, with no orientation,
    // picture or meaning.
    if (!reading)
        return;
    if (reading->headingReversed)
        lines << headingLine(*reading->headingReversed) << QString();
    // Horizontal cards use L and R and vertical ones P and N, with the second letter of each pair
    // for the reversed picture. A horizontal card shown reversed therefore gives R.
    const QChar kind = card.horizontal == 1 ? (reading->reversedPicture ? u'R' : u'L')
                                            : (reading->reversedPicture ? u'N' : u'P');
    lines << pictureLine(look, entry.deckKind, kind, card.card) << QString();
    // Special cards show their meaning in the body colour, while position meanings are wrapped in
    // purple.
    if (special)
        lines << pageText(reading->meaning);
    else
        lines << QStringLiteral("<FONT COLOR=PURPLE>") << pageText(reading->meaning)
              << QStringLiteral("</FONT>");
}

// The image map expects left, top, right and bottom. The right edge here is left plus width, so a
// card at x 10 with width 50 gives 60, one past QRect::right().
QString areaLine(const MapArea& area) {
    const QRect& p = area.place;
    // The ALT text holds the label, two line breaks and the card name; the quote is closed only
    // after the name.
    return QStringLiteral("<AREA SHAPE=\"rect\" COORDS=\"%1,%2,%3,%4\" HREF=\"#%5\"  ALT=\"%6")
               .arg(p.left())
               .arg(p.top())
               .arg(p.left() + p.width())
               .arg(p.top() + p.height())
               .arg(area.target, pageText(area.label)) +
           newLine + newLine + pageText(area.cardName) + QStringLiteral("\"> ");
}

// One special card: whether the entry has it, its page anchor, its heading word and the slot of
// its card.
struct SpecialBlock {
    bool has;
    const char* anchor;
    const char* word;
    int slot;
};

// The order is meaning card, significator, key card. mapAreas and resultPage both rely on it, and
// mapAreas indexes its special rectangles in the same order.
std::vector<SpecialBlock> specialBlocks(const ResultEntry& entry) {
    return {{entry.hasMeaningCard, "SCARD", "意味札", meaningCardSlot},
            {entry.hasSignificator, "KCARD", "象徴札", significatorSlot},
            {entry.hasKeyCard, "LCARD", "鍵札", keyCardSlot}};
}

} // namespace

// Works one character at a time, so the "&" that starts an added entity is never escaped again. A
// lone LF is kept as it is, and a CR gets "<BR>" in front of it, so "a\r\nb" becomes "a<BR>\r\nb".
QString pageText(const QString& text) {
    QString converted;
    converted.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\r':
            converted += QStringLiteral("<BR>\r");
            break;
        case u'<':
            converted += QStringLiteral("&LT;");
            break;
        case u'>':
            converted += QStringLiteral("&GT;");
            break;
        case u'"':
            converted += QStringLiteral("&QUOT;");
            break;
        case u'&':
            converted += QStringLiteral("&AMP;");
            break;
        default:
            converted += c;
        }
    }
    return converted;
}

std::vector<MapArea> mapAreas(const ResultEntry& entry, const MeaningTables& meanings,
                              const TablePlaces& places) {
    const auto inPicture = [](const QRect& card) { return card.translated(0, -barHeight); };
    const auto nameOf = [&](int slot) {
        return cardTextsOf(meanings, entry.deckKind, entry.cards[slot].card).name;
    };
    std::vector<MapArea> areas;
    // Counts down from the last position the places hold, capped at castingPositionCount.
    // tablePicture raises the last position on top, and a browser uses the first area that
    // contains a point, so overlapping cards resolve to the card on top. Disabled positions get no
    // area.
    for (int position = std::min<int>(places.positions.size(), castingPositionCount); position >= 1;
         --position) {
        if (entry.disabled[position])
            continue;
        // There may be fewer labels than positions; a missing label leaves that area's ALT label
        // empty.
        const QString label =
            position <= int(places.labels.size()) ? places.labels[position - 1] : QString();
        areas.push_back({inPicture(places.positions[position - 1]), QString::number(position),
                         label, nameOf(position)});
    }
    const QRect specialPlaces[] = {places.meaningCard, places.significator, places.keyCard};
    // `i` advances for every special card, whether the entry has it or not, so it stays in step
    // with specialPlaces.
    int i = 0;
    for (const SpecialBlock& special : specialBlocks(entry)) {
        if (special.has)
            areas.push_back({inPicture(specialPlaces[i]), QString::fromUtf8(special.anchor),
                             QString::fromUtf8(special.word), nameOf(special.slot)});
        ++i;
    }
    return areas;
}

QString resultPage(const ResultEntry& entry, const MeaningTables& meanings, const PageLook& look,
                   const std::optional<std::vector<MapArea>>& tablePicture) {
    QStringList lines{
        QStringLiteral("<!--"),
        QStringLiteral("このファイルはヴェロリンの結果表示専用です。"),
        QStringLiteral("HPなどに流用する場合にはフォント指定や画像ファイルの指定などをHPに合わせて"
                       "変更してください。"),
        QStringLiteral(
            "結果.BMPと各カード画像をJPGまたはJIFに変換して、このファイルの画像指定部分を"
            "それらに合わせて下さい。"),
        QStringLiteral("-->"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\"><HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>ヴェロリン　カード　フリー</TITLE>"),
        QStringLiteral(
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html;charset=Shift_JIS\"></HEAD>"),
        QStringLiteral("<BODY BGCOLOR=TAN TEXT=INDIGO><BASEFONT SIZE=3><FONT FACE=\"%1\"><CENTER>")
            .arg(pageText(look.fontName)),
        QString(),
        QString(),
        QStringLiteral("<FONT COLOR=BLUE SIZE=5><B>Vellorin</B></FONT><BR>"),
        pageText(entry.dateText) + QStringLiteral("<BR>"),
        QString(),
        QStringLiteral("<FONT COLOR=BLUE><B>%1</B></FONT><BR>").arg(pageText(entry.castingName)),
        QString(),
        QStringLiteral("<BR>"),
    };
    // Card totals are known only for deck kinds 0 (78 cards) and 1 (25 cards); other kinds leave
    // this line out.
    if (entry.deckKind == 0 || entry.deckKind == 1)
        lines << QStringLiteral("使用カード枚数  %1 / %2<BR>")
                     .arg(entry.cardsUsed)
                     .arg(entry.deckKind == 0 ? 78 : 25);
    lines << QStringLiteral("キャスティングカード枚数  %1<BR>").arg(entry.positionCount)
          << QString();
    // With the common meaning, orientation is not read, so the upright and reversed counts are
    // left out.
    if (!entry.showCommonMeaning) {
        const OrientationCounts counts = countOrientations(entry);
        lines << QStringLiteral("<FONT COLOR=BLUE>正位置カード %1枚</FONT><BR>").arg(counts.upright)
              << QString()
              << QStringLiteral("<FONT COLOR=RED>逆位置カード %1枚</FONT><BR>").arg(counts.reversed)
              << QString();
    }
    // The PICT anchor is written even without a table picture, because every card picture links
    // back to it.
    lines << QStringLiteral("<A NAME =\"PICT\">");
    if (tablePicture) {
        lines << QStringLiteral("<IMG SRC=\"結果.BMP\" BORDER=0 USEMAP=\"#COMP\"><BR>") << QString()
              << QStringLiteral("<MAP NAME=\"COMP\">");
        for (const MapArea& area : *tablePicture)
            lines << areaLine(area);
        lines << QStringLiteral("</MAP>");
    }
    for (int position = 1; position <= entry.positionCount; ++position) {
        // The separator is written first, so a disabled position leaves only its separator in the
        // page.
        lines << separatorComment;
        if (entry.disabled[position])
            continue;
        lines << QStringLiteral("<BR>") << QStringLiteral("<HR>") << QString()
              << QStringLiteral("<A NAME =%1>").arg(position);
        addCardBlock(lines, entry, meanings, look, entry.labels[position], position, false);
    }
    lines << separatorComment;
    for (const SpecialBlock& special : specialBlocks(entry)) {
        if (!special.has)
            continue;
        lines << QString() << QStringLiteral("<HR>") << QString()
              << QStringLiteral("<A NAME =%1>").arg(QString::fromUtf8(special.anchor));
        addCardBlock(lines, entry, meanings, look, QString::fromUtf8(special.word), special.slot,
                     true);
    }
    lines << QString() << QString() << QStringLiteral("<HR>") << QString() << separatorComment
          << QStringLiteral("</CENTER>") << QStringLiteral("</FONT>") << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>") << separatorComment;
    // Every line ends with its line break; the writer's own one then leaves an empty line at
    // the end, as in every file the program writes.
    return lines.join(newLine) + newLine;
}

} // namespace vellorin
