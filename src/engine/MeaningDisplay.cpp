/*
 * Shows the texts of the card at a casting position: slotCard finds the card and its orientation
 * rule, cardTextsOf fetches its name and meanings, and showMeaningOf writes them into the panel or
 * bars that the casting's meaning display names. showMeaningArea first clears the texts and shows
 * those parts, and showMeaning and showOppositeMeaning then fill them, the second by reading the
 * slot turned round. Only a rune deck has texts, so any other deck shows empty meanings.
 */
#include "engine/MeaningDisplay.h"

#include "datafiles/CastingRules.h"
#include "engine/CastingRun.h"
#include "engine/TableView.h"

namespace vellorin {

namespace {

// The card at a slot read the other way round: drawn the other way, under the other rule.
SlotCard turnedRound(SlotCard slot) {
    // Both the drawn orientation and the rule are flipped, and a rule other than Upright or
    // Reversed is kept as it is.
    slot.card.reversed = !slot.card.reversed;
    if (slot.rule == OrientationRule::Upright)
        slot.rule = OrientationRule::Reversed;
    else if (slot.rule == OrientationRule::Reversed)
        slot.rule = OrientationRule::Upright;
    return slot;
}

void showMeaningOf(CastingRun& run, const SlotCard& slot) {
    TableView& table = run.table();
    const CardTexts texts = cardTextsOf(run, slot.card.card);
    // Each bar line joins label, name and meaning with " : " and is flattened by oneLine.
    const auto line = [&](const QString& meaningText) {
        return oneLine(slot.label + QStringLiteral(" : ") + texts.name + QStringLiteral(" : ") +
                       meaningText);
    };
    const bool isReversed = readsReversed(slot.rule, slot.card.reversed);
    const QString orientation = orientationWord(isReversed);
    const MeaningDisplay display = run.casting().meaningDisplay;
    const QString& shownMeaning = meaningRead(texts, display.common, isReversed);
    // When the common meaning is shown, the caption names it instead of the orientation.
    const QString caption = display.common ? commonMeaningWord() : orientation;
    switch (display.area) {
    case MeaningArea::Panel:
        table.setMeaningPanelTexts(slot.label, texts.name, display.common ? QString() : orientation,
                                   shownMeaning);
        break;
    // Both bars show the upright meaning above and the reversed one below, whichever way the card
    // lies, so isReversed and the common meaning play no part here.
    case MeaningArea::BothBars:
        table.setMeaningBarCaption(MeaningBar::Upper, orientationWord(false));
        table.setMeaningBarCaption(MeaningBar::Lower, orientationWord(true));
        table.setMeaningBarText(MeaningBar::Upper, line(texts.upright));
        table.setMeaningBarText(MeaningBar::Lower, line(texts.reversed));
        break;
    case MeaningArea::UpperBar:
        table.setMeaningBarCaption(MeaningBar::Upper, caption);
        table.setMeaningBarText(MeaningBar::Upper, line(shownMeaning));
        break;
    case MeaningArea::LowerBar:
        table.setMeaningBarCaption(MeaningBar::Lower, caption);
        table.setMeaningBarText(MeaningBar::Lower, line(shownMeaning));
        break;
    }
}

} // namespace

const QString& meaningRead(const CardTexts& texts, bool common, bool reversed) {
    return common ? texts.common : reversed ? texts.reversed : texts.upright;
}

CardTexts cardTextsOf(CastingRun& run, int card) {
    const MeaningTables& tables = run.program().meanings;
    // The card number indexes the tables directly, so only cards 1..runeCardCount of a rune deck
    // have texts, and anything else returns all four texts empty.
    if (run.casting().deckKind != DeckKind::Rune || card < 1 || card > runeCardCount)
        return {};
    return {tables.runeNames[card], tables.runeUprightMeanings[card],
            tables.runeReversedMeanings[card], tables.runeCommonMeanings[card]};
}

QString oneLine(QString text) {
    // Line feeds go first so that a "\r\n" pair becomes one blank: "a\r\nb" gives "a\rb", then "a
    // b".
    text.remove(u'\n');
    text.replace(u'\r', u' ');
    return text;
}

void showMeaningArea(CastingRun& run) {
    TableView& table = run.table();
    const MeaningDisplay display = run.casting().meaningDisplay;
    const MeaningBarCaptions captions = startingBarCaptions(display);
    table.setMeaningBarCaption(MeaningBar::Upper, captions.upper);
    table.setMeaningBarCaption(MeaningBar::Lower, captions.lower);
    table.setMeaningBarText(MeaningBar::Upper, QString());
    table.setMeaningBarText(MeaningBar::Lower, QString());
    table.setMeaningPanelTexts({}, {}, {}, {});
    // This code only shows parts and never hides a panel or bar that lies outside the area.
    const MeaningAreaParts parts = partsOf(display.area);
    if (parts.panel)
        table.showMeaningPanel();
    if (parts.upperBar)
        table.showMeaningBar(MeaningBar::Upper);
    if (parts.lowerBar)
        table.showMeaningBar(MeaningBar::Lower);
}

void showMeaning(CastingRun& run, int position) {
    // A position without a slot card shows nothing and leaves the area's texts as they were.
    if (const std::optional<SlotCard> slot = slotCard(run.casting(), run.reading(), position))
        showMeaningOf(run, *slot);
}

void showOppositeMeaning(CastingRun& run, int position) {
    if (const std::optional<SlotCard> slot = slotCard(run.casting(), run.reading(), position))
        showMeaningOf(run, turnedRound(*slot));
}

QString cardNameAt(CastingRun& run, int position) {
    const std::optional<SlotCard> slot = slotCard(run.casting(), run.reading(), position);
    return slot ? cardTextsOf(run, slot->card.card).name : QString();
}

} // namespace vellorin
