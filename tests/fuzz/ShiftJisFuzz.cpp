// Conversion between Shift_JIS bytes and text, in both directions.
#include "FuzzSupport.h"
#include "platform/ShiftJis.h"

#include <algorithm>

using namespace vellorin;
using fuzz::require;

namespace {

// Any bytes decode; saving the text again keeps every character that Shift_JIS holds and
// writes "?" in place of each undecodable byte.
void checkDecodedBytes(const QByteArray& bytes) {
    const QString text = decodeShiftJis(bytes);
    require(text.size() <= bytes.size(), "decoding makes no more characters than bytes");
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; });
    require(!ascii || text == QString::fromLatin1(bytes), "ASCII decodes as itself");

    const QByteArray saved = encodeShiftJis(text);
    const QString reread = decodeShiftJis(saved);
    require(reread.size() == text.size(), "saving keeps one character for each character");
    for (qsizetype i = 0; i < text.size(); ++i)
        require(reread[i] == text[i] ||
                    (text[i] == QChar::ReplacementCharacter && reread[i] == u'?'),
                "saving keeps every decoded character");
    require(encodeShiftJis(reread) == saved, "a saved text saves to the same bytes again");
}

// Any text, even with stray surrogates, encodes to bytes that decode without a fault.
void checkEncodedText(const QByteArray& bytes) {
    const QString text(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    const QString reread = decodeShiftJis(encodeShiftJis(text));
    require(!reread.contains(QChar::ReplacementCharacter), "the encoder writes valid Shift_JIS");
    require(reread.size() <= text.size(), "encoding makes no more characters than it was given");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkDecodedBytes(bytes);
    checkEncodedText(bytes);
    return 0;
}
