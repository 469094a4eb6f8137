// The battle's pooled short-lived effects (death explosions, part explosions, cancel sparks) and
// its four looping animations, with the spawn, advance and clear steps every user shares.
#pragma once

#include "core/strip_cell.h"

constexpr int kEffectSlots = 1024;
constexpr int kShotEffectPools = 3;

// The five effect pools, in the order of the lines of data/load/effect.txt.
enum EffectPoolId {
    kDeadEffect,   // the fighter's death explosion; x, y on screen
    kBombEffect,   // explosions on a breaking enemy part; kind = part, x, y from its centre
    kShotEffect0,  // sparks of cancelled bullets, pool = bullet pool index mod 3; x, y on screen
    kShotEffect1,
    kShotEffect2,
    kEffectPoolCount
};

// The four looping animations, in the order of the lines of data/load/plus.txt.
enum PlusAnimationId {
    kCenterAnimation,
    kAuraAnimation,
    kTimerAnimation,
    kBarrierAnimation,
    kPlusAnimationCount
};

// A free slot has kind -1, position 0, active 0, scale 0, counter 0.
struct EffectSlot {
    double x = 0.0;
    double y = 0.0;
    double scale = 0.0;
    int kind = -1;
    bool active = false;
    int counter = 0;  // frames lived
};

// What effect.txt gives a pool: the cells of its strip and how long one effect lives.
struct EffectStrip {
    int frames[kStripCells] = {};  // image handles of the strip's cells
    // how long one effect lives; never below 5, so each cell lasts at least a frame
    int lifetime = kStripCells;
};

// What plus.txt gives a looping animation: the cells of its strip and the length of one loop.
struct AnimationStrip {
    int frames[kStripCells] = {};
    int period = kStripCells;  // never below 5
};

// The live effects of one pool.
struct EffectSlots {
    EffectSlot slots[kEffectSlots];
};

// The effects of a battle in play: the five pools and where each looping animation stands.
struct EffectsInPlay {
    EffectSlots pools[kEffectPoolCount];
    int animation_counters[kPlusAnimationCount] = {};  // each 0..period - 1
};

// The strip of pool `id` and of animation `id`; an id outside the table gives the first.
EffectStrip& EffectLook(int id);
AnimationStrip& PlusAnimation(int id);

// The effects in play are the battle world's (world/battle_world.h), which points these at its
// own with BindEffects. Pool `id`; an id outside the five gives the dead pool.
EffectSlots& EffectPool(int id);
void BindEffects(EffectsInPlay& in_play);
// The spark pool of bullet pool `bullet_pool`, and its id.
int ShotEffectPoolId(int bullet_pool);
EffectSlots& ShotEffectPool(int bullet_pool);
// Where animation `id` stands, 0..period - 1.
int& AnimationCounter(int id);

// Takes the first free slot; a full pool drops the effect.
void SpawnEffect(EffectSlots* pool, int kind, double x, double y, double scale);

// A run of spawns with nothing but these procedures touching the pools in between, such as the
// sparks of thousands of bullets destroyed in one step. Inside a run each pool remembers where
// its free slots start, so a full pool drops a spark without being searched again; the slot
// taken is the same as without the run. Outside a run every spawn searches from slot 0, so a slot
// written directly (a test restoring a pool, say) is always seen. Runs do not nest.
void BeginEffectSpawnRun();
void EndEffectSpawnRun();
// Every live effect one frame older; an effect that has lived `lifetime` frames (5 at least) is
// freed. AdvanceEffectPool does it to pool `id` with its strip's lifetime.
void AdvanceEffects(EffectSlots* pool, int lifetime);
void AdvanceEffectPool(int id);
void ClearEffects(EffectSlots* pool);
// Empties all five pools (battle start).
void ClearAllEffects();
// Live effects in all five pools together.
int LiveEffectCount();
// The strip cell a live effect of a pool with this lifetime shows, always 0..4.
inline int EffectCell(int lifetime, const EffectSlot& slot) {
    return StripCell(slot.counter, lifetime);
}

// Animation `id` a frame on (back to 0 at the end of its loop), and the strip cell it shows,
// always 0..4.
void AdvanceAnimation(int id);
int AnimationCell(int id);
