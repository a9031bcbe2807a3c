#include "platform/ShiftJis.h"

#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace vellorin {

namespace {

constexpr char32_t substitutionCharacter = U'\uFFFD';

// One iconv conversion descriptor, closed on scope exit.
class Converter {
public:
    Converter(const char* to, const char* from) : handle(iconv_open(to, from)) {}
    ~Converter() {
        if (valid())
            iconv_close(handle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return handle != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as possible; returns the errno that stopped it (0 at the end).
    int run(const char*& in, size_t& inLeft, QByteArray& out) {
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result =
                iconv(handle, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr - buffer);
            if (result == static_cast<size_t>(-1) && errno != E2BIG)
                return errno;
        }
        return 0;
    }

private:
    iconv_t handle;
};

// Length of the UTF-8 sequence that begins with `lead`.
int utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    return 4;
}

// The decoded text and how many bytes had to be substituted.
std::pair<QString, int> decodeCounting(const QByteArray& bytes) {
    Converter converter("UTF-32LE", "CP932");
    if (!converter.valid())
        return {QString::fromLatin1(bytes), 0};
    int substitutions = 0;
    QByteArray utf32;
    const char* in = bytes.constData();
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (converter.run(in, inLeft, utf32) != 0) {
        // An invalid or cut-off sequence: substitute one character for its first byte.
        const char32_t substitute = substitutionCharacter;
        utf32.append(reinterpret_cast<const char*>(&substitute), sizeof substitute);
        ++in;
        --inLeft;
        ++substitutions;
    }
    return {QString::fromUcs4(reinterpret_cast<const char32_t*>(utf32.constData()),
                              utf32.size() / sizeof(char32_t)),
            substitutions};
}

// Bytes the program takes for UTF-8: well-formed UTF-8 holding a character of three bytes or
// more, as every Japanese character is. Two-byte sequences alone decide nothing: pairs of
// half-width katakana in Shift_JIS look just like them ("ﾍ｢" is CD A2).
bool isJapaneseUtf8(const QByteArray& bytes) {
    if (std::none_of(bytes.begin(), bytes.end(),
                     [](char c) { return (static_cast<unsigned char>(c) & 0xE0) == 0xE0; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes);
    return !utf8.hasError() && std::any_of(decoded.begin(), decoded.end(),
                                           [](QChar c) { return c.unicode() >= 0x800; });
}

} // namespace

QString decodeShiftJis(const QByteArray& bytes) {
    return decodeCounting(bytes).first;
}

DecodedText decodeShiftJisChecked(const QByteArray& bytes) {
    auto [text, substitutions] = decodeCounting(bytes);
    return {std::move(text), substitutions == 0 && !isJapaneseUtf8(bytes)};
}

QByteArray encodeShiftJis(const QString& text) {
    Converter converter("CP932", "UTF-8");
    const QByteArray utf8 = text.toUtf8();
    if (!converter.valid())
        return utf8;
    QByteArray result;
    const char* in = utf8.constData();
    size_t inLeft = static_cast<size_t>(utf8.size());
    while (converter.run(in, inLeft, result) != 0) {
        result.append('?');
        const size_t skip =
            std::min<size_t>(utf8SequenceLength(static_cast<unsigned char>(*in)), inLeft);
        in += skip;
        inLeft -= skip;
    }
    return result;
}

} // namespace vellorin
