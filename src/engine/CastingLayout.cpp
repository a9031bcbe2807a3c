#include "engine/CastingLayout.h"

#include "datafiles/RecordNumbers.h"
#include "datafiles/TableGeometry.h"
#include "engine/CastingRun.h"
#include "engine/Effects.h"
#include "engine/Glide.h"
#include "engine/Placement.h"
#include "engine/TableView.h"
#include "platform/Durations.h"

#include <algorithm>

namespace vellorin {

namespace {

Placement placementOf(const CastingDefinition& casting, int position) {
    return casting.positionHorizontal[position] == 1 ? Placement::Horizontal : Placement::Vertical;
}

QPoint placeOf(const CastingDefinition& casting, int position) {
    return {casting.positionX[position], casting.positionY[position]};
}

void hideAllCards(TableView& table) {
    for (int i = 1; i <= castingPositionCount; ++i)
        table.hideCard(i);
}

// The card's back for its position, centred on its place.
void putOnItsPlace(CastingRun& run, int position) {
    const CastingDefinition& casting = run.casting();
    TableView& table = run.table();
    if (const auto kind = deckKindOf(casting))
        table.showBack(position, *kind, placementOf(casting, position));
    table.moveCard(position,
                   cardTopLeft(placeOf(casting, position), table.cardPlace(position).size()));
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

bool isPositionCard(int position) {
    return position >= 1 && position <= castingPositionCount;
}

} // namespace

QCoro::Task<> layCardBacks(CastingRun& run) {
    TableView& table = run.table();
    hideAllCards(table);
    for (int i = 1; i <= positionCountOf(run.casting()); ++i) {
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
    const CastingDefinition& casting = run.casting();
    TableView& table = run.table();
    const int count = positionCountOf(casting);
    hideAllCards(table);
    // The stack is of vertical backs; each card turns to its placement when it lands.
    if (const auto kind = deckKindOf(casting))
        for (int i = 1; i <= count; ++i)
            table.showBack(i, *kind, Placement::Vertical);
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
                           {stack, placeOf(casting, j) - centre, run.settings().moveFrames,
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
    if (run.settings().motionAndSound == 1)
        co_await dealFromCentre(run);
    else
        co_await layCardBacks(run);
}

QCoro::Task<> showLabels(CastingRun& run) {
    const CastingDefinition& casting = run.casting();
    TableView& table = run.table();
    table.hidePositionLabels();
    const int count = std::clamp<int>(casting.castingLabelCount, 0, castingPositionCount);
    for (int i = 1; i <= count; ++i)
        table.showPositionLabel(i, casting.positionLabel[i],
                                {casting.labelX[i], casting.labelY[i]});
    // Labels come without a delay: laid together, they are painted in one turn.
    co_await run.eventTurn();
}

void hideNames(CastingRun& run) {
    run.table().hideCardNames();
    run.state().namesEnabled = true;
}

void drawLines(CastingRun& run) {
    CastingDefinition& casting = run.casting();
    TableView& table = run.table();
    if (casting.lineWidth == 0)
        casting.lineWidth = 1;
    for (int k = 0; k < castingLineCount; ++k) {
        const int from = casting.lineFrom[k];
        const int to = casting.lineTo[k];
        if (casting.lineEnabled[k] != 1 || !isPositionCard(from) || !isPositionCard(to))
            continue;
        const QLineF line(centreOf(table.cardPlace(from)), centreOf(table.cardPlace(to)));
        // A line without length would still leave a dot under a square pen end.
        if (line.p1() != line.p2())
            table.drawLine(line, casting.lineWidth);
    }
}

} // namespace vellorin
