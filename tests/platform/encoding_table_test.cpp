// The game's own CP932 table: hand-picked characters and bad input convert as they always did,
// and on glibc the conversion is held against iconv "CP932", which the game used before, for
// every byte, every pair of bytes and every code point, so no file or replay reads differently.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

#if defined(__GLIBC__)
#include <iconv.h>

#include <cerrno>
#endif

namespace {

// Writes each byte as two upper-case hex digits separated by spaces, e.g. "\x81\x60" becomes "81
// 60", and gives "(empty)" when there are no bytes, so an empty conversion still reads clearly.
// The tests compare Hex strings rather than raw bytes so that a failure prints the bytes readably.
std::string Hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (!out.empty()) out += ' ';
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xF];
    }
    return out.empty() ? "(empty)" : out;
}

// Encodes one code point as UTF-8 in one to four bytes, e.g. U+FF5E gives EF BD 9E. It does not
// reject surrogates or values past U+10FFFF, so callers skip the surrogate range themselves.
std::string Utf8(char32_t code_point) {
    std::string out;
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | code_point >> 6);
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | code_point >> 12);
        out += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code_point >> 18);
        out += static_cast<char>(0x80 | (code_point >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
    return out;
}

// One conversion: input and expected output bytes, and exact, the flag the conversion must return,
// false whenever any part of the input became a mark.
struct Case {
    const char* what;
    std::string input;
    std::string output;
    bool exact;
};

// gtest prints a parameter through this, so a failing case names itself and its input in hex.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what << " (" << Hex(c.input) << ")"; }

class PlatformEncodingTableFromSjis : public ::testing::TestWithParam<Case> {};

TEST_P(PlatformEncodingTableFromSjis, Converts) {
    std::string utf8;
    EXPECT_EQ(platform::internal::SjisToUtf8Exact(GetParam().input, &utf8), GetParam().exact);
    EXPECT_EQ(Hex(utf8), Hex(GetParam().output));
}

// A bad lead byte costs one '?' and the byte after it is read again on its own: 81 7F gives '?'
// then 7F, and 85 81 40 gives '?' then the pair 81 40 as U+3000. NUL converts like any other byte
// instead of ending the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformEncodingTableFromSjis,
    ::testing::Values(
        Case{"backslash stays ASCII", "\x5C", "\\", true},
        Case{"tilde stays ASCII", "\x7E", "~", true},
        Case{"wave dash is the fullwidth tilde", "\x81\x60", Utf8(0xFF5E), true},
        Case{"fullwidth backslash", "\x81\x5F", Utf8(0xFF3C), true},
        Case{"halfwidth katakana, first", "\xA1", Utf8(0xFF61), true},
        Case{"halfwidth katakana, last", "\xDF", Utf8(0xFF9F), true},
        Case{"NEC row 13 circled one", "\x87\x40", Utf8(0x2460), true},
        Case{"IBM extension small roman one", "\xFA\x40", Utf8(0x2170), true},
        Case{"NEC-selected IBM extension", "\xED\x40", Utf8(0x7E8A), true},
        Case{"second byte 0x5C, then a backslash", "\x95\x5C\x5C", Utf8(0x8868) + "\\", true},
        Case{"user-defined area, first", "\xF0\x40", Utf8(0xE000), true},
        Case{"user-defined area, last", "\xF9\xFC", Utf8(0xE757), true},
        Case{"undefined single bytes", std::string("\x80\xA0\xFD\xFE\xFF", 5), "?????", false},
        Case{"lead byte of an empty row: one bad byte", "\x85\x40", "?@", false},
        Case{"second byte out of range is read again", "\x81\x7F", "?\x7F", false},
        Case{"second byte below the range is read again", "\x81\x39", "?9", false},
        Case{"after a bad pair, its second byte may start a character", "\x85\x81\x40",
             "?" + Utf8(0x3000), false},
        Case{"lead byte cut off", "AB\xE0", "AB?", false},
        Case{"NUL", std::string(1, '\0'), std::string(1, '\0'), true}));

class PlatformEncodingTableToSjis : public ::testing::TestWithParam<Case> {};

TEST_P(PlatformEncodingTableToSjis, Converts) {
    std::string sjis;
    EXPECT_EQ(platform::internal::Utf8ToSjisExact(GetParam().input, &sjis), GetParam().exact);
    EXPECT_EQ(Hex(sjis), Hex(GetParam().output));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformEncodingTableToSjis,
    ::testing::Values(
        Case{"backslash", "\\", "\x5C", true}, Case{"tilde", "~", "\x7E", true},
        Case{"yen sign is written as the backslash", Utf8(0xA5), "\x5C", true},
        Case{"overline is written as the tilde", Utf8(0x203E), "\x7E", true},
        Case{"fullwidth tilde", Utf8(0xFF5E), "\x81\x60", true},
        Case{"wave dash is written as the fullwidth tilde", Utf8(0x301C), "\x81\x60", true},
        Case{"em dash is written as the horizontal bar", Utf8(0x2014), "\x81\x5C", true},
        Case{"circled one: NEC row 13", Utf8(0x2460), "\x87\x40", true},
        Case{"small roman one: the IBM code, not NEC's copy", Utf8(0x2170), "\xFA\x40", true},
        Case{"approximately equal: row 2, not NEC row 13", Utf8(0x2252), "\x81\xE0", true},
        Case{"fullwidth not sign: row 1", Utf8(0xFFE2), "\x81\xCA", true},
        Case{"a kanji with second byte 0x5C", Utf8(0x8868), "\x95\x5C", true},
        Case{"halfwidth katakana", Utf8(0xFF71), "\xB1", true},
        Case{"private use", Utf8(0xE000), "\xF0\x40", true},
        Case{"a tag character vanishes", "a" + Utf8(0xE0001) + "b", "ab", true},
        Case{"U+0080 has no form", Utf8(0x80), "?", false},
        Case{"e acute has no form", Utf8(0xE9), "?", false},
        Case{"emoji", "a\xF0\x9F\x98\x80z", "a?z", false},
        Case{"overlong slash", "\xC0\xAF", "?", false},
        Case{"overlong three-byte slash", "\xE0\x80\xAF", "?", false},
        Case{"surrogate", "\xED\xA0\x80", "?", false},
        Case{"past U+10FFFF", "\xF4\x90\x80\x80", "?", false},
        Case{"never a UTF-8 byte", "\xF5\x80", "?", false},
        Case{"stray continuation bytes: four to a mark", "\x80\x80\x80\x80\x80z", "??z", false},
        Case{"cut off mid-text", "a\xE3\x81z", "a?z", false},
        Case{"cut off at the end", "\xE3\x81", "?", false},
        Case{"a character with no form swallows a stray continuation", "\xC3\xA9\x80", "?",
             false}));

// The marked form writes U+FFFD where the plain form writes '?': one for 80, one for 81 before the
// re-read 7F, and one for the final 81 that has no second byte.
TEST(PlatformEncodingTable, MarkedFormMarksEachBadByte) {
    const std::string kMark = Utf8(0xFFFD);
    EXPECT_EQ(platform::SjisToUtf8Marked("A\x80\x81\x7F\x81"),
              "A" + kMark + kMark + "\x7F" + kMark);
}

#if defined(__GLIBC__)

// What the game converted with before its own table: glibc's iconv "CP932", each spot where it
// stops becoming one mark (one byte of Shift-JIS, or a UTF-8 lead byte with its continuation
// bytes).
class Reference {
  public:
    // iconv_open gives (iconv_t)-1 when it cannot convert between the two names; Ready tests for
    // that, and the destructor closes only an opened converter.
    Reference(const char* to, const char* from) : converter_(iconv_open(to, from)) {}
    ~Reference() {
        if (Ready()) iconv_close(converter_);
    }
    // Copying is deleted so that one converter is never closed twice.
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    bool Ready() const { return converter_ != reinterpret_cast<iconv_t>(-1); }

    // Runs iconv over the whole input into 256-byte output pieces, appending each piece. A stop
    // only because the buffer is full (E2BIG) just goes on; any other stop skips one byte, appends
    // mark and sets exact to false. From UTF-8 the skip also takes up to three continuation bytes
    // that follow, so 80 80 80 80 80 7A gives one mark for the first four, one for the fifth, then
    // 'z'. errno is read only when iconv returned -1.
    bool Convert(const std::string& input, bool from_utf8, const std::string& mark,
                 std::string* output) const {
        output->clear();
        // With null pointers iconv returns the converter to its initial state, so an earlier input
        // cut off mid-character cannot affect this one.
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        // iconv advances the input pointer through a non-const buffer, so it works on a copy
        // instead of the caller's string.
        std::string in_copy = input;
        char* in = in_copy.data();
        size_t in_left = in_copy.size();
        bool exact = true;
        while (in_left > 0) {
            char buffer[256];
            char* out = buffer;
            size_t out_left = sizeof buffer;
            const size_t result = iconv(converter_, &in, &in_left, &out, &out_left);
            output->append(buffer, static_cast<size_t>(out - buffer));
            if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
            size_t skip = 1;
            while (from_utf8 && skip < in_left && skip < 4 &&
                   (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) {
                ++skip;
            }
            in += skip;
            in_left -= skip;
            *output += mark;
            exact = false;
        }
        return exact;
    }

  private:
    iconv_t converter_;
};

class PlatformEncodingTableAgainstIconv : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without both converters the comparison cannot run, so each test stops here with that
        // message.
        ASSERT_TRUE(from_sjis_.Ready() && to_sjis_.Ready()) << "this glibc has no CP932";
    }

    // Every difference in both result and exactness is a failure; the count keeps a broken
    // table from flooding the log.
    void ExpectSameFromSjis(const std::string& sjis) {
        std::string ours;
        std::string theirs;
        const bool ours_exact = platform::internal::SjisToUtf8Exact(sjis, &ours);
        const bool theirs_exact = from_sjis_.Convert(sjis, false, "?", &theirs);
        std::string theirs_marked;
        // A second run with U+FFFD as the mark gives what SjisToUtf8Marked must return; the input
        // stops at the same places, so its exactness matches the first run's and is not kept.
        from_sjis_.Convert(sjis, false, Utf8(0xFFFD), &theirs_marked);
        if (ours != theirs || ours_exact != theirs_exact ||
            platform::SjisToUtf8Marked(sjis) != theirs_marked) {
            Report("Shift-JIS " + Hex(sjis) + ": ours " + Hex(ours) + ", iconv's " + Hex(theirs));
        }
    }

    // From UTF-8 only the '?' form and its exactness are compared; no marked form is checked in
    // this direction.
    void ExpectSameToSjis(const std::string& utf8) {
        std::string ours;
        std::string theirs;
        const bool ours_exact = platform::internal::Utf8ToSjisExact(utf8, &ours);
        const bool theirs_exact = to_sjis_.Convert(utf8, true, "?", &theirs);
        if (ours != theirs || ours_exact != theirs_exact) {
            Report("UTF-8 " + Hex(utf8) + ": ours " + Hex(ours) + (ours_exact ? "" : " (inexact)") +
                   ", iconv's " + Hex(theirs) + (theirs_exact ? "" : " (inexact)"));
        }
    }

  private:
    void Report(const std::string& what) {
        if (++failures_ <= 20) ADD_FAILURE() << what;
    }

    // iconv_open takes the target first: from_sjis_ turns CP932 into UTF-8, to_sjis_ the reverse.
    Reference from_sjis_{"UTF-8", "CP932"};
    Reference to_sjis_{"CP932", "UTF-8"};
    int failures_ = 0;
};

// 256 single bytes and 65,536 pairs, each compared in all three forms.
TEST_F(PlatformEncodingTableAgainstIconv, EveryByteAndEveryPairOfBytes) {
    // the pairs hold every lead byte with every second byte, and every lead byte cut off
    for (int first = 0; first < 0x100; ++first) {
        ExpectSameFromSjis(std::string(1, static_cast<char>(first)));
        for (int second = 0; second < 0x100; ++second) {
            ExpectSameFromSjis({static_cast<char>(first), static_cast<char>(second)});
        }
    }
}

// 0x110000 code points less the 2,048 surrogates: 1,112,064 conversions.
TEST_F(PlatformEncodingTableAgainstIconv, EveryCodePoint) {
    // the surrogates are not UTF-8; their three-byte forms are among the malformed inputs
    for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
        if (code_point < 0xD800 || code_point > 0xDFFF) ExpectSameToSjis(Utf8(code_point));
    }
}

// Every byte and every pair again, this time read as UTF-8.
TEST_F(PlatformEncodingTableAgainstIconv, MalformedUtf8) {
    for (int first = 0; first < 0x100; ++first) {
        ExpectSameToSjis(std::string(1, static_cast<char>(first)));
        for (int second = 0; second < 0x100; ++second) {
            ExpectSameToSjis({static_cast<char>(first), static_cast<char>(second)});
        }
    }
    // longer forms: every lead byte from 0xC0, followed by bytes at the edges of the ranges
    // some lead bytes allow (overlong forms, surrogates, past U+10FFFF) and by bytes that end a
    // character early
    const char kEdges[] = {'\x00', 'A',    '\x7F', '\x80', '\x8F', '\x90', '\x9F',
                           '\xA0', '\xBF', '\xC0', '\xE3', '\xF0', '\xFF'};
    // 64 lead bytes with 13 edge bytes in each later place: 10,816 three-byte inputs and 140,608
    // four-byte ones.
    for (int first = 0xC0; first < 0x100; ++first) {
        for (const char second : kEdges) {
            for (const char third : kEdges) {
                const std::string start = {static_cast<char>(first), second, third};
                ExpectSameToSjis(start);
                for (const char fourth : kEdges) ExpectSameToSjis(start + fourth);
            }
        }
    }
}

// Mixed text of good and bad pieces, so that what follows a bad spot is checked too. The
// generator's numbers are fixed by the C++ standard, so every run checks the same texts.
TEST_F(PlatformEncodingTableAgainstIconv, MixedText) {
    std::mt19937 random(20240601);
    // pick(count) gives a number from 0 to count - 1.
    const auto pick = [&random](std::uint32_t count) { return random() % count; };
    for (int text = 0; text < 20000; ++text) {
        std::string sjis;
        std::string utf8;
        // One to eight pieces per text; the Shift-JIS and UTF-8 texts are built side by side from
        // separate draws and share no content.
        const std::uint32_t pieces = 1 + pick(8);
        for (std::uint32_t piece = 0; piece < pieces; ++piece) {
            switch (pick(4)) {
                case 0:  // any byte
                    sjis += static_cast<char>(pick(0x100));
                    utf8 += static_cast<char>(pick(0x100));
                    break;
                case 1:  // a lead byte and any byte
                    // 0x81 plus 0..0x7B spans the lead bytes 81..FC, followed by any byte; the
                    // UTF-8 text gets one stray continuation byte, 80..BF.
                    sjis += static_cast<char>(0x81 + pick(0x7C));
                    sjis += static_cast<char>(pick(0x100));
                    utf8 += static_cast<char>(0x80 + pick(0x40));
                    break;
                case 2: {  // a character somewhere in Unicode, most often where CP932 has some
                    const char32_t code_point =
                        pick(2) == 0 ? pick(0x10000) : 0x3000 + pick(0x7000);
                    if (code_point < 0xD800 || code_point > 0xDFFF) utf8 += Utf8(code_point);
                    sjis += ' ';
                    break;
                }
                default: {  // a character cut short
                    // 0x800..0xFFFF always takes three bytes, and only the first one or two are
                    // kept; the Shift-JIS text gets a lead byte E0..FC, whose second byte is
                    // whatever the next piece brings, if any.
                    const std::string whole = Utf8(0x800 + pick(0x10000 - 0x800));
                    utf8 += whole.substr(0, 1 + pick(2));
                    sjis += static_cast<char>(0xE0 + pick(0x1D));
                    break;
                }
            }
        }
        ExpectSameFromSjis(sjis);
        ExpectSameToSjis(utf8);
    }
}

#endif  // __GLIBC__

}  // namespace
