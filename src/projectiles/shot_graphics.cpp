// The bullet kinds, the burst graphics and the burst damage factors.
#include "projectiles/shot_graphics.h"

#include "match/battle_status.h"

static ShotGraphics shot_table;
// the enemy's bullets in play, one pool per kind: the battle world's; see BindBulletPools
static ProjectilePool* bullet_pools;

ShotGraphics& ShotTable() { return shot_table; }

void BindBulletPools(ProjectilePool (&pools)[kBulletKinds]) { bullet_pools = pools; }

ProjectilePool* EnemyBulletPool(int kind) {
    if (kind < 0 || kind >= kBulletKinds) return nullptr;
    return &bullet_pools[kind];
}

void ResetBurstValues() {
    static const double kDamageFactors[kBurstLevels] = {1.0, 1.3, 1.6, 2.0};
    for (int level = 0; level < kBurstLevels; level++) {
        shot_table.damage_factor[level] = kDamageFactors[level];
    }
    PlayerBattleState& battle = PlayerBattle();
    battle.burst_level = 0;
    battle.bursts_started = 0;
    battle.burst_time = 0;
}
