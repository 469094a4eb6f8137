// The battle's pooled short-lived effects (death explosions, part explosions, cancel sparks) and
// its four looping animations, with the spawn, advance and clear steps every user shares.
#pragma once

#include "core/strip_cell.h"
#include "world/battle_world.h"
#include "world/definitions.h"

constexpr int kShotEffectPools = 3;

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

// The strip of pool `id` and of animation `id`; an id outside the table gives the first.
const EffectStrip& EffectLook(int id);
const AnimationStrip& PlusAnimation(int id);
// The same strips to fill: for the loaders, and for tests that set strips up.
EffectStrip& EffectLookToFill(int id);
AnimationStrip& PlusAnimationToFill(int id);
// The same, from the definitions a step is handed.
const EffectStrip& EffectLook(const Definitions& defs, int id);
const AnimationStrip& PlusAnimation(const Definitions& defs, int id);

// The spark pool of bullet pool `bullet_pool`, and its id.
int ShotEffectPoolId(int bullet_pool);
EffectSlots& ShotEffectPool(int bullet_pool);
EffectSlots& ShotEffectPool(EffectsInPlay& effects, int bullet_pool);

// Takes the first free slot; a full pool drops the effect.
void SpawnEffect(EffectSlots* pool, int kind, double x, double y, double scale);

// A run of spawns with nothing but these procedures touching the pools in between, such as the
// sparks of thousands of bullets destroyed in one step. Inside a run each pool remembers where
// its free slots start, so a full pool drops a spark without being searched again; the slot
// taken is the same as without the run. Outside a run every spawn searches from slot 0, so a slot
// written directly (a test restoring a pool, say) is always seen. Runs do not nest.
void BeginEffectSpawnRun(EffectsInPlay& effects);
void EndEffectSpawnRun(EffectsInPlay& effects);
// Every live effect one frame older; an effect that has lived `lifetime` frames (5 at least) is
// freed. AdvanceEffectPool does it to pool `id` with its strip's lifetime.
void AdvanceEffects(EffectSlots* pool, int lifetime);
void AdvanceEffectPool(EffectsInPlay& effects, const Definitions& defs, int id);
void ClearEffects(EffectSlots* pool);
// Empties all five pools (battle start).
void ClearAllEffects();
void ClearAllEffects(EffectsInPlay& effects);
// Live effects in all five pools together.
int LiveEffectCount();
int LiveEffectCount(const EffectsInPlay& effects);
// The strip cell a live effect of a pool with this lifetime shows, always 0..4.
inline int EffectCell(int lifetime, const EffectSlot& slot) {
    return StripCell(slot.counter, lifetime);
}

// Animation `id` a frame on (back to 0 at the end of its loop), and the strip cell it shows,
// always 0..4.
void AdvanceAnimation(EffectsInPlay& effects, const Definitions& defs, int id);
int AnimationCell(const EffectsInPlay& effects, const Definitions& defs, int id);
