// The five effect pools and the four looping animations.
#include "effects/effect_pool.h"

static EffectStrip effect_strips[kEffectPoolCount];
static AnimationStrip animation_strips[kPlusAnimationCount];

// Any id outside the pools falls back to the dead effect's pool, so a bad id never indexes past
// the tables.
static int PoolId(int id) { return id >= 0 && id < kEffectPoolCount ? id : kDeadEffect; }
static int AnimationId(int id) {
    return id >= 0 && id < kPlusAnimationCount ? id : kCenterAnimation;
}

const EffectStrip& EffectLook(int id) { return effect_strips[PoolId(id)]; }
const AnimationStrip& PlusAnimation(int id) { return animation_strips[AnimationId(id)]; }
EffectStrip& EffectLookToFill(int id) { return effect_strips[PoolId(id)]; }
AnimationStrip& PlusAnimationToFill(int id) { return animation_strips[AnimationId(id)]; }
// These overloads read from the given definitions instead of the loaded global tables.
const EffectStrip& EffectLook(const Definitions& defs, int id) {
    return defs.effect_strips[PoolId(id)];
}
const AnimationStrip& PlusAnimation(const Definitions& defs, int id) {
    return defs.animation_strips[AnimationId(id)];
}

int ShotEffectPoolId(int bullet_pool) {
    // A negative pool number gives a negative remainder in C++; adding the pool count maps -1 to
    // the last shot effect pool.
    int spark_pool = bullet_pool % kShotEffectPools;
    if (spark_pool < 0) spark_pool += kShotEffectPools;
    return kShotEffect0 + spark_pool;
}

EffectSlots& ShotEffectPool(int bullet_pool) { return EffectPool(ShotEffectPoolId(bullet_pool)); }
EffectSlots& ShotEffectPool(EffectsInPlay& effects, int bullet_pool) {
    return EffectPool(effects, ShotEffectPoolId(bullet_pool));
}

// While a run is active, SpawnEffect resumes its search for a free slot where the last spawn
// stopped, so a burst of spawns in one frame does not rescan the slots it has just filled.
void BeginEffectSpawnRun(EffectsInPlay& effects) {
    for (EffectSlots& pool : effects.pools) pool.run = SpawnRun{true, 0};
}

void EndEffectSpawnRun(EffectsInPlay& effects) {
    for (EffectSlots& pool : effects.pools) pool.run = SpawnRun{};
}

// A slot freed inside a run may lie below where the pool's free slots were thought to start.
static void ForgetTakenSlots(EffectSlots* pool) { pool->run.taken_below = 0; }

void SpawnEffect(EffectSlots* pool, int kind, double x, double y, double scale) {
    SpawnRun& run = pool->run;
    // For example, with slots 0 and 1 in use, the first spawn in a run takes slot 2 and sets
    // taken_below to 3; the next spawn starts its search at 3.
    int s = run.active ? run.taken_below : 0;
    while (s < kEffectSlots && pool->slots[s].active) s++;
    // When the pool is full, taken_below becomes kEffectSlots, and later spawns in the same run
    // return at once without scanning.
    if (run.active) run.taken_below = s < kEffectSlots ? s + 1 : kEffectSlots;
    if (s == kEffectSlots) return;
    EffectSlot& slot = pool->slots[s];
    slot.kind = kind;
    slot.x = x;
    slot.y = y;
    slot.scale = scale;
    slot.active = true;
    slot.counter = 0;
}

void AdvanceEffects(EffectSlots* pool, int lifetime) {
    // Advancing frees expired slots, which may lie below taken_below, so the run's start point
    // goes back to 0.
    ForgetTakenSlots(pool);
    const int frames = SafeStripPeriod(lifetime);
    for (EffectSlot& slot : pool->slots) {
        if (!slot.active) continue;
        // The counter starts at 0 on spawn, so a slot is reset to its default record on the
        // advance that brings its counter to the (safe) lifetime.
        slot.counter++;
        if (slot.counter >= frames) slot = EffectSlot{};
    }
}

void AdvanceEffectPool(EffectsInPlay& effects, const Definitions& defs, int id) {
    AdvanceEffects(&EffectPool(effects, id), EffectLook(defs, id).lifetime);
}

void ClearEffects(EffectSlots* pool) {
    ForgetTakenSlots(pool);
    for (EffectSlot& slot : pool->slots) slot = EffectSlot{};
}

void ClearAllEffects() { ClearAllEffects(World().effects); }
// The overloads without an EffectsInPlay act on World().effects.
void ClearAllEffects(EffectsInPlay& effects) {
    for (EffectSlots& pool : effects.pools) ClearEffects(&pool);
}

int LiveEffectCount() { return LiveEffectCount(World().effects); }
int LiveEffectCount(const EffectsInPlay& effects) {
    int live = 0;
    for (const EffectSlots& pool : effects.pools) {
        for (const EffectSlot& slot : pool.slots) {
            if (slot.active) live++;
        }
    }
    return live;
}

void AdvanceAnimation(EffectsInPlay& effects, const Definitions& defs, int id) {
    int& counter = AnimationCounter(effects, id);
    counter++;
    // The counter wraps at the safe period: with a period of 10 it runs 0 to 9, then back to 0.
    if (counter >= SafeStripPeriod(PlusAnimation(defs, id).period)) counter = 0;
}

int AnimationCell(const EffectsInPlay& effects, const Definitions& defs, int id) {
    return StripCell(AnimationCounter(effects, id), PlusAnimation(defs, id).period);
}
