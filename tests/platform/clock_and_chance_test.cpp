// The headless clock moves only with Sleep, and GetRand gives the same numbers on every machine.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "headless_platform.h"
#include "platform/harness.h"
#include "platform/platform.h"

namespace {

class PlatformClock : public platform_test::HeadlessTest {};

TEST_F(PlatformClock, VirtualTimeMovesOnlyBySleep) {
    const int start = GetNowCount();
    EXPECT_EQ(GetNowCount(), start);
    Sleep(250);
    EXPECT_EQ(GetNowCount(), start + 250);
    Sleep(0);
    Sleep(-40);
    EXPECT_EQ(GetNowCount(), start + 250);
    Sleep(16);
    EXPECT_EQ(GetNowCount(), start + 266);
}

// Outputs of std::mt19937 seeded with 0 and 20240101, as the C++ standard fixes them.
constexpr std::uint32_t kSeed0[] = {2357136044u, 2546248239u, 3071714933u, 3626093760u,
                                    2588848963u, 3684848379u, 2340255427u, 3638918503u};
constexpr std::uint32_t kSeed20240101[] = {1924987041u, 3082498607u, 1154282813u, 2697322385u,
                                           92962356u,   3325302499u, 1451825215u, 786854937u};

TEST(PlatformChance, SeededSequencesArePinned) {
    SRand(0);
    for (std::uint32_t raw : kSeed0)
        EXPECT_EQ(GetRand(INT_MAX), static_cast<int>(raw % 0x80000000u));
    SRand(20240101);
    for (std::uint32_t raw : kSeed20240101) {
        EXPECT_EQ(GetRand(999), static_cast<int>(raw % 1000u));
    }
}

TEST(PlatformChance, RangesIncludeBothEnds) {
    struct Draw {
        int max;
        int expected;
    };
    // One draw each from seed 0's sequence.
    const Draw draws[] = {
        {0, 0}, {1, 1}, {2, 2}, {6, 2}, {99, 63}, {65535, 21243}, {INT_MAX, 192771779}};
    SRand(0);
    for (const Draw& draw : draws) EXPECT_EQ(GetRand(draw.max), draw.expected) << draw.max;
}

TEST(PlatformChance, NegativeRangeGivesZeroAndDrawsNothing) {
    SRand(0);
    EXPECT_EQ(GetRand(-1), 0);
    EXPECT_EQ(GetRand(INT_MIN), 0);
    EXPECT_EQ(GetRand(INT_MAX), static_cast<int>(kSeed0[0] % 0x80000000u));
}

// The state's text is the form GCC's std::mt19937 writes (the replays' "random" lines hold it),
// between any two numbers, and reading it back goes on with the same numbers: this build's
// library is GCC's, the browser's is another, and both must read and write the same replays.
TEST(PlatformChance, StateTextIsTheOneTheReplaysHold) {
    for (const int drawn : {0, 1, 623, 624, 625, 1247, 1248, 5000}) {
        std::mt19937 reference(20240101);
        SRand(20240101);
        for (int i = 0; i < drawn; i++) {
            ASSERT_EQ(GetRand(INT_MAX), static_cast<int>(reference() % 0x80000000u)) << i;
        }
        std::ostringstream text;
        text << reference;
        EXPECT_EQ(platform::RandomState(), text.str()) << drawn << " drawn";

        // a state written by the library's engine, read back: the same numbers on
        SRand(7);
        ASSERT_TRUE(platform::SetRandomState(text.str()));
        for (int i = 0; i < 700; i++) {
            ASSERT_EQ(GetRand(999), static_cast<int>(reference() % 1000u)) << drawn << "+" << i;
        }
    }
}

TEST(PlatformChance, BrokenStateTextIsRefusedAndChangesNothing) {
    std::mt19937 reference(5);
    std::ostringstream whole;
    whole << reference;
    const std::string words = whole.str().substr(0, whole.str().rfind(' '));
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"a word short", words.substr(0, words.rfind(' '))},
        {"no position", words},
        {"a position past the table", words + " 625"},
        {"a negative position", words + " -1"},
        {"a word wider than 32 bits", "4294967296 " + words.substr(words.find(' ') + 1) + " 624"},
        {"not numbers", "x " + words.substr(words.find(' ') + 1) + " 624"},
    };
    for (const auto& c : cases) {
        SRand(11);
        const std::string before = platform::RandomState();
        EXPECT_FALSE(platform::SetRandomState(c.text)) << c.what;
        EXPECT_EQ(platform::RandomState(), before) << c.what;
    }
    EXPECT_TRUE(platform::SetRandomState(words + " 624"));
}

}  // namespace
