// Sine, cosine and arctangent in plain double arithmetic: the classic method of Sun's fdlibm
// (Cody-Waite reduction by pi/2 in three parts, then minimax polynomials on [-pi/4, pi/4]; the
// arctangent reduced to [0, 7/16] around four breakpoints). This file must be built without
// contraction (-ffp-contract=off, as the whole game is): a fused multiply-add gives other bits.
#include "core/game_math.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The biased exponent of a double: its bits 52..62.
int Exponent(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return static_cast<int>((bits >> 52) & 0x7ff);
}

// pi/2 cut into parts short enough that n times each is exact for the n the game meets.
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kHalfPi1 = 1.57079632673412561417e+00;   // the first 33 bits of pi/2
constexpr double kHalfPi1Tail = 6.07710050650619224932e-11;  // pi/2 - kHalfPi1
constexpr double kHalfPi2 = 6.07710050630396597660e-11;   // the next 33 bits
constexpr double kHalfPi2Tail = 2.02226624879595063154e-21;
constexpr double kHalfPi3 = 2.02226624871116645580e-21;   // and the next 33
constexpr double kHalfPi3Tail = 8.47842766036889956997e-32;
// Beyond this (about 2^20 pi/2) n times a part is no longer exact: the argument is first brought
// into (-2pi, 2pi) by fmod, exact and the same everywhere, though then not the true sine.
constexpr double kLargestReduced = 1.6e6;
constexpr double kTwoPi = 6.28318530717958647692;

// x - n pi/2 as the pair hi + lo, and n mod 4 (the quadrant).
int Reduce(double x, double* hi, double* lo) {
    if (std::fabs(x) <= 0.785398163397448279) {  // pi/4: already in place
        *hi = x;
        *lo = 0.0;
        return 0;
    }
    if (std::fabs(x) > kLargestReduced) x = std::fmod(x, kTwoPi);
    const double n = std::floor(x * kTwoOverPi + 0.5);
    double r = x - n * kHalfPi1;
    double w = n * kHalfPi1Tail;
    double y = r - w;
    // when a step cancelled many bits, the next part of pi/2 keeps the result exact
    const auto take_next_part = [&](double part, double tail) {
        const double before = r;
        w = n * part;
        r = before - w;
        w = n * tail - ((before - r) - w);
        y = r - w;
    };
    const int top = Exponent(x);
    if (top - Exponent(y) > 16) {
        take_next_part(kHalfPi2, kHalfPi2Tail);
        if (top - Exponent(y) > 49) take_next_part(kHalfPi3, kHalfPi3Tail);
    }
    *hi = y;
    *lo = (r - y) - w;
    const long long quadrant = static_cast<long long>(n) % 4;
    return static_cast<int>(quadrant < 0 ? quadrant + 4 : quadrant);
}

// sin(x + y) for |x + y| <= pi/4, y a small tail of x.
double SineKernel(double x, double y) {
    constexpr double kS1 = -1.66666666666666324348e-01;
    constexpr double kS2 = 8.33333333332248946124e-03;
    constexpr double kS3 = -1.98412698298579493134e-04;
    constexpr double kS4 = 2.75573137070700676789e-06;
    constexpr double kS5 = -2.50507602534068634195e-08;
    constexpr double kS6 = 1.58969099521155010221e-10;
    const double z = x * x;
    const double v = z * x;
    const double r = kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * kS6)));
    return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

// cos(x + y) for |x + y| <= pi/4.
double CosineKernel(double x, double y) {
    constexpr double kC1 = 4.16666666666666019037e-02;
    constexpr double kC2 = -1.38888888888741095749e-03;
    constexpr double kC3 = 2.48015872894767294178e-05;
    constexpr double kC4 = -2.75573143513906633035e-07;
    constexpr double kC5 = 2.08757232129817482790e-09;
    constexpr double kC6 = -1.13596475577881948265e-11;
    const double z = x * x;
    const double r = z * (kC1 + z * (kC2 + z * (kC3 + z * (kC4 + z * (kC5 + z * kC6)))));
    const double half_z = 0.5 * z;
    const double w = 1.0 - half_z;
    return w + (((1.0 - w) - half_z) + (z * r - x * y));
}

}  // namespace

double Sine(double x) {
    if (!std::isfinite(x)) return x - x;  // NaN, as the library gives
    double hi = 0.0;
    double lo = 0.0;
    switch (Reduce(x, &hi, &lo)) {
        case 0:
            return SineKernel(hi, lo);
        case 1:
            return CosineKernel(hi, lo);
        case 2:
            return -SineKernel(hi, lo);
        default:
            return -CosineKernel(hi, lo);
    }
}

double Cosine(double x) {
    if (!std::isfinite(x)) return x - x;
    double hi = 0.0;
    double lo = 0.0;
    switch (Reduce(x, &hi, &lo)) {
        case 0:
            return CosineKernel(hi, lo);
        case 1:
            return -SineKernel(hi, lo);
        case 2:
            return -CosineKernel(hi, lo);
        default:
            return SineKernel(hi, lo);
    }
}

double ArcTangent(double x) {
    // atan of the breakpoints 0.5, 1, 1.5 and infinity, each as a head and a tail
    static constexpr double kHead[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01,
                                       9.82793723247329054082e-01, 1.57079632679489655800e+00};
    static constexpr double kTail[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17,
                                       1.39033110312309984516e-17, 6.12323399573676603587e-17};
    static constexpr double kT[] = {
        3.33333333333329318027e-01,  -1.99999999998764832476e-01, 1.42857142725034663711e-01,
        -1.11111104054623557880e-01, 9.09088713343650656196e-02,  -7.69187620504482999495e-02,
        6.66107313738753120669e-02,  -5.83357013379057348645e-02, 4.97687799461593236017e-02,
        -3.65315727442169155270e-02, 1.62858201153657823623e-02,
    };
    if (std::isnan(x)) return x + x;
    const bool negative = std::signbit(x);
    double a = std::fabs(x);
    if (a >= 7.378697629483820646e19) {  // 2^66: the tail no longer counts
        return negative ? -(kHead[3] + kTail[3]) : kHead[3] + kTail[3];
    }
    int id = -1;
    if (a < 0.4375) {
        if (a < 3.725290298461914e-09) return x;  // 2^-28: atan x is x to the last bit
    } else if (a < 1.1875) {
        if (a < 0.6875) {
            id = 0;
            a = (2.0 * a - 1.0) / (2.0 + a);
        } else {
            id = 1;
            a = (a - 1.0) / (a + 1.0);
        }
    } else if (a < 2.4375) {
        id = 2;
        a = (a - 1.5) / (1.0 + 1.5 * a);
    } else {
        id = 3;
        a = -1.0 / a;
    }
    const double z = a * a;
    const double w = z * z;
    // the odd and even halves of the polynomial, summed apart for accuracy
    const double s1 = z * (kT[0] + w * (kT[2] + w * (kT[4] + w * (kT[6] + w * (kT[8] + w * kT[10])))));
    const double s2 = w * (kT[1] + w * (kT[3] + w * (kT[5] + w * (kT[7] + w * kT[9]))));
    if (id < 0) return negative ? -(a - a * (s1 + s2)) : a - a * (s1 + s2);
    const double result = kHead[id] - ((a * (s1 + s2) - kTail[id]) - a);
    return negative ? -result : result;
}
