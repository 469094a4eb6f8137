// Combat resolution of a playing frame: shots, laser and bombs against the enemy, bullets against
// the fighter, and the scoring they bring.
#pragma once

#include "world/battle_world.h"
#include "world/definitions.h"

// The combat step, run after the motion of every shot and bullet.
void ResolveCombat(BattleWorld& world, const Definitions& defs);
// The combat side of a battle start: the shot-hit gauge counter back to 0.
void ResetCombatForBattle(BattleStatus& battle);
