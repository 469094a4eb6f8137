// The bullet kinds and the burst graphics.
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
    PlayerBattleState& battle = PlayerBattle();
    battle.burst_level = 0;
    battle.bursts_started = 0;
    battle.burst_time = 0;
}
