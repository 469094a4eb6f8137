// When a held button (or a running pattern step) fires: the shared firing rhythm.
#pragma once

// True when n mod s is 1, or when s is 1 and n is at least 1: with s 4 a button held for n frames
// fires on frames 1, 5, 9, ...; with s 1 on every frame. An interval below 1 never fires.
inline bool FireCadence(int n, int s) {
    if (s < 1) return false;
    return n % s == 1 || (s == 1 && n >= 1);
}
