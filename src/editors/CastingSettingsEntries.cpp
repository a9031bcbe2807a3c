/*
 * Converts between a Casting and the text the casting settings window's controls hold. entriesOf
 * turns each setting into box text and rune flags; takeEntries reads every box through an
 * EntryReader, which keeps only the first refusal, then checks that the chosen runes can be cast,
 * and writes into the casting only when both checks pass. Because a refusal leaves the casting
 * untouched, a caller can run takeEntries on a copy to test the entries and then again on the real
 * casting.
 */
#include "editors/CastingSettingsEntries.h"

#include "datafiles/CastingConversion.h"
#include "datafiles/CastingFile.h"
#include "datafiles/CastingRules.h"

#include <algorithm>

namespace vellorin {

namespace {

// More digits than any field takes: such a number is simply "very large".
constexpr int longestNumber = 9;

QString numberText(int value) {
    return QString::number(value);
}

// A box's number: full-width digits read as digits, blanks around it do not count, and an
// empty box is 0. Text, signs and fractions are no number.
std::optional<int> enteredNumber(const QString& typed) {
    const QString text = typed.normalized(QString::NormalizationForm_KC).trimmed();
    if (text.isEmpty())
        return 0;
    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    QString digits = text;
    // One digit is always kept, so "000" becomes "0" rather than an empty string.
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.size() > longestNumber)
        return 999'999'999;
    return digits.toInt();
}

QString rangeMessage(const QString& field, FieldRange range) {
    return QStringLiteral("「%1」には %2～%3 の数を入力して下さい。")
        .arg(field)
        .arg(static_cast<int>(range.least))
        .arg(static_cast<int>(range.most));
}

// Reads the entries, refusing the first that does not fit.
class EntryReader {
public:
    // A number above the range is refused when `mostIsLimit`, else brought to the range's end.
    std::optional<int> number(const QString& typed, EntryField field, const QString& name,
                              FieldRange range, bool mostIsLimit, int line = 0) {
        const std::optional<int> value = enteredNumber(typed);
        const int most = static_cast<int>(range.most);
        // A missing number and one below the least are refused whatever mostIsLimit says; only the
        // upper end depends on it.
        if (!value || *value < range.least || (mostIsLimit && *value > most)) {
            // Only the first refusal is kept, so the message and the box focused match the
            // earliest field read, while later fields are still read.
            if (!refusal)
                refusal = EntryRefusal{field, line, rangeMessage(name, range)};
            return std::nullopt;
        }
        // With mostIsLimit false, a value above the range is brought down here: if most were 20,
        // 35 would come back as 20.
        return std::min(*value, most);
    }
    std::optional<EntryRefusal> refusal;
};

// Only a casting that can be cast is taken: it has runes, at least one for each position.
std::optional<EntryRefusal> castingCannotRun(const std::array<bool, runeCount>& runes,
                                             int positions) {
    // The trial holds only the chosen rune numbers, 1-based and ascending, and the position count;
    // that is all castingFault is given.
    Casting trial;
    for (int card = 1; card <= runeCount; ++card)
        if (runes[card - 1])
            trial.cardSet.push_back(card);
    trial.positionCount = positions;
    switch (castingFault(trial)) {
    case CastingFault::None:
        break;
    case CastingFault::NoCards:
        return EntryRefusal{EntryField::Runes, 0,
                            QStringLiteral("「使用カード」を 1 枚以上選択して下さい。")};
    case CastingFault::FewerCardsThanPositions:
        return EntryRefusal{EntryField::PositionCount, 0,
                            QStringLiteral("「表示カード数」には「使用カード枚数」（%1 枚）以下の"
                                           "数を入力して下さい。")
                                .arg(trial.cardSet.size())};
    }
    return std::nullopt;
}

} // namespace

CastingSettingsEntries entriesOf(const Casting& casting) {
    CastingSettingsEntries entries;
    for (int card : casting.cardSet)
        if (card >= 1 && card <= runeCount)
            entries.runes[card - 1] = true;
    entries.positionCount = numberText(casting.positionCount);
    entries.labelCount = numberText(casting.labelCount);
    entries.meaningCardPosition = numberText(casting.meaningCardPosition);
    // A line end of 0 shows as an empty box, which enteredNumber reads back as 0, so an untouched
    // line compares equal.
    const auto endText = [](int end) { return end == 0 ? QString() : numberText(end); };
    for (int k = 0; k < castingLineCount; ++k) {
        const CastingLine& line = casting.lines[k];
        entries.lines[k] = {line.enabled, endText(line.from), endText(line.to)};
    }
    entries.lineWidth = numberText(casting.lineWidth);
    entries.meaningMode = meaningDisplayMode(casting.meaningDisplay);
    return entries;
}

std::optional<EntryRefusal> takeEntries(const CastingSettingsEntries& entries, Casting& casting) {
    // Every field is read before the refusal is checked, so the order of the calls below decides
    // which refusal wins: the position count first, the line width last.
    EntryReader read;
    const auto positions = read.number(entries.positionCount, EntryField::PositionCount,
                                       QStringLiteral("表示カード数"), positionNumberRange, false);
    const auto labels = read.number(entries.labelCount, EntryField::LabelCount,
                                    QStringLiteral("表示ラベル数"), positionNumberRange, false);
    const auto meaningCard =
        read.number(entries.meaningCardPosition, EntryField::MeaningCardPosition,
                    QStringLiteral("意味札番号"), positionNumberRange, false);
    std::array<CastingLine, castingLineCount> lines{};
    for (int k = 0; k < castingLineCount; ++k) {
        const LineEntry& entry = entries.lines[k];
        const QString name = QStringLiteral("ライン%1 のカード番号").arg(k + 1);
        // Line ends pass mostIsLimit true and the line index, so an end beyond the range is
        // refused and the window can find line k's box.
        const auto from =
            read.number(entry.from, EntryField::LineFrom, name, positionNumberRange, true, k);
        const auto to =
            read.number(entry.to, EntryField::LineTo, name, positionNumberRange, true, k);
        // value_or(0) only fills the array; if any end was refused the function returns before
        // lines is used.
        lines[k] = {from.value_or(0), to.value_or(0), entry.drawn};
    }
    const auto width = read.number(entries.lineWidth, EntryField::LineWidth,
                                   QStringLiteral("ライン幅"), lineWidthRange, true);
    if (read.refusal)
        return read.refusal;
    // Reached only with no number refused, so positions holds a value here; the rune check comes
    // after the number checks.
    if (const auto refusal = castingCannotRun(entries.runes, *positions))
        return refusal;

    // Every check has passed by here, so a refusal never leaves the casting half written.
    casting.deckKind = DeckKind::Rune;
    casting.positionCount = *positions;
    casting.labelCount = *labels;
    // The meaning card position is settled against the position count just taken.
    casting.meaningCardPosition = meaningCardPositionOf(*meaningCard, *positions);
    casting.cardSet.clear();
    for (int card = 1; card <= runeCount; ++card)
        if (entries.runes[card - 1])
            casting.cardSet.push_back(card);
    casting.lines = lines;
    casting.lineWidth = *width;
    casting.meaningDisplay = meaningDisplayOf(entries.meaningMode);
    return std::nullopt;
}

} // namespace vellorin
