// The five effect pools and the four looping animations.
#include "effects/effect_pool.h"

static EffectData effect_pools[kEffectPoolCount];
static PlusData plus_animations[kPlusAnimationCount];

EffectData& EffectPool(int id) {
    if (id < 0 || id >= kEffectPoolCount) return effect_pools[kDeadEffect];
    return effect_pools[id];
}

EffectData& ShotEffectPool(int bullet_pool) {
    int spark_pool = bullet_pool % kShotEffectPools;
    if (spark_pool < 0) spark_pool += kShotEffectPools;
    return effect_pools[kShotEffect0 + spark_pool];
}

PlusData& PlusAnimation(int id) {
    if (id < 0 || id >= kPlusAnimationCount) return plus_animations[kCenterAnimation];
    return plus_animations[id];
}

// During a spawn run: per pool, every slot below this index is taken.
static bool spawn_run;
static int taken_below[kEffectPoolCount];

// The index of a pool of this file, or -1 for a pool elsewhere (a test's own).
static int PoolIndex(const EffectData* pool) {
    for (int id = 0; id < kEffectPoolCount; id++) {
        if (pool == &effect_pools[id]) return id;
    }
    return -1;
}

void BeginEffectSpawnRun() {
    spawn_run = true;
    for (int& below : taken_below) below = 0;
}

void EndEffectSpawnRun() { spawn_run = false; }

// A slot freed inside a run may lie below where the pool's free slots were thought to start.
static void ForgetTakenSlots(const EffectData* pool) {
    const int id = PoolIndex(pool);
    if (id >= 0) taken_below[id] = 0;
}

void SpawnEffect(EffectData* pool, int kind, double x, double y, double scale) {
    const int id = spawn_run ? PoolIndex(pool) : -1;
    int s = id >= 0 ? taken_below[id] : 0;
    while (s < kEffectSlots && pool->slots[s].active == 1) s++;
    if (id >= 0) taken_below[id] = s < kEffectSlots ? s + 1 : kEffectSlots;
    if (s == kEffectSlots) return;
    EffectSlot& slot = pool->slots[s];
    slot.kind = kind;
    slot.x = x;
    slot.y = y;
    slot.scale = scale;
    slot.active = 1;
    slot.counter = 0;
}

void AdvanceEffects(EffectData* pool) {
    ForgetTakenSlots(pool);
    for (EffectSlot& slot : pool->slots) {
        if (slot.active != 1) continue;
        slot.counter++;
        if (slot.counter >= SafeStripPeriod(pool->lifetime)) slot = EffectSlot{};
    }
}

void ClearEffects(EffectData* pool) {
    ForgetTakenSlots(pool);
    for (EffectSlot& slot : pool->slots) slot = EffectSlot{};
}

void ClearAllEffects() {
    for (EffectData& pool : effect_pools) ClearEffects(&pool);
}

int LiveEffectCount() {
    int live = 0;
    for (const EffectData& pool : effect_pools) {
        for (const EffectSlot& slot : pool.slots) {
            if (slot.active == 1) live++;
        }
    }
    return live;
}

void AdvanceAnimation(PlusData* animation) {
    animation->counter++;
    if (animation->counter >= SafeStripPeriod(animation->period)) animation->counter = 0;
}
