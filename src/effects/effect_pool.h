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
    int active = 0;
    int counter = 0;  // frames lived
};

struct EffectData {
    int frames[kStripCells] = {};  // image handles of the strip's cells
    // how long one effect lives; never below 5, so each cell lasts at least a frame
    int lifetime = kStripCells;
    EffectSlot slots[kEffectSlots];
};

struct PlusData {
    int frames[kStripCells] = {};
    int period = kStripCells;  // length of one loop; never below 5
    int counter = 0;           // 0..period - 1
};

// Pool `id`; an id outside the five gives the dead pool.
EffectData& EffectPool(int id);
// The spark pool of bullet pool `bullet_pool`.
EffectData& ShotEffectPool(int bullet_pool);
PlusData& PlusAnimation(int id);

// Takes the first free slot; a full pool drops the effect.
void SpawnEffect(EffectData* pool, int kind, double x, double y, double scale);

// A run of spawns with nothing but these procedures touching the pools in between, such as the
// sparks of thousands of bullets destroyed in one step. Inside a run each pool remembers where
// its free slots start, so a full pool drops a spark without being searched again; the slot
// taken is the same as without the run. Outside a run every spawn searches from slot 0, so a slot
// written directly (a test restoring a pool, say) is always seen. Runs do not nest.
void BeginEffectSpawnRun();
void EndEffectSpawnRun();
// Every live effect one frame older; an effect that has lived its lifetime is freed.
void AdvanceEffects(EffectData* pool);
void ClearEffects(EffectData* pool);
// Empties all five pools (battle start).
void ClearAllEffects();
// Live effects in all five pools together.
int LiveEffectCount();
// The strip cell a live effect shows, always 0..4.
inline int EffectCell(const EffectData& pool, const EffectSlot& slot) {
    return StripCell(slot.counter, pool.lifetime);
}

// The animation's next frame, back to 0 at the end of its loop.
void AdvanceAnimation(PlusData* animation);
// The strip cell the animation shows, always 0..4.
inline int AnimationCell(const PlusData& animation) {
    return StripCell(animation.counter, animation.period);
}
