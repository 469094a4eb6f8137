// Spawning and clearing projectiles in a pool (moving them is inline in the header).
#include "projectiles/shot_pool.h"

void SpawnShot(ProjectilePool* pool, int source, int x, int y, double angle, double speed) {
    if (pool == nullptr) return;
    for (PoolSlot& slot : pool->slots) {
        if (slot.live) continue;
        slot.source = source;
        slot.x = x;
        slot.y = y;
        slot.angle = angle;
        slot.speed = speed;
        slot.live = true;
        slot.life = kSpawnLife;
        slot.counter = 0;
        return;
    }
}

void ClearPool(ProjectilePool* pool) {
    if (pool == nullptr) return;
    for (PoolSlot& slot : pool->slots) slot = PoolSlot{};
}

