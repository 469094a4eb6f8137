// Shift-JIS (code page 932) and UTF-8 conversion: Japanese text survives the round trip, the
// characters only Windows' code page has are handled, and bad input turns into '?'.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "platform/platform.h"

namespace {

// Test names stay plain ASCII: other bytes are written as xNN.
std::string Readable(const char* bytes) {
    if (*bytes == '\0') return "empty";
    std::string out;
    for (const char* p = bytes; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (std::isalnum(byte) != 0) {
            out += *p;
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            out += 'x';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

struct Pair {
    const char* utf8;
    const char* sjis;
};

void PrintTo(const Pair& pair, std::ostream* out) { *out << Readable(pair.sjis); }

class PlatformEncodingPairs : public ::testing::TestWithParam<Pair> {};

TEST_P(PlatformEncodingPairs, BothWays) {
    EXPECT_EQ(platform::Utf8ToSjis(GetParam().utf8), GetParam().sjis);
    EXPECT_EQ(platform::SjisToUtf8(GetParam().sjis), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Characters, PlatformEncodingPairs,
                         ::testing::Values(Pair{"", ""}, Pair{"A~", "A~"},
                                           Pair{"ｱ", "\xB1"},       // half-width katakana: one byte
                                           Pair{"①", "\x87\x40"},   // NEC special character
                                           Pair{"～", "\x81\x60"},  // full-width tilde
                                           Pair{"－", "\x81\x7C"},  // full-width minus
                                           Pair{"弾幕", "\x92\x65\x96\x8B"}));

struct Bad {
    const char* input;
    const char* expected;
};

void PrintTo(const Bad& bad, std::ostream* out) { *out << Readable(bad.input); }

class PlatformEncodingBadSjis : public ::testing::TestWithParam<Bad> {};

TEST_P(PlatformEncodingBadSjis, BecomesQuestionMarks) {
    EXPECT_EQ(platform::SjisToUtf8(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Input, PlatformEncodingBadSjis,
                         ::testing::Values(Bad{"A\xFF"
                                               "B",
                                               "A?B"},
                                           Bad{"\x81", "?"},  // a lead byte cut off at the end
                                           Bad{"AB\x81", "AB?"}));

class PlatformEncodingBadUtf8 : public ::testing::TestWithParam<Bad> {};

TEST_P(PlatformEncodingBadUtf8, BecomesQuestionMarks) {
    EXPECT_EQ(platform::Utf8ToSjis(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Input, PlatformEncodingBadUtf8,
                         ::testing::Values(Bad{"a\xF0\x9F\x98\x80"
                                               "b",
                                               "a?b"},            // no CP932 form
                                           Bad{"\xE3\x81", "?"},  // cut off at the end
                                           Bad{"a\xE3\x81"
                                               "b",
                                               "a?b"},            // cut off mid-text
                                           Bad{"\x80x", "?x"}));  // a stray continuation

}  // namespace
