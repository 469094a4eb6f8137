// The battle's heads-up display: the current display layout's gauges, stock, bomb slots, burst
// overlay, score, high score and bonus level.
#pragma once

#include "world/battle_world.h"
#include "world/definitions.h"

void DrawBattleHud(const BattleWorld& world, const Definitions& defs);

// The cells of the bonus-level figure that are drawn: the sign and the level's digits, 2 to 6.
int BonusFigureCells(int bonus_level);
