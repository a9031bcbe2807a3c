/*
 * Builds the outline text of a casting's description as a list of lines and joins them with
 * newLine. The top gives the casting's name, the number of cards in its set against the full deck,
 * and its position count. A block follows for each enabled position, giving its label, its
 * placement and how it is read. The operations section comes last, with each operation named as
 * the operation list names it.
 */
#include "editors/DescriptionTemplate.h"

#include "datafiles/Casting.h"
#include "datafiles/CastingConversion.h"
#include "datafiles/RecordText.h"
#include "engine/OperationTable.h"

#include <QStringList>

namespace vellorin {

namespace {

// The 45-dash separator that opens each position block and the operations section.
const QString rule = QString(45, u'-');

// AsDrawn breaks out of the switch. Any value outside the three cases also ends at the final
// return, which gives the text for reading with orientation told apart.
QString readingOf(OrientationRule orientationRule) {
    switch (orientationRule) {
    case OrientationRule::Upright:
        return QStringLiteral("正位置としてリーディング");
    case OrientationRule::Reversed:
        return QStringLiteral("逆位置としてリーディング");
    case OrientationRule::AsDrawn:
        break;
    }
    return QStringLiteral("正逆を区別してリーディング");
}

// The name as the operation list shows it, without its number: " 2. " or "40. ".
QString operationName(Operation operation) {
    // operationInfo may return null for an operation it has no entry for. In that case the
    // operation's sequence text is used instead of a name.
    const OperationInfo* info = operationInfo(operation);
    // mid(4) drops the four-character number field. For example, " 2. " plus a name leaves only
    // the name.
    return info ? info->name.mid(4) : operationSequenceText({operation});
}

void addPosition(QStringList& lines, const CastingPosition& position) {
    // Two blank lines, the rule and one more blank line set each block apart from the text above
    // it.
    lines << QString() << QString() << rule << QString();
    lines << QStringLiteral("[  ") + position.label + QStringLiteral("  ]") << QString();
    lines << (position.placement == Placement::Horizontal ? QStringLiteral("横置")
                                                          : QStringLiteral("縦置"));
    lines << readingOf(position.rule);
    lines << QStringLiteral("意味");
}

} // namespace

QString descriptionTemplate(const Casting& casting, const QString& castingName) {
    QStringList lines{QStringLiteral(" "), QString()};
    lines << QStringLiteral("[ ") + castingName + QStringLiteral(" ]");
    // The full deck is 25 cards for a rune deck and 78 otherwise. For example, a 10-card rune set
    // prints "10 / 25".
    lines << QStringLiteral("使用カード枚数  %1 / %2")
                 .arg(casting.cardSet.size())
                 .arg(casting.deckKind == DeckKind::Rune ? 25 : 78);
    lines << QStringLiteral("キャスティングカード枚数  %1").arg(casting.positionCount);
    // Positions are numbered from 1. The loop stops at whichever is smaller, positionCount or
    // castingPositionCount, and disabled positions get no block.
    for (int i = 1; i <= casting.positionCount && i <= castingPositionCount; ++i)
        if (!casting.position(i).disabled)
            addPosition(lines, casting.position(i));
    lines << QString() << QString() << rule << QString();
    lines << QStringLiteral("****************** 動作説明 ******************") << QString();
    lines << QStringLiteral("最初");
    // Each operation name gets a blank line before it. An empty operation list leaves "最初" with
    // nothing under it.
    for (Operation operation : casting.operations)
        lines << QString() << operationName(operation);
    lines << QString() << QString(46, u'*') << QString();
    // join puts newLine only between lines. Adding it once more makes the last line end with
    // newLine too.
    return lines.join(newLine) + newLine;
}

} // namespace vellorin
