/*
 * Builds the plain result text that the list window shows, copies and prints, as lines joined with
 * newLine. resultText writes a header with the counts. It then writes a block framed by a
 * separator for each enabled position and for each special card the entry has. addBlock writes a
 * block's heading and card name, and addReading adds the orientation heading and meaning that
 * readingOf selects.
 */
#include "results/ResultText.h"

#include "datafiles/CastingDefinition.h"
#include "datafiles/RecordText.h"
#include "datafiles/ResultEntry.h"
#include "results/ResultCardTexts.h"

#include <QStringList>

namespace vellorin {

namespace {

// A line of 45 dashes opens every block and closes the whole text.
const QString separator(45, u'-');
const QString uprightHeading = QStringLiteral("<  正位置  >");
const QString reversedHeading = QStringLiteral("<  逆位置  >");

// The heading and meaning of a card; with `gap` an empty line stands between the name and
// them.
void addReading(QStringList& lines, const ResultEntry& entry, const ResultCard& card,
                const ResultCardTexts& texts, bool gap) {
    const std::optional<CardReading> reading = readingOf(card, entry.showCommonMeaning);
    // Without a reading the block ends at the card's name.
    if (!reading)
        return;
    if (gap)
        lines << QString();
    switch (*reading) {
    case CardReading::Upright:
        // An empty line separates the orientation heading from the meaning; the common meaning has
        // neither heading nor gap.
        lines << uprightHeading << QString() << texts.upright;
        break;
    case CardReading::Reversed:
        lines << reversedHeading << QString() << texts.reversed;
        break;
    case CardReading::Common:
        lines << texts.common;
        break;
    }
}

void addBlock(QStringList& lines, const ResultEntry& entry, const MeaningTables& meanings,
              const QString& heading, int slot, bool gapAfterName) {
    const ResultCard& card = entry.cards[slot];
    const ResultCardTexts texts = cardTextsOf(meanings, entry.deckKind, card.card);
    lines << QString() << separator << QString();
    lines << QStringLiteral("[  %1  ]").arg(heading) << QString();
    lines << texts.name;
    addReading(lines, entry, card, texts, gapAfterName);
}

} // namespace

QString resultText(const ResultEntry& entry, const MeaningTables& meanings) {
    QStringList lines{QString(),         QString(),      QStringLiteral("Vellorin"),
                      QString(),         entry.dateText, QString(),
                      entry.castingName, QString(),      QString()};
    // As on the page, totals are shown only for deck kinds 0 and 1.
    if (entry.deckKind == 0 || entry.deckKind == 1)
        lines << QStringLiteral("使用カード枚数  %1 / %2")
                     .arg(entry.cardsUsed)
                     .arg(entry.deckKind == 0 ? 78 : 25);
    lines << QStringLiteral("キャスティングカード枚数  %1").arg(entry.positionCount) << QString();
    if (!entry.showCommonMeaning) {
        const OrientationCounts counts = countOrientations(entry);
        lines << QStringLiteral("正位置カード　%1枚").arg(counts.upright)
              << QStringLiteral("逆位置カード　%1枚").arg(counts.reversed);
    }
    // A disabled position is left out completely, separator included.
    for (int position = 1; position <= entry.positionCount; ++position)
        if (!entry.disabled[position])
            addBlock(lines, entry, meanings, entry.labels[position], position, true);
    const struct {
        bool has;
        const char* heading;
        int slot;
    } specials[] = {{entry.hasMeaningCard, "意味札", meaningCardSlot},
                    {entry.hasSignificator, "象徴札", significatorSlot},
                    {entry.hasKeyCard, "鍵札", keyCardSlot}};
    for (const auto& special : specials)
        if (special.has)
            addBlock(lines, entry, meanings, QString::fromUtf8(special.heading), special.slot,
                     false);
    lines << QString() << QString() << separator;
    // The closing newLine also ends the last separator, so printedLines still returns it as a
    // line.
    return lines.join(newLine) + newLine;
}

} // namespace vellorin
