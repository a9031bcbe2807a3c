/*
 * Maps each operation code to the coroutine that performs it, in an array indexed by codeOf and
 * built once on the first call to performerOf. Codes left unset stay null, and performerOf returns
 * null for them and for codes outside the array.
 */
#include "engine/Operations.h"

#include <array>

namespace vellorin {

namespace {

std::array<Perform, operationCodeCount> buildPerformers() {
    // The array is value-initialised, so every entry not set below is a null Perform.
    std::array<Perform, operationCodeCount> performers{};
    const auto set = [&performers](Operation operation, Perform perform) {
        performers[codeOf(operation)] = perform;
    };
    set(Operation::ClearTable, clearTableOperation);
    set(Operation::ShowMessage, showMessage);
    // Several codes map to the same performer here, and the jump codes below do the same.
    for (Operation display : {Operation::ShowCardsLabelsNames, Operation::ShowCardsLabelsLines,
                              Operation::ShowCardsNames, Operation::ShowCardsLabels,
                              Operation::ShowCards, Operation::ShowLines})
        set(display, showCasting);
    set(Operation::ShuffleAutomatically, shuffleAutomatically);
    set(Operation::ShuffleByMouse, shuffleByMouse);
    set(Operation::ShuffleInternally, shuffleInternally);
    set(Operation::ReverseDeck, reverseDeckOperation);
    set(Operation::CutAndSwap, cutAndSwapOperation);
    set(Operation::CutAndReverse, cutAndReverseOperation);
    set(Operation::ChooseSignificator, chooseSignificator);
    set(Operation::TurnWholeDeck, turnWholeDeck);
    set(Operation::TurnTwoPiles, turnTwoPiles);
    set(Operation::TurnThreePiles, turnThreePiles);
    set(Operation::ResetDeckOrder, resetDeckOrderOperation);
    set(Operation::DrawAtInterval, drawAtInterval);
    set(Operation::DrawFreely, drawFreely);
    set(Operation::DrawAtRandom, drawAtRandom);
    set(Operation::AllowMovingCards, allowMovingCards);
    set(Operation::OpenAllCards, openAutomatically);
    set(Operation::OpenCardsByHand, openCardsByHand);
    set(Operation::ShowMeanings, showMeaningAreaOperation);
    set(Operation::ShowMeaningCard, showMeaningCard);
    set(Operation::ShowKeyCard, showKeyCard);
    set(Operation::ShowResultList, showResultList);
    for (Operation jump :
         {Operation::JumpToFirstLine, Operation::JumpToSecondLine, Operation::JumpToThirdLine})
        set(jump, jumpBack);
    set(Operation::Pause, pauseUntilNext);
    set(Operation::EndCasting, endCastingOperation);
    set(Operation::ClearBackground, clearBackground);
    // The background and sound ranges are filled by integer code, so every code from the first to
    // the last of each range, both included, gets the same performer.
    for (int code = codeOf(Operation::FirstBackground); code <= codeOf(Operation::LastBackground);
         ++code)
        performers[code] = showBackground;
    for (int code = codeOf(Operation::FirstSound); code <= codeOf(Operation::LastSound); ++code)
        performers[code] = playSound;
    return performers;
}

} // namespace

Perform performerOf(Operation operation) {
    // As a function-local static it is built on first use, with initialisation that is thread-safe
    // under C++11.
    static const std::array<Perform, operationCodeCount> performers = buildPerformers();
    const int code = codeOf(operation);
    // A code outside 0..operationCodeCount-1 yields null instead of reading past the array.
    return code >= 0 && code < operationCodeCount ? performers[code] : nullptr;
}

} // namespace vellorin
