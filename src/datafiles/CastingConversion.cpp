/*
 * Converts between a casting file's record and the Casting the rest of the program works on, field
 * by field. castingOf reads a record into a Casting: it clamps counts and rules, decodes the deck
 * string and the operation sequence two characters at a time, and settles the meaning card's
 * position. recordOf writes a Casting back in the same encodings. The meaning display's stored
 * mode and the operation sequence text each have a pair of functions, one for each direction,
 * which the two converters call.
 */
#include "datafiles/CastingConversion.h"

#include "datafiles/CastingRules.h"
#include "datafiles/RecordNumbers.h"

#include <algorithm>

namespace vellorin {

namespace {

QPoint pointOf(std::int32_t x, std::int32_t y) {
    return {x, y};
}

// The value starts at 0, and that is what is returned if readNumber does not set it.
int twoCharacterNumber(const QString& text) {
    std::int16_t value = 0;
    readNumber(text, value);
    return value;
}

// Zero-pads to a width of two, so 7 becomes "07" and takes the two characters castingOf reads back
// for each card.
QString twoDigitCard(int card) {
    return QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0'));
}

// Stored flags are 1 for on and 0 for off; castingOf reads only 1 as on.
std::int16_t flag(bool on) {
    return on ? 1 : 0;
}

} // namespace

// Modes 1..3 show the meaning of the orientation the card is read in, and modes 4..6 show the
// common meaning. For example, mode 5 is the upper bar with common meanings. BothBars has no
// common variant.
MeaningDisplay meaningDisplayOf(int mode) {
    switch (mode) {
    case 1:
        return {MeaningArea::BothBars, false};
    case 2:
        return {MeaningArea::UpperBar, false};
    case 3:
        return {MeaningArea::LowerBar, false};
    case 4:
        return {MeaningArea::Panel, true};
    case 5:
        return {MeaningArea::UpperBar, true};
    case 6:
        return {MeaningArea::LowerBar, true};
    default:
        return {MeaningArea::Panel, false};
    }
}

// The inverse of meaningDisplayOf. BothBars gives 1 whatever common holds, so {BothBars, true} is
// written as 1 and reads back as {BothBars, false}.
int meaningDisplayMode(MeaningDisplay display) {
    switch (display.area) {
    case MeaningArea::Panel:
        return display.common ? 4 : 0;
    case MeaningArea::BothBars:
        return 1;
    case MeaningArea::UpperBar:
        return display.common ? 5 : 2;
    case MeaningArea::LowerBar:
        return display.common ? 6 : 3;
    }
    // Reached only for an area outside the four enumerators; such a value is written as mode 0.
    return 0;
}

// Record position arrays are indexed 1..78 with slot 0 unused, matching position(i), which maps i
// to positions[i - 1].
Casting castingOf(const CastingDefinition& r) {
    Casting c;
    c.name = r.castingName;
    for (int i = 1; i <= castingPositionCount; ++i) {
        CastingPosition& p = c.position(i);
        p.centre = pointOf(r.positionX[i], r.positionY[i]);
        // Any stored value but 1 reads as vertical.
        p.placement = r.positionHorizontal[i] == 1 ? Placement::Horizontal : Placement::Vertical;
        // Out-of-range rules are clamped rather than rejected, so -1 becomes AsDrawn and 5 becomes
        // Reversed.
        p.rule = static_cast<OrientationRule>(std::clamp<int>(r.positionOrientationRule[i], 0, 2));
        p.label = r.positionLabel[i];
        p.labelCentre = pointOf(r.labelX[i], r.labelY[i]);
        p.nameCentre = pointOf(r.nameX[i], r.nameY[i]);
        p.disabled = r.positionDisabled[i] == 1;
    }
    // A negative count reads as 0 and one above 78 reads as 78, so position(n) for n up to
    // positionCount stays inside the array.
    c.positionCount = std::clamp<int>(r.castingCardCount, 0, castingPositionCount);
    c.labelCount = std::clamp<int>(r.castingLabelCount, 0, castingPositionCount);
    // The deck takes the smaller of deckCount (a negative count read as 0) and the number of whole
    // pairs in deckString. For example, deckCount 10 with a 15-character string gives 7 cards, and
    // the odd last character is ignored.
    const qsizetype cards =
        std::min<qsizetype>(std::max<int>(r.deckCount, 0), r.deckString.size() / 2);
    for (qsizetype i = 0; i < cards; ++i)
        c.cardSet.push_back(twoCharacterNumber(r.deckString.mid(2 * i, 2)));
    // Only 1 is a rune deck; any other kind reads as tarot.
    c.deckKind = r.castingDeckKind == 1 ? DeckKind::Rune : DeckKind::Tarot;
    c.meaningDisplay = meaningDisplayOf(r.meaningDisplayMode);
    c.meaningPanelTopLeft = pointOf(r.meaningPanelX, r.meaningPanelY);
    for (int k = 0; k < castingLineCount; ++k)
        c.lines[k] = {r.lineFrom[k], r.lineTo[k], r.lineEnabled[k] == 1};
    c.lineWidth = r.lineWidth;
    c.meaningCardCentre = pointOf(r.meaningCardX, r.meaningCardY);
    c.significatorCentre = pointOf(r.significatorX, r.significatorY);
    c.keyCardCentre = pointOf(r.keyCardX, r.keyCardY);
    // This runs after positionCount is clamped, because a choice of 0 or beyond the count means
    // the last position. For example, a choice of 0 with 12 positions gives 12.
    c.meaningCardPosition = meaningCardPositionOf(r.meaningCardPosition, c.positionCount);
    c.message = r.castingMessage;
    c.operations = operationsOfSequenceText(r.operationSequence, r.operationCount);
    c.description1 = r.descriptionText1;
    c.description2 = r.descriptionText2;
    c.messageShownAtChoice = r.showCastingMessage == 1;
    c.cardsShownAtChoice = r.showCastingCards == 1;
    c.backgroundShownAtChoice = r.showCastingBackground == 1;
    c.backgroundNumber = r.castingBackgroundNumber;
    c.savedTableSize = QSize(r.savedTableWidth, r.savedTableHeight);
    return c;
}

// Writes every field in the form castingOf reads it. Slot 0 of each position array keeps its
// default.
CastingDefinition recordOf(const Casting& c) {
    CastingDefinition r;
    r.castingName = c.name;
    for (int i = 1; i <= castingPositionCount; ++i) {
        const CastingPosition& p = c.position(i);
        r.positionX[i] = p.centre.x();
        r.positionY[i] = p.centre.y();
        r.positionHorizontal[i] = flag(p.placement == Placement::Horizontal);
        r.positionOrientationRule[i] = static_cast<std::int16_t>(p.rule);
        r.positionLabel[i] = p.label;
        r.labelX[i] = p.labelCentre.x();
        r.labelY[i] = p.labelCentre.y();
        r.nameX[i] = p.nameCentre.x();
        r.nameY[i] = p.nameCentre.y();
        r.positionDisabled[i] = flag(p.disabled);
    }
    r.castingCardCount = static_cast<std::int16_t>(c.positionCount);
    r.castingLabelCount = static_cast<std::int16_t>(c.labelCount);
    for (int card : c.cardSet)
        r.deckString += twoDigitCard(card);
    // The count is the number of cards written, so castingOf reads all of them back as long as
    // each card took two characters.
    r.deckCount = static_cast<std::int16_t>(c.cardSet.size());
    r.castingDeckKind = static_cast<std::int16_t>(c.deckKind);
    r.meaningDisplayMode = static_cast<std::int16_t>(meaningDisplayMode(c.meaningDisplay));
    r.meaningPanelX = c.meaningPanelTopLeft.x();
    r.meaningPanelY = c.meaningPanelTopLeft.y();
    for (int k = 0; k < castingLineCount; ++k) {
        r.lineFrom[k] = c.lines[k].from;
        r.lineTo[k] = c.lines[k].to;
        r.lineEnabled[k] = flag(c.lines[k].enabled);
    }
    r.lineWidth = static_cast<std::int16_t>(c.lineWidth);
    r.meaningCardX = c.meaningCardCentre.x();
    r.meaningCardY = c.meaningCardCentre.y();
    r.significatorX = c.significatorCentre.x();
    r.significatorY = c.significatorCentre.y();
    r.keyCardX = c.keyCardCentre.x();
    r.keyCardY = c.keyCardCentre.y();
    // The settled position is stored, not the file's original choice, so a record whose choice was
    // 0 is written back holding positionCount.
    r.meaningCardPosition = static_cast<std::int16_t>(c.meaningCardPosition);
    r.castingMessage = c.message;
    r.operationSequence = operationSequenceText(c.operations);
    // Each operation adds one two-character code to the sequence, so this count matches the pairs
    // that operationsOfSequenceText will read.
    r.operationCount = static_cast<std::int16_t>(c.operations.size());
    r.descriptionText1 = c.description1;
    r.descriptionText2 = c.description2;
    r.showCastingMessage = flag(c.messageShownAtChoice);
    r.showCastingCards = flag(c.cardsShownAtChoice);
    r.showCastingBackground = flag(c.backgroundShownAtChoice);
    r.castingBackgroundNumber = static_cast<std::int16_t>(c.backgroundNumber);
    r.savedTableWidth = c.savedTableSize.width();
    r.savedTableHeight = c.savedTableSize.height();
    return r;
}

// For example, codes 3 and 12 give " 312": a single digit is written as a space and the digit, and
// anything else is zero-padded to two.
QString operationSequenceText(const std::vector<Operation>& operations) {
    QString text;
    for (Operation operation : operations) {
        const int code = codeOf(operation);
        text += code >= 0 && code <= 9 ? QStringLiteral(" %1").arg(code)
                                       : QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
    }
    return text;
}

std::vector<Operation> operationsOfSequenceText(const QString& text, int count) {
    // The count is clamped to the whole pairs the text holds: count 5 over a 7-character text
    // gives 3 operations, and a negative count gives none.
    const int codes = std::clamp<int>(count, 0, int(text.size() / 2));
    std::vector<Operation> operations;
    for (int i = 0; i < codes; ++i)
        operations.push_back(static_cast<Operation>(twoCharacterNumber(text.mid(2 * i, 2))));
    return operations;
}

} // namespace vellorin
