// The enemy's bullets in the combat step: the burst's attacks on them (shots, beam and laser
// root) and their contact with the fighter.
#pragma once

#include "fighters/fighter_def.h"
#include "projectiles/shot_pool.h"
#include "world/battle_world.h"
#include "world/definitions.h"

// Every bullet of the 15 pools, in pool and slot order: the burst attacks while a burst runs,
// then the contact with the fighter. Nothing happens while the fighter is destroyed. The burst
// shots find the bullets they touch through a grid of the shots rebuilt each frame, and only the
// bullets something can touch are visited; the result is exactly that of every shot against every
// bullet in slot order (the tests and benchmarks hold it against that literal search, built from
// the pieces below).
void ResolveBulletContacts(BattleWorld& world, const Definitions& defs);

// ---- the pieces of one bullet's contacts ----

// A distance limit for many points: squared distances below surely_inside are inside, above
// surely_outside outside; only those between take the square root.
struct Reach {
    double limit;
    double surely_inside;   // squared distances below this are inside
    double surely_outside;  // squared distances above this are outside
};

// What stays the same for every bullet of pool k during the step: nothing the step does changes
// the radii, the fighter's power, the burst level or the laser.
struct PoolContact {
    int k;
    long long r_b;  // the pool's hit radius
    int bursts_started;
    Reach shot_reach;  // a burst shot hurts a bullet closer than this
    int shot_strength;
    int beam_strength;
    int root_strength;
    int beam_half;  // half the burst beam's width
    // the beam's rectangle: from beam_left to beam_right across, from the tip down to the bottom
    double beam_left;
    double beam_right;
    int beam_tip;
    double beam_bottom;
    double root_reach;  // the laser's root burns a bullet at this distance or closer
    double hit_reach;   // a bullet hits a vulnerable fighter closer than this
    double wipe_reach;  // an invulnerable fighter wipes a bullet closer than this
};

// Pool k's values for this step, for the chosen fighter (which there must be).
PoolContact ContactOfPool(const BattleWorld& world, const Definitions& defs, int k);
// One hit of `strength` on a bullet: each hit slows it more than the last; a bullet slowed past a
// standstill or out of life is destroyed (a spark, maybe an item, the gauge and the chain).
void HurtBullet(BattleWorld& world, const PoolContact& pool, PoolSlot* bullet, int strength,
                double step);
// The burst laser's beam and root against one bullet, while the laser is on.
void LaserAttacks(BattleWorld& world, const PoolContact& pool, PoolSlot* bullet);
// One bullet against the fighter: a hit (an automatic bomb or the fighter destroyed) or, for an
// invulnerable fighter, a wipe.
void BulletAgainstFighter(BattleWorld& world, const PoolContact& pool, PoolSlot* bullet);
