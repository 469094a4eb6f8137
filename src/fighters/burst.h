// Bursts and the gauge: the burst clock, a full gauge turning into a bomb, and the burst button.
#pragma once

#include "world/battle_world.h"
#include "world/definitions.h"

// Once per frame while the fighter is alive: a running burst loses a frame (not while the enemy
// makes its entry) and its end clears the fighter's shots and laser and the enemy's bullets.
void UpdateBurstClock(BattleWorld& world, const Definitions& defs);
// Once per frame while the fighter is alive: with the `bomb` setting 1, a full gauge buys a bomb.
void GaugeToBomb(PlayerBattleState& battle, const Definitions& defs);
// When Burst is pressed while the fighter is alive: start, raise or cancel a burst.
void PressBurst(BattleWorld& world, const Definitions& defs);

// Whether the fighter's gauge is full (gauge / maximum exactly 1; never with a maximum of 0).
bool GaugeFull(const PlayerBattleState& battle);
