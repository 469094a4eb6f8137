// The game's one source of chance. Replays depend on it giving the same numbers everywhere, so it
// is the 32-bit Mersenne Twister (MT19937, whose output the C++ standard fixes) reduced by a plain
// modulo; no library distribution, whose algorithm differs between standard libraries. The
// generator is our own, not std::mt19937: the standard leaves its text form to each library
// (GCC's writes the 624 words and a position, the browser's library another order), and that
// text is in the state hash and in every battle replay's "random" line. Ours writes GCC's form,
// which the replays already hold.
#include <cstdint>
#include <sstream>

#include "platform/harness.h"
#include "platform/platform.h"

namespace {

constexpr int kWords = 624;
constexpr int kShift = 397;
constexpr std::uint32_t kTwist = 0x9908B0DFu;
constexpr std::uint32_t kUpper = 0x80000000u;
constexpr std::uint32_t kLower = 0x7FFFFFFFu;

struct Twister {
    std::uint32_t words[kWords] = {};
    int next = kWords;  // the word the next number tempers; kWords: all are used

    void Seed(std::uint32_t seed) {
        words[0] = seed;
        for (int i = 1; i < kWords; i++) {
            words[i] =
                1812433253u * (words[i - 1] ^ (words[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
        }
        next = kWords;
    }

    // All 624 words anew at once (so the text between numbers is GCC's).
    void Twist() {
        const auto mix = [](std::uint32_t high, std::uint32_t low) {
            const std::uint32_t y = (high & kUpper) | (low & kLower);
            return (y >> 1) ^ ((y & 1u) != 0 ? kTwist : 0u);
        };
        int k = 0;
        for (; k < kWords - kShift; k++) words[k] = words[k + kShift] ^ mix(words[k], words[k + 1]);
        for (; k < kWords - 1; k++) {
            words[k] = words[k + kShift - kWords] ^ mix(words[k], words[k + 1]);
        }
        words[kWords - 1] = words[kShift - 1] ^ mix(words[kWords - 1], words[0]);
        next = 0;
    }

    std::uint32_t Next() {
        if (next >= kWords) Twist();
        std::uint32_t y = words[next++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }
};

Twister generator = [] {
    Twister made;
    made.Seed(0);
    return made;
}();

}  // namespace

int GetRand(int max) {
    // A negative range has no numbers in it; drawing nothing keeps the sequence of later calls
    // the same whether or not such a call happened.
    if (max < 0) return 0;
    const std::uint32_t range = static_cast<std::uint32_t>(max) + 1u;
    return static_cast<int>(generator.Next() % range);
}

int SRand(int seed) {
    generator.Seed(static_cast<std::uint32_t>(seed));
    return 0;
}

// The 624 words and the position, separated by spaces.
bool platform::SetRandomState(const std::string& state) {
    std::istringstream text(state);
    Twister read;
    for (std::uint32_t& word : read.words) {
        unsigned long long value = 0;
        if (!(text >> value) || value > 0xFFFFFFFFull) return false;
        word = static_cast<std::uint32_t>(value);
    }
    long long next = 0;
    // a position past the table would temper a word outside it
    if (!(text >> next) || next < 0 || next > kWords) return false;
    read.next = static_cast<int>(next);
    generator = read;
    return true;
}

std::string platform::RandomState() {
    std::string text;
    text.reserve(kWords * 11 + 4);
    for (const std::uint32_t word : generator.words) {
        text += std::to_string(word);
        text += ' ';
    }
    text += std::to_string(generator.next);
    return text;
}
