// The game's one source of chance. Replays depend on it giving the same numbers everywhere, so it
// is std::mt19937 (whose output the C++ standard fixes) reduced by a plain modulo; no library
// distribution, whose algorithm differs between standard libraries.
#include <cstdint>
#include <random>
#include <sstream>

#include "platform/platform.h"

namespace {

std::mt19937 generator(0);

}  // namespace

int GetRand(int max) {
    // A negative range has no numbers in it; drawing nothing keeps the sequence of later calls
    // the same whether or not such a call happened.
    if (max < 0) return 0;
    const std::uint32_t range = static_cast<std::uint32_t>(max) + 1u;
    return static_cast<int>(static_cast<std::uint32_t>(generator()) % range);
}

int SRand(int seed) {
    generator.seed(static_cast<std::uint32_t>(seed));
    return 0;
}

bool platform::SetRandomState(const std::string& state) {
    std::istringstream text(state);
    std::mt19937 read;
    if (!(text >> read)) return false;
    generator = read;
    return true;
}

std::string platform::RandomState() {
    std::ostringstream text;
    text << generator;
    return text.str();
}
