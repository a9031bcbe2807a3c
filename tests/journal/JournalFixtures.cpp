#include "JournalFixtures.h"

#include <QSqlQuery>

namespace vellorin::testing {

JournalReading runeReading(const std::vector<Drawn>& drawn, const QDateTime& at,
                           const QString& casting) {
    JournalReading reading;
    reading.recordedAt = at;
    // Every built reading uses casting slot 2, which the export test expects to see.
    reading.castingSlot = 2;
    for (int rune = 1; rune <= 25; ++rune)
        reading.deck.push_back(rune);
    ResultEntry& result = reading.result;
    // An invalid time gives an empty date text.
    result.dateText = at.isValid() ? at.toString(QStringLiteral("dd,MMM,yyyy / hh:mm")) : "";
    result.castingName = casting;
    result.deckKind = 1;
    result.cardsUsed = 25;
    result.positionCount = static_cast<int>(drawn.size());
    const QString labels[] = {QStringLiteral("過去"), QStringLiteral("現在"),
                              QStringLiteral("未来")};
    // Positions are numbered from 1. The first three take the fixed labels and later ones "位置n",
    // so position 4 is "位置4".
    for (int position = 1; position <= result.positionCount; ++position) {
        const Drawn& card = drawn[position - 1];
        result.labels[position] =
            position <= 3 ? labels[position - 1] : QStringLiteral("位置%1").arg(position);
        result.cards[position] = {card.rune, card.reversed, 0, 0};
        reading.shown[position] = {
            QStringLiteral("名%1").arg(card.rune),
            card.reversed ? ShownMeaning::Reversed : ShownMeaning::Upright,
            (card.reversed ? QStringLiteral("逆%1") : QStringLiteral("正%1")).arg(card.rune)};
    }
    // Counted only after every card is placed, so the counts match the drawn orientations.
    result.recordedCounts = countOrientations(result);
    return reading;
}

QDateTime minutesInto2026(int minutes) {
    // For example, minutesInto2026(60) is 2026-03-01 01:00 UTC.
    return QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC).addSecs(60 * minutes);
}

int JournalTest::readingCount(const Journal& journal) {
    return valueOf(journal, QStringLiteral("SELECT count(*) FROM readings")).toInt();
}

QVariant JournalTest::valueOf(const Journal& journal, const QString& statement) {
    QSqlQuery query(journal.database());
    // A failed statement or an empty result gives a null QVariant, so readingCount then yields 0.
    if (!query.exec(statement) || !query.next())
        return {};
    return query.value(0);
}

} // namespace vellorin::testing
