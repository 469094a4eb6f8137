// Holding a value to a range.
#pragma once

// `value` held to low..high; with an empty range (high below low) the result is low or high, as
// the value lies below low or not. (std::clamp leaves that case undefined.)
constexpr int Clamp(int value, int low, int high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// An index held inside a table of `count` entries: below 0 gives the first, past the end the last.
constexpr int HeldIndex(int value, int count) {
    if (value < 0) return 0;
    return value >= count ? count - 1 : value;
}
