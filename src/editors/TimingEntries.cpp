#include "editors/TimingEntries.h"

#include "datafiles/RecordNumbers.h"

#include <QRegularExpression>

#include <algorithm>

namespace vellorin {

namespace {

struct TimingLimits {
    const char16_t* caption;
    const char16_t* limitCaption;
    double largestTyped; // in the unit the user types
    double heldPerTyped; // held units per typed unit
};

constexpr TimingLimits limits[] = {
    {u"カード動作遅延", u"MAX 100000000", 100'000'000, 1},
    {u"シャッフル動作遅延", u"MAX 100000000", 100'000'000, 1},
    {u"カード移動フレーム数", u"MAX 1000", 1000, 1},
    {u"シャッフル終了時間（秒）", u"MAX 600（10分）", 600, 100},
};

const TimingLimits& limitsOf(Timing timing) {
    return limits[static_cast<int>(timing)];
}

} // namespace

QString timingCaption(Timing timing) {
    return QString::fromUtf16(limitsOf(timing).caption);
}

QString timingLimitCaption(Timing timing) {
    return QString::fromUtf16(limitsOf(timing).limitCaption);
}

std::optional<std::int32_t> timingValue(Timing timing, const QString& typed) {
    // Digits typed full-width through an input method count as the digits they are.
    static const QRegularExpression number(QStringLiteral(R"(^\+?([0-9]+\.?[0-9]*|\.[0-9]+)$)"));
    const QString text = typed.normalized(QString::NormalizationForm_KC).trimmed();
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const TimingLimits& l = limitsOf(timing);
    const double value = std::min(readDecimal(text), l.largestTyped) * l.heldPerTyped;
    std::int32_t held = 0;
    assignRounded(value, held);
    return held;
}

QString timingText(Timing timing, std::int32_t held) {
    return timing == Timing::ShuffleTime ? formatHundredths(held) : formatNumber(held);
}

QString timingRefusal(Timing timing) {
    return QStringLiteral("%1 には 0 ～ %2 の数を入力して下さい。")
        .arg(timingCaption(timing), formatReal(limitsOf(timing).largestTyped));
}

} // namespace vellorin
