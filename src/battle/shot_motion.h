// The motion step of a playing frame: the fighter's shots, the laser, the bomb and every enemy
// bullet.
#pragma once

#include "world/battle_world.h"
#include "world/definitions.h"

// Counts in `world.moved` the live shots and bullets it moved (those that died in the move too).
void MoveShotsAndBullets(BattleWorld& world, const Definitions& defs);
