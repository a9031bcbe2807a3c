#include "ResultFixtures.h"

namespace vellorin::testing {

CastingState threeRuneReading() {
    CastingState state;
    CastingDefinition& casting = state.casting;
    state.currentCasting = 2;
    casting.castingDeckKind = 1;
    casting.deckCount = 22;
    casting.castingCardCount = 3;
    const QString labels[] = {"過去", "現在", "未来"};
    const int cards[] = {5, 12, 25};
    for (int position = 1; position <= 3; ++position) {
        casting.positionLabel[position] = labels[position - 1];
        state.positions.positionCard[position] = static_cast<std::int16_t>(cards[position - 1]);
    }
    state.positions.positionReversed[2] = true;
    casting.positionHorizontal[2] = 1;
    casting.positionOrientationRule[3] = 2;
    state.positions.positionCard[meaningCardSlot] = 3;
    state.positions.positionCard[significatorSlot] = 7;
    state.positions.positionCard[keyCardSlot] = 9;
    state.specials.meaningCardShown = true;
    state.specials.significatorShown = true;
    state.specials.keyCardShown = true;
    return state;
}

MeaningTables numberedMeanings() {
    MeaningTables meanings;
    for (int rune = 1; rune <= runeCardCount; ++rune) {
        meanings.runeNames[rune] = QStringLiteral("名%1").arg(rune);
        meanings.runeUprightMeanings[rune] = QStringLiteral("正%1").arg(rune);
        meanings.runeReversedMeanings[rune] = QStringLiteral("逆%1").arg(rune);
        meanings.runeCommonMeanings[rune] = QStringLiteral("共%1").arg(rune);
    }
    return meanings;
}

} // namespace vellorin::testing
