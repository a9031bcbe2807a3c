#pragma once

#include "datafiles/RecordNumbers.h"
#include "datafiles/RecordText.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace vellorin {

// Where one field of a record file lives in its in-memory record. A bool is a flag: on when
// its number is 1, written as 1 or 0.
using FieldRef = std::variant<QString*, std::int16_t*, std::int32_t*, float*, bool*>;

// The values a number field holds. A number read from a file is brought into them, and the
// editors take no other and name them in their messages: each range is written once, beside
// its field table.
struct FieldRange {
    double least = 0;
    double most = 0;
};

// A run of consecutive fields bound to one member (or to consecutive entries of an
// array member) of a record. The tables of the file kinds are lists of these.
template <class Record> struct FieldRun {
    int firstField = 0;
    int count = 1;
    QString name;
    int firstIndex = 0; // array index of the first field, for names like castingNames[51]
    std::function<FieldRef(Record&, int)> at; // the member for field firstField + offset
    QString whenEmpty;       // field text assumed when the field is empty (null: none)
    bool hundredths = false; // a real number of seconds held as whole hundredths
    std::optional<FieldRange> range;
    bool lineBreakAfter = false; // a CR+LF written after the run's last field

    FieldRun within(double least, double most) && {
        return std::move(*this).within(FieldRange{least, most});
    }
    FieldRun within(FieldRange values) && {
        range = values;
        return std::move(*this);
    }
    FieldRun thenLineBreak() && {
        lineBreakAfter = true;
        return std::move(*this);
    }
};

template <class Record, class Member>
FieldRun<Record> field(int number, QString name, Member Record::*member, QString whenEmpty = {}) {
    FieldRun<Record> run;
    run.firstField = number;
    run.name = std::move(name);
    run.at = [member](Record& record, int) { return FieldRef(&(record.*member)); };
    run.whenEmpty = std::move(whenEmpty);
    return run;
}

template <class Record, class Element, std::size_t N>
FieldRun<Record> fieldArray(int firstField, int count, QString name,
                            std::array<Element, N> Record::*member, int firstIndex) {
    FieldRun<Record> run;
    run.firstField = firstField;
    run.count = count;
    run.name = std::move(name);
    run.firstIndex = firstIndex;
    run.at = [member, firstIndex](Record& record, int offset) {
        return FieldRef(&(record.*member)[firstIndex + offset]);
    };
    return run;
}

template <class Record> using FieldTable = std::vector<FieldRun<Record>>;

// Copies the fields of a scanned file into the record, converting numbers.
template <class Record>
void readFields(const FieldTable<Record>& table, const RecordFields& fields, Record& record) {
    for (const FieldRun<Record>& run : table) {
        for (int offset = 0; offset < run.count; ++offset) {
            QString text = fields[run.firstField + offset];
            if (text.isEmpty() && !run.whenEmpty.isNull())
                text = run.whenEmpty;
            std::visit(
                [&](auto* target) {
                    using Target = std::remove_pointer_t<decltype(target)>;
                    if constexpr (std::is_same_v<Target, QString>)
                        *target = text;
                    else if constexpr (std::is_same_v<Target, bool>) {
                        std::int16_t number = 0;
                        readNumber(text, number);
                        *target = number == 1;
                    } else {
                        if constexpr (std::is_same_v<Target, std::int32_t>) {
                            if (run.hundredths)
                                readHundredths(text, *target);
                            else
                                readNumber(text, *target);
                        } else
                            readNumber(text, *target);
                        if (run.range)
                            *target = static_cast<Target>(
                                std::clamp<double>(*target, run.range->least, run.range->most));
                    }
                },
                run.at(record, offset));
        }
    }
}

// The text of one field as written from the record.
template <class Record>
QString fieldText(const FieldRun<Record>& run, const Record& record, int offset) {
    // The table binds mutable members; writing only reads through them.
    return std::visit(
        [&](auto* source) -> QString {
            using Source = std::remove_pointer_t<decltype(source)>;
            if constexpr (std::is_same_v<Source, QString>)
                return *source;
            else if constexpr (std::is_same_v<Source, bool>)
                return formatNumber(*source ? 1 : 0);
            else if constexpr (std::is_same_v<Source, float>)
                return formatReal(*source);
            else if constexpr (std::is_same_v<Source, std::int32_t>)
                return run.hundredths ? formatHundredths(*source) : formatNumber(*source);
            else
                return formatNumber(*source);
        },
        run.at(const_cast<Record&>(record), offset));
}

// The record's fields in table order, each bracketed.
template <class Record>
QString bracketedFields(const FieldTable<Record>& table, const Record& record) {
    QString text;
    for (const FieldRun<Record>& run : table) {
        for (int offset = 0; offset < run.count; ++offset)
            text += bracketed(fieldText(run, record, offset));
        if (run.lineBreakAfter)
            text += newLine;
    }
    return text;
}

// A record file's text: the version field, then the record's fields in table order.
template <class Record> QString writeFields(const FieldTable<Record>& table, const Record& record) {
    return bracketed(dataVersion) + bracketedFields(table, record);
}

} // namespace vellorin
