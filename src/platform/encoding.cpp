// Shift-JIS (Windows code page 932) and UTF-8: the game's data and texts are Shift-JIS, SDL
// speaks UTF-8.
#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// glibc's "SHIFT_JIS" refuses characters every Windows-made file uses (circled digits, the
// fullwidth tilde, NEC extensions); "CP932" is what those files really are.
constexpr const char* kSjisName = "CP932";

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);  // what iconv_open fails with

iconv_t Converter(bool from_utf8) {
    static iconv_t to_utf8 = iconv_open("UTF-8", kSjisName);
    static iconv_t to_sjis = iconv_open(kSjisName, "UTF-8");
    return from_utf8 ? to_sjis : to_utf8;
}

bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

bool IsSjisLeadByte(unsigned char byte) {
    return (byte >= 0x81u && byte <= 0x9Fu) || (byte >= 0xE0u && byte <= 0xFCu);
}

// How many bytes a bad spot in the input spans: one Shift-JIS byte (its next byte may well be a
// good character of its own), or a UTF-8 lead byte with the continuation bytes that follow it.
size_t BadSpotLength(const char* at, size_t left, bool from_utf8) {
    size_t length = 1;
    if (from_utf8) {
        while (length < left && length < 4 &&
               IsUtf8Continuation(static_cast<unsigned char>(at[length]))) {
            ++length;
        }
    }
    return length;
}

constexpr const char* kQuestionMark = "?";
constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Converts, writing `bad` for each bad spot; returns whether there was none.
bool Convert(const std::string& input, bool from_utf8, std::string* output,
             const char* bad = kQuestionMark) {
    output->clear();
    iconv_t converter = Converter(from_utf8);
    bool exact = true;
    if (converter == kNoConverter) {
        // Without the converter, plain ASCII is still right; nothing else can be.
        for (char c : input) {
            const bool ascii = static_cast<unsigned char>(c) < 0x80u;
            if (ascii) {
                *output += c;
            } else {
                *output += bad;
            }
            exact = exact && ascii;
        }
        return exact;
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    size_t in_left = input.size();
    while (in_left > 0) {
        char buffer[256];
        char* out = buffer;
        size_t out_left = sizeof buffer;
        const size_t result = iconv(converter, &in, &in_left, &out, &out_left);
        output->append(buffer, static_cast<size_t>(out - buffer));
        if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
        // EILSEQ (a bad or unconvertible character) or EINVAL (cut off at the end).
        const size_t skip = BadSpotLength(in, in_left, from_utf8);
        in += skip;
        in_left -= skip;
        *output += bad;
        exact = false;
    }
    return exact;
}

}  // namespace

namespace platform {

std::string SjisToUtf8(const std::string& sjis) {
    std::string utf8;
    Convert(sjis, false, &utf8);
    return utf8;
}

std::string SjisToUtf8Marked(const std::string& sjis) {
    std::string utf8;
    Convert(sjis, false, &utf8, kReplacementCharacter);
    return utf8;
}

std::string Utf8ToSjis(const std::string& utf8) {
    std::string sjis;
    Convert(utf8, true, &sjis);
    return sjis;
}

}  // namespace platform

namespace platform::internal {

bool Utf8ToSjisExact(const std::string& utf8, std::string* sjis) {
    return Convert(utf8, true, sjis);
}

bool SjisToUtf8Exact(const std::string& sjis, std::string* utf8) {
    return Convert(sjis, false, utf8);
}

bool IsSjisLead(unsigned char byte) { return IsSjisLeadByte(byte); }

size_t SjisPrefixLength(const std::string& sjis, size_t max_bytes) {
    size_t length = 0;
    while (length < sjis.size()) {
        const size_t next =
            length + (IsSjisLeadByte(static_cast<unsigned char>(sjis[length])) ? 2 : 1);
        if (next > max_bytes || next > sjis.size()) break;
        length = next;
    }
    return length;
}

size_t LastUtf8CharLength(const std::string& utf8) {
    size_t length = 0;
    while (length < utf8.size() && length < 4) {
        ++length;
        if (!IsUtf8Continuation(static_cast<unsigned char>(utf8[utf8.size() - length]))) break;
    }
    return length;
}

}  // namespace platform::internal
