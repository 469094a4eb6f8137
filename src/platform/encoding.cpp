// Shift-JIS (Windows code page 932) and UTF-8: the game's data and texts are Shift-JIS, SDL
// speaks UTF-8.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// The game converts with a table of its own rather than the C library's: Windows builds have no
// iconv, the browser's has no CP932 (and reads 0x8160 as U+301C), and a replay or a fighter file
// must read the same everywhere. scripts/make-cp932-table makes it from glibc's iconv "CP932",
// which is what the game converted with before, so nothing made until now reads differently.
#include "platform/cp932_table.inc"

// The row of a lead byte in kCp932DoubleByte, or -1 when the byte is no lead byte.
int LeadRow(unsigned char byte) {
    int row = 0;
    for (const auto& range : kCp932LeadRanges) {
        if (byte >= range[0] && byte <= range[1]) return row + (byte - range[0]);
        row += range[1] - range[0] + 1;
    }
    return -1;
}

bool IsSjisLeadByte(unsigned char byte) { return LeadRow(byte) >= 0; }

bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The code point of a byte that is a character by itself; false for any other byte.
bool SingleByteCodePoint(unsigned char byte, char32_t* code_point) {
    for (const Cp932ByteRun& run : kCp932ByteRuns) {
        if (byte >= run.first && byte <= run.last) {
            *code_point = static_cast<char32_t>(run.code_point + (byte - run.first));
            return true;
        }
    }
    return false;
}

// The code point of a lead byte's row and a second byte; false when the pair is no character.
bool DoubleByteCodePoint(int row, unsigned char trail, char32_t* code_point) {
    if (trail < kCp932TrailFirst || trail > kCp932TrailLast) return false;
    const std::uint16_t value = kCp932DoubleByte[static_cast<std::size_t>(row) * kCp932TrailCount +
                                                 (trail - kCp932TrailFirst)];
    if (value == 0) return false;
    *code_point = value;
    return true;
}

bool ByCodePoint(const Cp932Encoding& a, const Cp932Encoding& b) {
    return a.code_point < b.code_point;
}

// Every code point with a CP932 form, sorted; made once from the decoding table and the choices
// it cannot give by itself (a code point several codes decode to, or none).
const std::vector<Cp932Encoding>& EncodingTable() {
    static const std::vector<Cp932Encoding> table = [] {
        std::vector<Cp932Encoding> encodings(std::begin(kCp932EncodingChoices),
                                             std::end(kCp932EncodingChoices));
        const auto add = [&encodings](char32_t code_point, unsigned code) {
            const Cp932Encoding encoding{static_cast<std::uint32_t>(code_point),
                                         static_cast<std::uint16_t>(code)};
            // a code point the choices name is written as they say
            if (!std::binary_search(std::begin(kCp932EncodingChoices),
                                    std::end(kCp932EncodingChoices), encoding, ByCodePoint)) {
                encodings.push_back(encoding);
            }
        };
        for (unsigned byte = 0; byte < 0x100u; ++byte) {
            char32_t code_point = 0;
            if (!IsSjisLeadByte(static_cast<unsigned char>(byte)) &&
                SingleByteCodePoint(static_cast<unsigned char>(byte), &code_point)) {
                add(code_point, byte);
            }
        }
        for (unsigned lead = 0; lead < 0x100u; ++lead) {
            const int row = LeadRow(static_cast<unsigned char>(lead));
            if (row < 0) continue;
            for (unsigned trail = kCp932TrailFirst; trail <= kCp932TrailLast; ++trail) {
                char32_t code_point = 0;
                if (DoubleByteCodePoint(row, static_cast<unsigned char>(trail), &code_point)) {
                    add(code_point, lead << 8 | trail);
                }
            }
        }
        std::sort(encodings.begin(), encodings.end(), ByCodePoint);
        return encodings;
    }();
    return table;
}

// How a code point is written: false when it has no CP932 form, true with an empty `code_bytes`
// for the code points that are dropped without a trace.
bool EncodeCodePoint(char32_t code_point, std::string* code_bytes) {
    code_bytes->clear();
    for (const auto& range : kCp932Dropped) {
        if (code_point >= range[0] && code_point <= range[1]) return true;
    }
    const std::vector<Cp932Encoding>& table = EncodingTable();
    const auto found =
        std::lower_bound(table.begin(), table.end(),
                         Cp932Encoding{static_cast<std::uint32_t>(code_point), 0}, ByCodePoint);
    if (found == table.end() || found->code_point != code_point) return false;
    if (found->code > 0xFFu) *code_bytes += static_cast<char>(found->code >> 8);
    *code_bytes += static_cast<char>(found->code & 0xFFu);
    return true;
}

void AppendUtf8(char32_t code_point, std::string* utf8) {
    const auto byte = [utf8](char32_t bits) { *utf8 += static_cast<char>(bits); };
    if (code_point < 0x80u) {
        byte(code_point);
    } else if (code_point < 0x800u) {
        byte(0xC0u | code_point >> 6);
        byte(0x80u | (code_point & 0x3Fu));
    } else if (code_point < 0x10000u) {
        byte(0xE0u | code_point >> 12);
        byte(0x80u | (code_point >> 6 & 0x3Fu));
        byte(0x80u | (code_point & 0x3Fu));
    } else {
        byte(0xF0u | code_point >> 18);
        byte(0x80u | (code_point >> 12 & 0x3Fu));
        byte(0x80u | (code_point >> 6 & 0x3Fu));
        byte(0x80u | (code_point & 0x3Fu));
    }
}

// The length of the well-formed UTF-8 character at `at`, with its code point; 0 when the bytes
// there are none: a stray continuation byte, an overlong form, a surrogate, a code point past
// U+10FFFF, a byte that is never UTF-8, or a character cut off.
std::size_t ReadUtf8(const std::string& utf8, std::size_t at, char32_t* code_point) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80u) {
        *code_point = lead;
        return 1;
    } else if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        value = lead & 0x0Fu;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return 0;
    }
    if (utf8.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at + i]);
        if (!IsUtf8Continuation(next)) return 0;
        value = value << 6 | (next & 0x3Fu);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80u, 0x800u, 0x10000u};  // below: overlong
    if (value < kLeast[length] || value > 0x10FFFFu || (value >= 0xD800u && value <= 0xDFFFu)) {
        return 0;
    }
    *code_point = value;
    return length;
}

// A bad spot in UTF-8 is its lead byte with the continuation bytes that follow it (up to four
// bytes in all), so a broken character costs one mark however long it was.
std::size_t BadUtf8Length(const std::string& utf8, std::size_t at) {
    std::size_t length = 1;
    while (at + length < utf8.size() && length < 4 &&
           IsUtf8Continuation(static_cast<unsigned char>(utf8[at + length]))) {
        ++length;
    }
    return length;
}

constexpr const char* kQuestionMark = "?";
constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Converts, writing `bad` for each bad spot; returns whether there was none. A bad spot in
// Shift-JIS is one byte: after a lead byte whose pair is no character, the next byte may well be
// a good character of its own.
bool FromSjis(const std::string& sjis, std::string* utf8, const char* bad = kQuestionMark) {
    utf8->clear();
    bool exact = true;
    std::size_t at = 0;
    while (at < sjis.size()) {
        const auto byte = static_cast<unsigned char>(sjis[at]);
        const int row = LeadRow(byte);
        char32_t code_point = 0;
        std::size_t length = 1;
        bool good = false;
        if (row < 0) {
            good = SingleByteCodePoint(byte, &code_point);
        } else if (at + 1 < sjis.size()) {
            good = DoubleByteCodePoint(row, static_cast<unsigned char>(sjis[at + 1]), &code_point);
            if (good) length = 2;
        }
        if (good) {
            AppendUtf8(code_point, utf8);
        } else {
            *utf8 += bad;
            exact = false;
        }
        at += length;
    }
    return exact;
}

bool ToSjis(const std::string& utf8, std::string* sjis) {
    sjis->clear();
    bool exact = true;
    std::string code_bytes;
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t code_point = 0;
        const std::size_t length = ReadUtf8(utf8, at, &code_point);
        if (length > 0 && EncodeCodePoint(code_point, &code_bytes)) {
            *sjis += code_bytes;
            at += length;
        } else {
            *sjis += kQuestionMark;
            exact = false;
            at += BadUtf8Length(utf8, at);
        }
    }
    return exact;
}

}  // namespace

namespace platform {

std::string SjisToUtf8(const std::string& sjis) {
    std::string utf8;
    FromSjis(sjis, &utf8);
    return utf8;
}

std::string SjisToUtf8Marked(const std::string& sjis) {
    std::string utf8;
    FromSjis(sjis, &utf8, kReplacementCharacter);
    return utf8;
}

std::string Utf8ToSjis(const std::string& utf8) {
    std::string sjis;
    ToSjis(utf8, &sjis);
    return sjis;
}

}  // namespace platform

namespace platform::internal {

bool Utf8ToSjisExact(const std::string& utf8, std::string* sjis) { return ToSjis(utf8, sjis); }

bool SjisToUtf8Exact(const std::string& sjis, std::string* utf8) { return FromSjis(sjis, utf8); }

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
