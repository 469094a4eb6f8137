// The pools every projectile lives in: the fighter's shots and the enemy's bullets share one
// layout of 4096 slots, spawned into the first free slot and moved by one rule.
#pragma once

#include <cstdint>

constexpr int kPoolSlots = 4096;
// Degrees to radians with the game's own value of pi, so motion matches the content's tuning.
constexpr double kPi = 3.1415926535;

// Projectiles live strictly inside these bounds, a margin around the play area.
constexpr double kPoolLeft = 90.0;
constexpr double kPoolRight = 550.0;
constexpr double kPoolTop = -10.0;
constexpr double kPoolBottom = 490.0;

// Hit points an enemy bullet starts with against the fighter's shots during a burst.
constexpr int kSpawnLife = 300;

struct PoolSlot {
    // fighter shots: the stream 0..15 that fired it, -1 for an option shot;
    // enemy bullets: the index of the danmaku entry that fired it
    int kind;
    int live;  // 1 while the slot is in use
    double x;
    double y;
    double angle;  // degrees; 90 = up, larger turns to the right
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

struct PlayerShotPool {
    int image;  // picture of every projectile in the pool
    int sr;     // hit radius of the pool's projectiles
    PoolSlot slots[kPoolSlots];
    SlotDirection directions[kPoolSlots];  // MoveShot's own notes; nothing else reads them
};

// The enemy's bullet pools use the fighter's layout, one pool per bullet kind.
using BulletPool = PlayerShotPool;

// Puts a projectile into the lowest slot that is not live; a full pool drops it silently.
void SpawnShot(PlayerShotPool* pool, int kind, int x, int y, double angle, double speed);
// Empties every slot (kind, position, live, angle, speed, life and counter 0); the header stays.
void ClearPool(PlayerShotPool* pool);
// Advances one slot along its angle at its speed, then turns it by `turn` degrees and changes
// its speed by `accel`; a slot that leaves the bounds dies. A slot outside the pool is ignored.
void MoveShot(PlayerShotPool* pool, int slot, int turn, double accel);
