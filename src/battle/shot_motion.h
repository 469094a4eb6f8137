// The motion step of a playing frame: the fighter's shots, the laser, the bomb and every enemy
// bullet.
#pragma once

#include "world/battle_world.h"
#include "world/definitions.h"

void MoveShotsAndBullets(BattleWorld& world, const Definitions& defs);

// Live fighter shots and live enemy bullets seen by the last motion step (shots and bullets that
// died in that step's move included).
int LiveShotCount();
int LiveBulletCount();
