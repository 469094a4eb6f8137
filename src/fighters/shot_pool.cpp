// Spawning, clearing and moving projectiles in a pool.
#include "fighters/shot_pool.h"

#include <bit>
#include <cmath>
#include <cstdint>

void SpawnShot(PlayerShotPool* pool, int kind, int x, int y, double angle, double speed) {
    if (pool == nullptr) return;
    for (PoolSlot& slot : pool->slots) {
        if (slot.live == 1) continue;
        slot.kind = kind;
        slot.x = x;
        slot.y = y;
        slot.angle = angle;
        slot.speed = speed;
        slot.live = 1;
        slot.life = kSpawnLife;
        slot.counter = 0;
        return;
    }
}

void ClearPool(PlayerShotPool* pool) {
    if (pool == nullptr) return;
    for (PoolSlot& slot : pool->slots) slot = PoolSlot{};
}

// A quiet NaN's bits, mixed into every key: a zeroed note (key 0) stands for this NaN, and a NaN
// is never looked up.
constexpr std::uint64_t kDirectionKeyPattern = 0x7FF8'5A5A'5A5A'5A5Aull;

void MoveShot(PlayerShotPool* pool, int slot_index, int turn, double accel) {
    if (pool == nullptr || slot_index < 0 || slot_index >= kPoolSlots) return;
    PoolSlot& slot = pool->slots[slot_index];
    SlotDirection& direction = pool->directions[slot_index];
    const std::uint64_t key = std::bit_cast<std::uint64_t>(slot.angle) ^ kDirectionKeyPattern;
    if (direction.key != key || std::isnan(slot.angle)) {
        const double r = slot.angle * kPi / 180.0;
        direction = SlotDirection{key, std::cos(r), std::sin(r)};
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
        slot.kind = 0;
        slot.x = 0.0;
        slot.y = 0.0;
        slot.live = 0;
        slot.angle = 0.0;
    }
}
