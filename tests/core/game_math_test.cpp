// The game's own sine, cosine and arctangent: within one unit in the last place of the true
// value over the angles the game uses, and the very same bits on every machine (the hash of a
// dense table is pinned; ctest runs this again with glibc on its paths for processors without
// FMA, where its own sin and cos give other bits).
#include "core/game_math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/play_field.h"

namespace {

// How far `got` is from the true value `exact`, in units in the last place of the double nearest
// to it.
double UlpError(double got, long double exact) {
    const double nearest = static_cast<double>(exact);
    const double magnitude = std::fabs(nearest);
    const double ulp =
        magnitude == 0.0 ? DBL_TRUE_MIN : std::nextafter(magnitude, INFINITY) - magnitude;
    return static_cast<double>(std::fabs(static_cast<long double>(got) - exact) / ulp);
}

// The inputs: every whole degree of ten turns either way as the game turns degrees into radians,
// with both neighbours of each; the multiples of 90 degrees; a dense run over the turns the
// motion reaches; the arctangent's breakpoints and their neighbours; the very small and large.
std::vector<double> Inputs() {
    std::vector<double> inputs;
    const auto with_neighbours = [&inputs](double x) {
        inputs.push_back(x);
        inputs.push_back(std::nextafter(x, INFINITY));
        inputs.push_back(std::nextafter(x, -INFINITY));
    };
    for (int degrees = -3600; degrees <= 3600; degrees++) with_neighbours(Radians(degrees));
    for (int quarter = -400; quarter <= 400; quarter++) {
        with_neighbours(quarter * (kPi / 2.0));
        with_neighbours(quarter * 1.57079632679489661923);  // pi/2 as exact as a double holds it
    }
    for (int i = -200000; i <= 200000; i++) inputs.push_back(i * 1.0e-3);
    for (double edge : {0.4375, 0.6875, 1.1875, 2.4375, 1.0, 0.5, 1.5}) {
        with_neighbours(edge);
        with_neighbours(-edge);
    }
    for (int e = -60; e <= 60; e++) {
        with_neighbours(std::ldexp(1.0, e));
        with_neighbours(-3.0 * std::ldexp(1.0, e));
    }
    for (double big : {1.0e5, 1.0e6, 1.5e6, 12345.678}) with_neighbours(big);
    return inputs;
}

TEST(GameMath, WithinOneUlpOfTheTrueValue) {
    struct Function {
        const char* name;
        double (*ours)(double);
        long double (*exact)(long double);
        double largest;  // the inputs it promises one ulp for
    };
    const Function functions[] = {
        {"sine", Sine, sinl, 1.6e6},
        {"cosine", Cosine, cosl, 1.6e6},
        {"arctangent", ArcTangent, atanl, INFINITY},
    };
    const std::vector<double> inputs = Inputs();
    for (const Function& f : functions) {
        double worst = 0.0;
        double worst_at = 0.0;
        for (double x : inputs) {
            if (std::fabs(x) > f.largest) continue;
            const double error = UlpError(f.ours(x), f.exact(static_cast<long double>(x)));
            if (error > worst) {
                worst = error;
                worst_at = x;
            }
        }
        EXPECT_LT(worst, 1.0) << f.name << " at " << worst_at;
    }
}

TEST(GameMath, ExactWhereTheAnswerIsExact) {
    EXPECT_EQ(Sine(0.0), 0.0);
    EXPECT_TRUE(std::signbit(Sine(-0.0)));
    EXPECT_EQ(Cosine(0.0), 1.0);
    EXPECT_EQ(ArcTangent(0.0), 0.0);
    EXPECT_EQ(ArcTangent(INFINITY), 1.57079632679489661923);
    EXPECT_EQ(ArcTangent(-INFINITY), -1.57079632679489661923);
    EXPECT_TRUE(std::isnan(Sine(NAN)));
    EXPECT_TRUE(std::isnan(Cosine(INFINITY)));
    EXPECT_TRUE(std::isnan(ArcTangent(NAN)));
    // odd and even, to the bit
    for (double x : {0.1, 0.7853981633974483, 1.0, 2.5, 100.0, 1.0e7}) {
        EXPECT_EQ(Sine(-x), -Sine(x)) << x;
        EXPECT_EQ(Cosine(-x), Cosine(x)) << x;
        EXPECT_EQ(ArcTangent(-x), -ArcTangent(x)) << x;
    }
}

// FNV-1a over the bits of every result: one changed bit anywhere changes it.
std::uint64_t TableHash() {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int byte = 0; byte < 8; byte++) {
            hash ^= (bits >> (8 * byte)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (double x : Inputs()) {
        add(Sine(x));
        add(Cosine(x));
        add(ArcTangent(x));
    }
    // beyond the exact reduction the answers are still the same everywhere
    for (double big : {2.0e6, 1.0e9, 1.0e15, 1.0e300}) {
        add(Sine(big));
        add(Cosine(big));
    }
    return hash;
}

TEST(GameMath, TheSameBitsOnEveryMachine) {
    // made on x86-64 Linux; a machine that gives another value would play replays differently
    EXPECT_EQ(TableHash(), 0x43822002a2787c97ull);
}

}  // namespace
