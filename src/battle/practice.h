// Practice in the test battle: Page Up and Page Down choose the boss's hit-point window to start
// in, and the battle restarts with the boss at the top of that window, so its patterns of that
// window come at once. Window 0 is the whole fight. Nothing of a test battle is ranked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/battle_world.h"
#include "world/definitions.h"

// Page Up and Page Down (DirectInput codes 0xC9 and 0xD1).
constexpr int kPracticeUpKey = 0xC9;
constexpr int kPracticeDownKey = 0xD1;

// A hit-point window of the enemy's patterns, in percent: they fire while lower < hit points
// <= upper.
struct PracticeWindow {
    double upper;
    double lower;
};

// The windows of an enemy's pattern list, highest first: one per distinct upper bound of the
// entries that take part (`no` not -1) and can fire (upper above 0), with the highest lower
// bound given for that upper bound. Window 0, the whole fight, is not among them.
std::vector<PracticeWindow> PracticeWindows(const PatternDef* patterns);

// The window a battle starts in: the chosen one, or none (the whole fight) outside the test
// battle, for window 0, or for a window the patterns (read again since) no longer have.
std::optional<PracticeWindow> StartWindow(const BattleStatus& battle,
                                          const std::vector<PracticeWindow>& windows);

// The boss's hit points at the top of `window`: the most whose percentage is at most its upper
// bound, at least 1.
int PracticeHitPoints(int hp_max, const PracticeWindow& window);

// The test battle's keys, before its update: while the battle has started (in play, paused or at
// its result), Page Down picks the next lower window and Page Up the next higher (window 0 above
// the first), and the battle restarts in it. Nothing happens at either end.
void UpdatePracticeKeys(BattleWorld& world, const Definitions& defs);

// "PRACTICE 2/4 60-30%", or "" for the whole fight (for the overlay).
std::string PracticeText(const BattleStatus& battle, const Definitions& defs);
