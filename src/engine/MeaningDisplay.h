#pragma once

#include <QString>

namespace vellorin {

class CastingRun;

// The names and meanings of a card. Only rune meanings exist; a tarot card has empty texts.
struct CardTexts {
    QString name;
    QString upright;
    QString reversed;
    QString common;
};
CardTexts cardTextsOf(CastingRun& run, int card);
// The meaning a card is read in: its common meaning, or that of its orientation.
const QString& meaningRead(const CardTexts& texts, bool common, bool reversed);

// A meaning as the bars show it, on one line: line feeds dropped, carriage returns blanks.
QString oneLine(QString text);

// The area of the casting's meaning display, its texts cleared.
void showMeaningArea(CastingRun& run);

// The meaning of the card at position 1..81 in the casting's meaning area: the meaning of
// the orientation it is read in (both bars show both) or its common meaning.
void showMeaning(CastingRun& run, int position);

// The same for the card read the other way round; nothing of the position changes.
void showOppositeMeaning(CastingRun& run, int position);

// The name of the card at a position, from the meanings of the casting's deck kind.
QString cardNameAt(CastingRun& run, int position);

} // namespace vellorin
