#pragma once

namespace vellorin {

constexpr int operationCodeCount = 60;

// The operation codes of a casting's sequence, stored as two characters each. Codes 40 to
// 49 show the table backgrounds 1 to 10 and codes 50 to 59 play the operation sounds 1 to
// 10; only the first and last of each group are named.
enum class Operation : int {
    ClearTable = 0,
    ShowMessage = 1,
    ShowDescription = 2,
    Reserved3 = 3,
    ShowCardsLabelsNames = 4,
    ShowCardsLabelsLines = 5,
    ShowCardsNames = 6,
    ShowCardsLabels = 7,
    ShowCards = 8,
    ShowLines = 9,
    ShuffleAutomatically = 10,
    ShuffleByMouse = 11,
    ShuffleInternally = 12,
    ReverseDeck = 13,
    CutAndSwap = 14,
    CutAndReverse = 15,
    Reserved16 = 16,
    Reserved17 = 17,
    ChooseSignificator = 18,
    TurnWholeDeck = 19,
    TurnTwoPiles = 20,
    TurnThreePiles = 21,
    ResetDeckOrder = 22,
    DrawAtInterval = 23,
    DrawFreely = 24,
    DrawAtRandom = 25,
    AllowMovingCards = 26,
    OpenAllCards = 27,
    OpenCardsByHand = 28,
    Reserved29 = 29,
    ShowResultList = 30,
    ShowMeanings = 31,
    ShowMeaningCard = 32,
    ShowKeyCard = 33,
    JumpToFirstLine = 34,
    JumpToSecondLine = 35,
    JumpToThirdLine = 36,
    Pause = 37,
    EndCasting = 38,
    ClearBackground = 39,
    FirstBackground = 40,
    LastBackground = 49,
    FirstSound = 50,
    LastSound = 59,
};

constexpr int codeOf(Operation operation) {
    return static_cast<int>(operation);
}

} // namespace vellorin
