/*
 * Converts the basic settings' four timings between what the user types and what the settings
 * hold. One table of caption, held range and scale per timing feeds the captions, the parsing with
 * clamping and rounding, and the refusal text. Only the shuffle time is scaled, 100 held units per
 * typed second.
 */
#include "editors/TimingEntries.h"

#include "datafiles/RecordNumbers.h"
#include "datafiles/SettingsFile.h"

#include <QRegularExpression>

#include <algorithm>

namespace vellorin {

namespace {

struct TimingLimits {
    const char16_t* caption;
    FieldRange held;     // the settings' range, in held units
    double heldPerTyped; // held units per typed unit
};

// The order must follow the Timing enum, since limitsOf indexes this table by the enum's value.
constexpr TimingLimits limits[] = {
    {u"カード動作遅延", delayRange, 1},
    {u"シャッフル動作遅延", delayRange, 1},
    {u"カード移動フレーム数", moveFramesRange, 1},
    {u"シャッフル終了時間（秒）", shuffleTimeRange, 100},
};

const TimingLimits& limitsOf(Timing timing) {
    return limits[static_cast<int>(timing)];
}

// The range in the unit the user types.
FieldRange typedRange(Timing timing) {
    const TimingLimits& l = limitsOf(timing);
    // Both bounds are divided by the scale: a held bound of 6000 for the shuffle time reads as 60
    // seconds.
    return {l.held.least / l.heldPerTyped, l.held.most / l.heldPerTyped};
}

} // namespace

QString timingCaption(Timing timing) {
    return QString::fromUtf16(limitsOf(timing).caption);
}

QString timingLimitCaption(Timing timing) {
    const double largest = typedRange(timing).most;
    const QString caption = QStringLiteral("MAX ") + formatReal(largest);
    // Seconds are told in minutes too.
    return timing == Timing::ShuffleTime
               ? caption + QStringLiteral("（%1分）").arg(formatReal(largest / 60))
               : caption;
}

std::optional<std::int32_t> timingValue(Timing timing, const QString& typed) {
    // Digits typed full-width through an input method count as the digits they are.
    static const QRegularExpression number(QStringLiteral(R"(^\+?([0-9]+\.?[0-9]*|\.[0-9]+)$)"));
    // Trimming after the normalizing lets spaces around the number through, full-width ones
    // included.
    const QString text = typed.normalized(QString::NormalizationForm_KC).trimmed();
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const FieldRange range = typedRange(timing);
    // Clamping is done in typed units before scaling: a shuffle time typed as 1.234 becomes 123.4
    // held, and a number below the least takes the least.
    const double value =
        std::clamp(readDecimal(text), range.least, range.most) * limitsOf(timing).heldPerTyped;
    std::int32_t held = 0;
    assignRounded(value, held);
    return held;
}

QString timingText(Timing timing, std::int32_t held) {
    // The shuffle time is held in hundredths and shown as seconds; the other timings show their
    // held count as it is.
    return timing == Timing::ShuffleTime ? formatHundredths(held) : formatNumber(held);
}

QString timingRefusal(Timing timing) {
    const FieldRange range = typedRange(timing);
    return QStringLiteral("%1 には %2 ～ %3 の数を入力して下さい。")
        .arg(timingCaption(timing), formatReal(range.least), formatReal(range.most));
}

} // namespace vellorin
