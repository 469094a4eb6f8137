// The literal contact search: the reference the grid search must match, and the figure it is
// measured against.
#include "battle/literal_contacts.h"

#include <cmath>

#include "battle/battle_definitions.h"
#include "battle/combat_bullets.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "projectiles/shot_graphics.h"
#include "world/battle_world.h"

static double Distance(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

// Every live shot in slot order; a destroyed bullet takes no further hits.
static void HurtByEveryShot(BattleWorld& world, const PoolContact& pool, PoolSlot* bullet) {
    const ProjectilePool& shots = world.player.shots;
    const double reach = pool.shot_reach.limit;
    for (int s = 0; s < kPoolSlots && bullet->live == 1; s++) {
        const PoolSlot& shot = shots.slots[s];
        if (shot.live == 1 && Distance(shot.x, shot.y, bullet->x, bullet->y) < reach) {
            HurtBullet(world, pool, bullet, pool.shot_strength, 0.1);
        }
    }
}

void ResolveBulletContactsLiterally() {
    BattleWorld& world = World();
    const Definitions defs = BattleDefinitions();
    if (defs.fighter == nullptr || world.player.state.alive != 1) return;
    const bool burst = world.player_battle.burst_time != 0;
    for (int k = 0; k < kBulletKinds; k++) {
        const PoolContact contact = ContactOfPool(world, defs, k);
        for (PoolSlot& bullet : world.bullets[k].slots) {
            // once the fighter is destroyed, the rest of the bullets pass this frame
            if (world.player.state.alive != 1) return;
            if (bullet.live == 1 && burst) {
                HurtByEveryShot(world, contact, &bullet);
                LaserAttacks(world, contact, &bullet);
            }
            if (bullet.live == 1) BulletAgainstFighter(world, contact, &bullet);
        }
    }
}
