// The bullet kinds, the burst graphics and the burst damage factors.
#include "projectiles/shot_data.h"

#include "match/battle_status.h"

// Keeps one file-wide bullet table, hands out each kind's enemy bullet pool by index, and resets
// the burst damage factors and the player's burst counters.
static ShotData shot_table;

ShotData& ShotTable() { return shot_table; }

BulletPool* EnemyBulletPool(int kind) {
    // A kind of -1 or kBulletKinds gives nullptr instead of reading past the array.
    if (kind < 0 || kind >= kBulletKinds) return nullptr;
    return &shot_table.bullets[kind];
}

void ResetBurstValues() {
    // Level 0 leaves damage unchanged and level 3 doubles it, so a hit of 10 becomes 20.
    static const double kDamageFactors[kBurstLevels] = {1.0, 1.3, 1.6, 2.0};
    for (int level = 0; level < kBurstLevels; level++) {
        shot_table.damage_factor[level] = kDamageFactors[level];
    }
    PlayerBattleState& battle = PlayerBattle();
    battle.burst_level = 0;
    battle.bursts_started = 0;
    battle.burst_time = 0;
}
