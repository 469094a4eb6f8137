// Clearing every enemy bullet at once (a phase change, a burst), each leaving a spark.
#pragma once

#include "world/battle_world.h"

// Every live bullet of the 15 pools becomes a spark of shot effect pool (k mod 3) at its place and
// its slot is cleared (its life is kept).
void CancelBullets(BattleWorld& world);
