// Cancelling every enemy bullet.
#include "projectiles/cancel_bullets.h"

#include "effects/effect_pool.h"
#include "projectiles/shot_graphics.h"
#include "projectiles/shot_pool.h"

// Turns every live bullet of each kind's pool into a spark at its position, then zeroes the slot
// so it counts as free; the slot's life is not reset.
void CancelBullets(BattleWorld& world) {
    BeginEffectSpawnRun(world.effects);  // thousands of sparks into a pool that fills up
    for (int k = 0; k < kBulletKinds; k++) {
        for (PoolSlot& slot : world.bullets[k].slots) {
            if (!slot.live) continue;
            // The spark must spawn before the position is zeroed below, because it reads slot.x
            // and slot.y.
            SpawnEffect(&ShotEffectPool(world.effects, k), 0, slot.x, slot.y, 1.0);
            slot.source = 0;
            slot.x = 0.0;
            slot.y = 0.0;
            slot.live = false;
            slot.angle = 0.0;
            slot.speed = 0.0;
            slot.counter = 0;
        }
    }
    // This pairs with the BeginEffectSpawnRun call above, so every spark from the loop falls
    // between the two calls.
    EndEffectSpawnRun(world.effects);
}
