// The pools every projectile lives in: the fighter's shots and the enemy's bullets of each kind
// share one layout of 4096 slots.
#pragma once

#include <cstdint>

constexpr int kPoolSlots = 4096;
constexpr int kBulletKinds = 15;

struct PoolSlot {
    // what fired it: for the fighter's shots the stream 0..15 (-1 an option); for the enemy's
    // bullets the pattern entry (its index in the enemy's pattern list)
    int source;
    bool live;  // while the slot is in use
    double x;
    double y;
    double angle;  // degrees, kAngleUp = up
    double speed;  // pixels per frame; acceleration may take it to 0 or below
    int life;
    int counter;  // hits taken by an enemy bullet during a burst
};

// The cosine and sine of the angle a slot last moved at. Most projectiles never turn, and the two
// values are most of the cost of a step. The note is keyed by the angle's exact bits, mixed with
// a pattern that only a NaN has, so it can never answer for another angle, whoever wrote the slot
// since, and a zeroed note answers for none.
struct SlotDirection {
    std::uint64_t key;
    double cos;
    double sin;
};

// The fighter's shots, and the enemy's bullets of one kind, each live in a pool of this layout.
// What the projectiles look like and how far they reach is the definition's (the fighter's shot
// picture and radius, a bullet kind's), not the pool's.
struct ProjectilePool {
    PoolSlot slots[kPoolSlots];
    SlotDirection directions[kPoolSlots];  // MoveShot's own notes; nothing else reads them
};
