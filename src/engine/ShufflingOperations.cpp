// Shuffling: the deck whirls round the table centre until the user stops it (or its time
// is up), follows the mouse card by card, or is shuffled unseen. The show decides how many
// values the generator gives before the order is computed and when it is seeded again,
// so the user's timing and movements feed the result.
#include "datafiles/RecordNumbers.h"
#include "datafiles/TableGeometry.h"
#include "engine/CardNaming.h"
#include "engine/CastingControls.h"
#include "engine/CastingRun.h"
#include "engine/Effects.h"
#include "engine/Glide.h"
#include "engine/Instructions.h"
#include "engine/Operations.h"
#include "engine/Shuffle.h"
#include "engine/TableProcedures.h"
#include "engine/TableView.h"
#include "platform/Clock.h"
#include "platform/Durations.h"
#include "platform/RandomSource.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>

namespace vellorin {

namespace {

using namespace std::chrono;

QPoint halfOf(QSize size) {
    std::int32_t x = 0, y = 0;
    assignRounded(size.width() / 2.0, x);
    assignRounded(size.height() / 2.0, y);
    return {x, y};
}

QPoint tableCentre(CastingRun& run) {
    const TableGeometry table = measureTable(run.table().tableSize());
    return {table.tableCentreX, table.tableCentreY};
}

// Where the deck lies at the table centre: the vertical back centred on it.
QPoint deckPlace(CastingRun& run) {
    return tableCentre(run) -
           halfOf(run.table().backSize(run.casting().deckKind, Placement::Vertical));
}

void reseedWithTheTimeOfTheShow(CastingRun& run, float startedAt) {
    const float endedAt = secondsSinceMidnight();
    run.random().seed(run.random().draw() * (startedAt + endedAt) / 2);
}

// The deck at the table centre and the start button waiting for the user. The generator
// gives one value for every millisecond the user waits.
QCoro::Task<> waitForTheStart(CastingRun& run) {
    clearTable(run);
    const DeckKind backs = run.casting().deckKind;
    run.table().showBack(1, backs, Placement::Vertical);
    run.table().moveCard(1, deckPlace(run));
    run.table().raiseCard(1);
    run.table().showCard(1);
    nameStackedDeck(run);
    run.controls().showStartButtonSelected(false);
    run.controls().showStartButtonRaised();
    instruct(run, {Step::StartShuffle});
    QElapsedTimer waited;
    waited.start();
    co_await run.next();
    throwAwayDraws(run.random(), waited.elapsed());
    run.controls().setStartCaption(QString());
    run.controls().showStartButtonSelected(false);
    run.controls().showStartButtonRaised();
    run.controls().setStartCaption(QStringLiteral("シャッフルストップ"));
}

// The whirl's cards gathered on the deck at the table centre, all showing their backs.
void spreadAtTheCentre(CastingRun& run) {
    clearTable(run);
    TableView& table = run.table();
    const QPoint place = deckPlace(run);
    const int count = run.deckCount();
    for (int i = 1; i <= count; ++i) {
        table.moveCard(i, place);
        table.raiseCard(count + 1 - i);
        table.showCard(i);
    }
    nameDeckCards(run, count);
    table.bringBarsToFront();
}

class Whirl {
public:
    explicit Whirl(CastingRun& run)
        : run(run), centre(tableCentre(run)),
          halfCard(halfOf(run.table().backSize(run.casting().deckKind, Placement::Vertical))) {}

    void step(int card) {
        const WhirlStep step = stepWhirl(cards[card], run.random(), centre, halfCard);
        TableView& table = run.table();
        const Placement placement = step.horizontal ? Placement::Horizontal : Placement::Vertical;
        table.hideCard(card);
        table.showBack(card, run.casting().deckKind, placement);
        table.moveCard(
            card, keptOnTheTable(step.topLeft, table.backSize(run.casting().deckKind, placement)));
        table.lowerCard(card);
        table.showCard(card);
    }

private:
    // The whirl's circles reach beyond the table; a card goes no further than its edge.
    QPoint keptOnTheTable(QPoint topLeft, QSize card) const {
        const QRect area = run.table().openArea();
        const auto within = [](int at, int first, int last) {
            return std::clamp(at, first, std::max(first, last));
        };
        return {within(topLeft.x(), area.left(), area.right() + 1 - card.width()),
                within(topLeft.y(), area.top(), area.bottom() + 1 - card.height())};
    }

    CastingRun& run;
    QPoint centre;
    QPoint halfCard;
    std::array<WhirlCard, castingPositionCount + 1> cards{};
};

// Next, or a click that stops the show as next would: the start button shows it.
bool endsTheShow(CastingRun& run, const std::optional<Input>& input) {
    if (input && input->kind != InputKind::Next) {
        run.controls().showStartButtonSelected(true);
        run.controls().showStartButtonPressed();
    }
    return input.has_value();
}

// Whole seconds until the whirl stops by itself, counted up; 0 without a limit.
int secondsLeft(const QElapsedTimer& clock, std::optional<milliseconds> limit) {
    if (!limit)
        return 0;
    const std::int64_t left = std::max<std::int64_t>(limit->count() - clock.elapsed(), 0);
    return static_cast<int>((left + 999) / 1000);
}

// One card step every shuffle delay, a frame between passes; the user ends the show with
// next or a click on a card or on the table, the time limit at the start of a pass. The
// pass in progress is finished either way.
QCoro::Task<> whirlAutomatically(CastingRun& run, std::optional<milliseconds> limit) {
    const RunHold whirling = run.holdAutomaticWhirl();
    Whirl whirl(run);
    QElapsedTimer clock;
    clock.start();
    const auto cardStep = durationOfCounts(run.settings().shuffleDelay);
    const InputKinds stoppers = InputKind::Next | InputKind::CardClick | InputKind::TableClick;
    for (bool ended = false; !ended;) {
        if (limit && clock.elapsed() >= limit->count())
            ended = true;
        else
            instruct(run, {Step::StopWhirl, 0, secondsLeft(clock, limit)});
        for (int card = 1; card <= run.deckCount(); ++card) {
            ended |= endsTheShow(run, co_await run.input(stoppers, cardStep));
            whirl.step(card);
        }
        ended |= endsTheShow(run, co_await run.input(stoppers, frameInterval));
    }
    // Stopped by its time, the whirl leaves nothing for the user to do.
    run.table().hideInstructions();
}

// Each movement of the mouse moves exactly one card, 1, 2, .. n, 1, ...; next, a click on
// a card or on the table ends the show.
QCoro::Task<> whirlWithTheMouse(CastingRun& run) {
    Whirl whirl(run);
    for (int card = 1;;) {
        instruct(run, {Step::StirWithMouse});
        const std::optional<Input> input =
            co_await run.input(InputKind::PointerMove | InputKind::Next | InputKind::CardClick |
                               InputKind::TableClick);
        if (input->kind != InputKind::PointerMove) {
            endsTheShow(run, input);
            co_return;
        }
        if (card > run.deckCount())
            card = 1;
        whirl.step(card++);
    }
}

// The cards glide back onto the deck one after another with movement on, or vanish one by
// one without.
QCoro::Task<> finishTheShow(CastingRun& run) {
    TableView& table = run.table();
    const int count = run.deckCount();
    const SettingsRecord& settings = run.settings();
    if (!run.motion().cardsGlide) {
        for (int card = 1; card <= count; ++card) {
            table.hideCard(card);
            co_await run.pauseCounts(settings.cardDelay);
        }
    } else {
        const auto moving = run.holdCardsMoving();
        const QPoint target = deckPlace(run);
        const DeckKind backs = run.casting().deckKind;
        for (int card = 1; card <= count; ++card) {
            co_await run.pauseCounts(settings.cardDelay);
            const QPoint from = table.cardPlace(card).topLeft();
            table.showBack(card, backs, Placement::Vertical);
            table.raiseCard(card);
            // A frame of the gathering lasts the shuffle delay.
            co_await glideCard(run, card,
                               {from, target - from, settings.moveFrames,
                                durationOfCounts(settings.shuffleDelay), StepRounding::Up});
            table.moveCard(card, target);
            co_await playEffect(run, 2);
        }
        table.bringBarsToFront();
    }
    run.controls().showStartButtonRaised();
}

std::optional<milliseconds> timeLimitOf(const SettingsRecord& settings) {
    // Held in hundredths of a second: the show ends after ten ticks of a tenth of it.
    if (settings.shuffleTimeLimit <= 0)
        return std::nullopt;
    return milliseconds(10 * static_cast<std::int64_t>(settings.shuffleTimeLimit));
}

} // namespace

QCoro::Task<> shuffleAutomatically(CastingRun& run, Operation) {
    co_await waitForTheStart(run);
    spreadAtTheCentre(run);
    const float startedAt = secondsSinceMidnight();
    co_await whirlAutomatically(run, timeLimitOf(run.settings()));
    co_await finishTheShow(run);
    reseedWithTheTimeOfTheShow(run, startedAt);
    shuffleDeck(run.deck(), run.random());
}

QCoro::Task<> shuffleByMouse(CastingRun& run, Operation) {
    co_await waitForTheStart(run);
    const float startedAt = secondsSinceMidnight();
    spreadAtTheCentre(run);
    co_await whirlWithTheMouse(run);
    co_await finishTheShow(run);
    reseedWithTheTimeOfTheShow(run, startedAt);
    shuffleDeck(run.deck(), run.random());
}

QCoro::Task<> shuffleInternally(CastingRun& run, Operation) {
    run.random().seedFromClock();
    run.controls().setStartCaption(QString());
    clearTable(run);
    shuffleDeck(run.deck(), run.random());
    co_return;
}

} // namespace vellorin
