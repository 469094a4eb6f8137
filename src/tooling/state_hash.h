// A hash of the gameplay state, written into recordings as check lines so that a replay can tell
// the first pass where the game no longer plays as it did when recorded.
#pragma once

#include <string>

// 16 hex digits over the scene, the frame counter (counted from `first_pass`: a battle's
// recording counts from the battle's start), the button counters, the battle, the chosen fighter
// (state, shots, laser, options, bomb), the battle-wide fighter values, the chosen enemy with its
// parts and pattern entries, the bullet pools, the items and gauges of the layout in use, the
// effect pools and animations and the random generator. Timing (the frame-rate average, the
// clock), anything only drawn and the rankings (a battle's own score enters them, and a shared
// replay meets other tables) are left out.
std::string GameStateHash(int first_pass = 0);
