// The pools every projectile lives in: the fighter's shots and the enemy's bullets share one
// layout of 4096 slots, spawned into the first free slot and moved by one rule.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/game_math.h"
#include "core/play_field.h"
#include "world/projectile_pool.h"

// Hit points an enemy bullet starts with against the fighter's shots during a burst.
constexpr int kSpawnLife = 300;

// Puts a projectile into the lowest slot that is not live; a full pool drops it silently.
void SpawnShot(ProjectilePool* pool, int source, int x, int y, double angle, double speed);
// Empties every slot (source, position, live, angle, speed, life and counter 0).
void ClearPool(ProjectilePool* pool);

// A quiet NaN's bits, mixed into every key: a zeroed note (key 0) stands for this NaN, and a NaN
// is never looked up.
inline constexpr std::uint64_t kDirectionKeyPattern = 0x7FF8'5A5A'5A5A'5A5Aull;

// Advances one slot along its angle at its speed, then turns it by `turn` degrees and changes
// its speed by `accel`; a slot that leaves the bounds dies. A slot outside the pool is ignored.
// (Inline: it runs for every projectile of every frame.)
inline void MoveShot(ProjectilePool* pool, int slot_index, int turn, double accel) {
    if (pool == nullptr || slot_index < 0 || slot_index >= kPoolSlots) return;
    PoolSlot& slot = pool->slots[slot_index];
    SlotDirection& direction = pool->directions[slot_index];
    std::uint64_t bits = 0;
    std::memcpy(&bits, &slot.angle, sizeof bits);  // (the browser's C++ library has no bit_cast)
    const std::uint64_t key = bits ^ kDirectionKeyPattern;
    if (direction.key != key || std::isnan(slot.angle)) {
        const double r = slot.angle * kPi / 180.0;
        direction = SlotDirection{key, Cosine(r), Sine(r)};
    }
    slot.x = slot.x - direction.cos * slot.speed;
    slot.y = slot.y - direction.sin * slot.speed;
    slot.angle = slot.angle + turn;
    slot.speed = slot.speed + accel;
    // Written as "not inside" so that a position that is not a number (an aim computed from 0/0)
    // dies at once instead of holding its slot for ever.
    const bool inside =
        slot.x > kPoolLeft && slot.x < kPoolRight && slot.y > kPoolTop && slot.y < kPoolBottom;
    if (!inside) {
        // speed, life and counter are left as they were
        slot.source = 0;
        slot.x = 0.0;
        slot.y = 0.0;
        slot.live = false;
        slot.angle = 0.0;
    }
}
