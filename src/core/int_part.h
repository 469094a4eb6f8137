// The integer part of a position or speed, as the drawing calls and shot spawns take it, made safe
// for values no int can hold (data files are not range-checked).
#pragma once

#include <cmath>

// Truncates toward zero; a value beyond the int range is held at its end and a NaN gives 0, where
// a plain cast would be undefined.
inline int IntPart(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}
