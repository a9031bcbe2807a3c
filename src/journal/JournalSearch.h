#pragma once

#include "journal/JournalFilter.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace vellorin {

class Journal;

// What the journal's list shows: the readings of a filter that hold every word searched
// and the rune looked for, newest first, a page at a time.
struct JournalQuery {
    JournalFilter filter;
    // Words separated by spaces, each found anywhere in a reading's question, notes,
    // outcome or casting name, or in a label, card name or meaning its result shows.
    QString words;
    int rune = 0;                 // 1..25 in a rune reading; 0: any
    std::optional<bool> reversed; // with a rune: read reversed (true) or upright (false)
    int limit = 100;
    int offset = 0;
};

// A card the result shows, as the list pictures it.
struct ListedCard {
    int slot = 0; // 1..78 the positions, 79..81 the meaning card, significator and key card
    int card = 0;
    bool reversed = false; // read reversed
    bool operator==(const ListedCard&) const = default;
};

// A line of the journal's list.
struct JournalRow {
    qint64 id = 0;
    QDateTime recordedAt; // invalid for a result brought in from the history files
    QString dateText;
    int castingSlot = 0;
    QString castingName;
    int deckKind = 0;
    QString question;
    bool hasNotes = false;
    bool hasOutcome = false;
    std::vector<ListedCard> cards;
};

// The page of readings the query asks for, newest first, and how many it finds on all
// pages.
struct JournalPage {
    std::vector<JournalRow> rows;
    int total = 0;
};

// Empty when the journal is closed or failed (said once a run).
JournalPage findReadings(const Journal& journal, const JournalQuery& query);

} // namespace vellorin
