// The scanner of bracketed record text, on any decoded file content.
#include "FuzzSupport.h"
#include "datafiles/RecordText.h"
#include "platform/ShiftJis.h"

#include <algorithm>

using namespace vellorin;
using fuzz::require;

namespace {

// A scan cut short reads the same first fields as the whole scan; the casting registry
// reads names that way.
void checkShortScans(const QString& text, const RecordFields& whole) {
    const qsizetype n = text.size();
    std::vector<qsizetype> passCounts{n / 2, n, n + 1};
    for (qsizetype passes = 0; passes <= std::min<qsizetype>(n, 64); ++passes)
        passCounts.push_back(passes);
    for (const qsizetype passes : passCounts) {
        const RecordFields part = parseRecordText(text, passes);
        require(part.size() <= whole.size() && whole.all().mid(0, part.size()) == part.all(),
                "a short scan reads the first fields of the whole scan");
    }
}

// Whatever fields a writer can carry come back unchanged from the text it writes.
void checkWrittenFieldsReadBack(const RecordFields& whole) {
    QStringList carried;
    QString written;
    for (const QString& field : whole.all())
        if (fuzz::scannerReadsBack(field)) {
            carried += field;
            written += bracketed(field);
        }
    written += newLine;
    require(parseRecordText(written).all() == carried, "written fields read back unchanged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = decodeShiftJis(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const RecordFields whole = parseRecordText(text);
    require(whole.size() <= text.count(u']'), "every field is ended by a closing bracket");
    checkShortScans(text, whole);
    checkWrittenFieldsReadBack(whole);
    return 0;
}
