#include "engine/MeaningDisplay.h"

#include "engine/CastingRun.h"
#include "engine/TableView.h"

namespace vellorin {

namespace {

const QString upright = QStringLiteral("正位置");
const QString reversed = QStringLiteral("逆位置");
const QString meaning = QStringLiteral("意味");

// The names and meanings of a card. Only rune meanings exist; a tarot card shows empty texts.
struct CardTexts {
    QString name;
    QString upright;
    QString reversed;
    QString common;
};

CardTexts textsOf(CastingRun& run, int card) {
    const MeaningTables& tables = run.program().meanings;
    if (deckKindOf(run.casting()) != DeckKind::Rune || card < 1 || card > runeCardCount)
        return {};
    return {tables.runeNames[card], tables.runeUprightMeanings[card],
            tables.runeReversedMeanings[card], tables.runeCommonMeanings[card]};
}

// The orientation the card at the position is read in: its rule's, or as it was drawn.
bool readReversed(CastingRun& run, int position) {
    switch (run.casting().positionOrientationRule[position]) {
    case 1:
        return false;
    case 2:
        return true;
    default:
        return run.positions().positionReversed[position];
    }
}

} // namespace

QString oneLine(QString text) {
    text.remove(u'\n');
    text.replace(u'\r', u' ');
    return text;
}

void showMeaningArea(CastingRun& run) {
    TableView& table = run.table();
    table.setMeaningBarCaption(MeaningBar::Upper, upright);
    table.setMeaningBarCaption(MeaningBar::Lower, reversed);
    table.setMeaningBarText(MeaningBar::Upper, QString());
    table.setMeaningBarText(MeaningBar::Lower, QString());
    table.setMeaningPanelTexts({}, {}, {}, {});
    switch (run.casting().meaningDisplayMode) {
    case 0:
    case 4:
        table.showMeaningPanel();
        break;
    case 1:
        table.showMeaningBar(MeaningBar::Upper);
        table.showMeaningBar(MeaningBar::Lower);
        break;
    case 2:
        table.setMeaningBarCaption(MeaningBar::Upper, QString());
        table.showMeaningBar(MeaningBar::Upper);
        break;
    case 3:
        table.setMeaningBarCaption(MeaningBar::Lower, QString());
        table.showMeaningBar(MeaningBar::Lower);
        break;
    case 5:
        table.setMeaningBarCaption(MeaningBar::Upper, meaning);
        table.showMeaningBar(MeaningBar::Upper);
        break;
    case 6:
        table.setMeaningBarCaption(MeaningBar::Lower, meaning);
        table.showMeaningBar(MeaningBar::Lower);
        break;
    default:
        break;
    }
}

void showMeaning(CastingRun& run, int position) {
    if (position < 1 || position > tableSlotCount)
        return;
    TableView& table = run.table();
    const QString& label = run.casting().positionLabel[position];
    const CardTexts texts = textsOf(run, run.positions().positionCard[position]);
    const auto line = [&](const QString& meaningText) {
        return oneLine(label + QStringLiteral(" : ") + texts.name + QStringLiteral(" : ") +
                       meaningText);
    };
    const bool isReversed = readReversed(run, position);
    const QString& orientation = isReversed ? reversed : upright;
    const QString& orientationMeaning = isReversed ? texts.reversed : texts.upright;
    switch (run.casting().meaningDisplayMode) {
    case 0:
        table.setMeaningPanelTexts(label, texts.name, orientation, orientationMeaning);
        break;
    case 1:
        table.setMeaningBarCaption(MeaningBar::Upper, upright);
        table.setMeaningBarCaption(MeaningBar::Lower, reversed);
        table.setMeaningBarText(MeaningBar::Upper, line(texts.upright));
        table.setMeaningBarText(MeaningBar::Lower, line(texts.reversed));
        break;
    case 2:
        table.setMeaningBarCaption(MeaningBar::Upper, orientation);
        table.setMeaningBarText(MeaningBar::Upper, line(orientationMeaning));
        break;
    case 3:
        table.setMeaningBarCaption(MeaningBar::Lower, orientation);
        table.setMeaningBarText(MeaningBar::Lower, line(orientationMeaning));
        break;
    case 4:
        table.setMeaningPanelTexts(label, texts.name, QString(), texts.common);
        break;
    case 5:
        table.setMeaningBarCaption(MeaningBar::Upper, meaning);
        table.setMeaningBarText(MeaningBar::Upper, line(texts.common));
        break;
    case 6:
        table.setMeaningBarCaption(MeaningBar::Lower, meaning);
        table.setMeaningBarText(MeaningBar::Lower, line(texts.common));
        break;
    default:
        break;
    }
}

void showOppositeMeaning(CastingRun& run, int position) {
    if (position < 1 || position > tableSlotCount)
        return;
    bool& drawnReversed = run.positions().positionReversed[position];
    std::int16_t& rule = run.casting().positionOrientationRule[position];
    const auto flip = [&] {
        drawnReversed = !drawnReversed;
        if (rule == 1 || rule == 2)
            rule = static_cast<std::int16_t>(3 - rule);
    };
    flip();
    showMeaning(run, position);
    flip();
}

QString cardNameAt(CastingRun& run, int position) {
    return textsOf(run, run.positions().positionCard[position]).name;
}

} // namespace vellorin
