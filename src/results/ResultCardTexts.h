#pragma once

#include <QString>

#include <optional>

namespace vellorin {

struct MeaningTables;
struct ResultCard;

// A card's name and meanings in the tables of the result's deck kind; empty where the
// tables hold none.
struct ResultCardTexts {
    QString name;
    QString upright;
    QString reversed;
    QString common;
};

ResultCardTexts cardTextsOf(const MeaningTables& meanings, int deckKind, int card);

// How a card of a result reads: upright, reversed, or with the common meaning. None when
// its orientation rule is one the program does not know.
enum class CardReading { Upright, Reversed, Common };
std::optional<CardReading> readingOf(const ResultCard& card, bool showCommonMeaning);

} // namespace vellorin
