#pragma once

#include "datafiles/FieldTable.h"
#include "recordgen/RecordSource.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellorin::recordgen {

namespace detail {

// Array runs are the ones that bind more than one field; a name with a single field
// takes no index.
template <class Record> bool isArrayRun(const FieldRun<Record>& run) {
    return run.count > 1;
}

template <class Integer> bool assignInteger(const QString& value, Integer& target) {
    static const QRegularExpression integer(QStringLiteral(R"(^[+-]?[0-9]+$)"));
    bool fits = false;
    const qlonglong number = value.toLongLong(&fits);
    if (!integer.match(value).hasMatch() || !fits || number < std::numeric_limits<Integer>::min() ||
        number > std::numeric_limits<Integer>::max())
        return false;
    target = static_cast<Integer>(number);
    return true;
}

// A decimal number (digits with an optional sign and fraction) whose value, times `scale`,
// lies within ±limit.
inline bool isDecimalWithin(const QString& value, double limit, double scale = 1.0) {
    static const QRegularExpression decimal(QStringLiteral(R"(^[+-]?[0-9]+(\.[0-9]+)?$)"));
    return decimal.match(value).hasMatch() && std::fabs(value.toDouble() * scale) <= limit;
}

// Stores the source's value in one field, reading numbers as the program reads them from
// its files once the value is known to be a number that fits. False when it does not fit.
template <class Record>
bool assignValue(const FieldRun<Record>& run, int offset, const QString& value, Record& record) {
    return std::visit(
        [&](auto* target) {
            using Target = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<Target, QString>) {
                *target = value;
                return true;
            } else if constexpr (std::is_same_v<Target, float>) {
                if (!isDecimalWithin(value, std::numeric_limits<float>::max()))
                    return false;
                readNumber(value, *target);
                return true;
            } else if constexpr (std::is_same_v<Target, std::int32_t>) {
                if (!run.hundredths)
                    return assignInteger(value, *target);
                if (!isDecimalWithin(value, std::numeric_limits<std::int32_t>::max(), 100.0))
                    return false;
                readHundredths(value, *target);
                return true;
            } else
                return assignInteger(value, *target);
        },
        run.at(record, offset));
}

} // namespace detail

// Fills a record from the assignments of a source through the field table of its file
// kind. A name bound to several runs (a field written twice) sets all of them. Unknown
// names, missing or surplus indexes, values that do not fit and names set twice are
// reported, one error per line.
template <class Record>
QStringList assignFields(const FieldTable<Record>& table,
                         const std::vector<SourceAssignment>& assignments, Record& record,
                         const QString& sourceName) {
    QStringList errors;
    QHash<QString, int> firstLineOf; // "name[index]" -> line that set it
    for (const SourceAssignment& assignment : assignments) {
        auto fail = [&](const QString& what) {
            errors += sourceError(sourceName, assignment.line, what);
        };
        const QString key =
            assignment.index ? QStringLiteral("%1[%2]").arg(assignment.name).arg(*assignment.index)
                             : assignment.name;
        std::vector<std::pair<const FieldRun<Record>*, int>> targets;
        bool known = false, isArray = false;
        int firstIndex = std::numeric_limits<int>::max(), lastIndex = -1;
        for (const FieldRun<Record>& run : table) {
            if (run.name != assignment.name)
                continue;
            known = true;
            isArray = detail::isArrayRun(run);
            firstIndex = std::min(firstIndex, run.firstIndex);
            lastIndex = std::max(lastIndex, run.firstIndex + run.count - 1);
            if (!isArray)
                targets.emplace_back(&run, 0);
            else if (assignment.index && *assignment.index >= run.firstIndex &&
                     *assignment.index < run.firstIndex + run.count)
                targets.emplace_back(&run, *assignment.index - run.firstIndex);
        }
        if (!known) {
            fail(QStringLiteral("unknown name \"%1\"").arg(assignment.name));
        } else if (isArray && !assignment.index) {
            fail(QStringLiteral("%1 needs an index %2..%3")
                     .arg(assignment.name)
                     .arg(firstIndex)
                     .arg(lastIndex));
        } else if (!isArray && assignment.index) {
            fail(QStringLiteral("%1 takes no index").arg(assignment.name));
        } else if (targets.empty()) {
            fail(QStringLiteral("index %1 is outside %2 %3..%4")
                     .arg(*assignment.index)
                     .arg(assignment.name)
                     .arg(firstIndex)
                     .arg(lastIndex));
        } else if (firstLineOf.contains(key)) {
            fail(QStringLiteral("%1 is set again (first on line %2)")
                     .arg(key)
                     .arg(firstLineOf[key]));
        } else {
            firstLineOf.insert(key, assignment.line);
            for (const auto& [run, offset] : targets)
                if (!detail::assignValue(*run, offset, assignment.value, record)) {
                    fail(QStringLiteral("\"%1\" does not fit %2").arg(assignment.value, key));
                    break;
                }
        }
    }
    return errors;
}

} // namespace vellorin::recordgen
