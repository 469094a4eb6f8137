// The small rules every kind of contact shares: the damage factor of the burst level and the
// gauge growing up to its maximum.
#pragma once

#include "projectiles/shot_graphics.h"
#include "world/battle_status.h"

// The damage factor of the current burst level; a level outside 0..3 takes the nearest one.
inline double BurstDamageFactor(const PlayerBattleState& battle) {
    int level = battle.burst_level;
    if (level < 0) level = 0;
    if (level >= kBurstLevels) level = kBurstLevels - 1;
    return kBurstDamageFactors[level];
}

// What one gauge step is worth at the current burst level: 1.0 outside a burst, 0.7 at level 3.
inline double GaugeStep(const PlayerBattleState& battle) { return 1 - 0.1 * battle.burst_level; }

inline void GrowGauge(PlayerBattleState& battle, double amount) {
    battle.gauge += amount;
    if (battle.gauge > battle.gauge_max) battle.gauge = battle.gauge_max;
}
