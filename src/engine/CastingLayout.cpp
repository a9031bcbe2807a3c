#include "engine/CastingLayout.h"

#include "datafiles/CastingRules.h"
#include "datafiles/RecordNumbers.h"
#include "datafiles/TableGeometry.h"
#include "engine/CardNaming.h"
#include "engine/CastingRun.h"
#include "engine/Effects.h"
#include "engine/Glide.h"
#include "engine/Placement.h"
#include "engine/TableView.h"
#include "platform/Durations.h"

namespace vellorin {

namespace {

void hideAllCards(TableView& table) {
    for (int i = 1; i <= castingPositionCount; ++i)
        table.hideCard(i);
}

// The card's back for its position, centred on its place.
void putOnItsPlace(CastingRun& run, int position) {
    const CastingPosition& place = run.casting().position(position);
    TableView& table = run.table();
    table.showBack(position, run.casting().deckKind, place.placement);
    table.moveCard(position, cardTopLeft(place.centre, table.cardPlace(position).size()));
    nameFaceDownCard(run, position);
}

// Half a size, each side rounded with halves to even.
QPoint halfOf(QSize size) {
    std::int32_t x = 0, y = 0;
    assignRounded(size.width() / 2.0, x);
    assignRounded(size.height() / 2.0, y);
    return {x, y};
}

// The centre of a card as it lies now, in whole pixels (halves to even).
QPointF centreOf(const QRect& card) {
    std::int32_t x = 0, y = 0;
    assignRounded(card.x() + card.width() / 2.0, x);
    assignRounded(card.y() + card.height() / 2.0, y);
    return {double(x), double(y)};
}

} // namespace

QCoro::Task<> layCardBacks(CastingRun& run) {
    TableView& table = run.table();
    hideAllCards(table);
    for (int i = 1; i <= run.casting().positionCount; ++i) {
        // Each card is painted before the next one is laid, even without a delay.
        co_await run.eventTurn();
        putOnItsPlace(run, i);
        table.raiseCard(i);
        table.showCard(i);
        co_await run.pauseCounts(run.settings().cardDelay);
        co_await playEffect(run, 1);
    }
    table.bringBarsToFront();
}

QCoro::Task<> dealFromCentre(CastingRun& run) {
    const auto moving = run.holdCardsMoving();
    const Casting& casting = run.casting();
    TableView& table = run.table();
    const int count = casting.positionCount;
    hideAllCards(table);
    // The stack is of vertical backs; each card turns to its placement when it lands.
    for (int i = 1; i <= count; ++i)
        table.showBack(i, casting.deckKind, Placement::Vertical);
    const TableGeometry geometry = measureTable(table.tableSize());
    const QPoint centre(geometry.tableCentreX, geometry.tableCentreY);
    const QPoint stack = centre - halfOf(table.cardPlace(1).size());
    for (int i = 1; i <= count; ++i) {
        table.raiseCard(i);
        table.moveCard(i, stack);
        table.showCard(i);
    }
    for (int j = 1; j <= count; ++j) {
        co_await run.eventTurn();
        co_await run.pauseCounts(run.settings().cardDelay);
        // Card j is dealt from the top of the stack.
        table.raiseCard(j + 1);
        table.raiseCard(j);
        co_await glideCard(run, j,
                           {stack, casting.position(j).centre - centre, run.settings().moveFrames,
                            frameInterval + durationOfCounts(run.settings().cardDelay),
                            StepRounding::TowardsZero});
        putOnItsPlace(run, j);
        co_await playEffect(run, 1);
    }
    for (int k = 1; k <= count; ++k) {
        table.raiseCard(k);
        table.showCard(k);
    }
    table.bringBarsToFront();
}

QCoro::Task<> layCastingCards(CastingRun& run) {
    if (run.motion().cardsGlide)
        co_await dealFromCentre(run);
    else
        co_await layCardBacks(run);
}

QCoro::Task<> showLabels(CastingRun& run) {
    const Casting& casting = run.casting();
    TableView& table = run.table();
    table.hidePositionLabels();
    for (int i = 1; i <= casting.labelCount; ++i)
        table.showPositionLabel(i, casting.position(i).label, casting.position(i).labelCentre);
    // Labels come without a delay: laid together, they are painted in one turn.
    co_await run.eventTurn();
}

void hideNames(CastingRun& run) {
    run.table().hideCardNames();
    run.reading().namesShownOnOpening = true;
}

void drawLines(CastingRun& run) {
    const Casting& casting = run.casting();
    TableView& table = run.table();
    const int width = drawnLineWidth(casting);
    for (const CastingLine& line : drawnLines(casting)) {
        const QLineF drawn(centreOf(table.cardPlace(line.from)),
                           centreOf(table.cardPlace(line.to)));
        // A line without length would still leave a dot under a square pen end.
        if (drawn.p1() != drawn.p2())
            table.drawLine(drawn, width);
    }
}

} // namespace vellorin
