// The five effect pools and the four looping animations.
#include "battle/effect_pool.h"

static EffectData effect_pools[kEffectPoolCount];
static PlusData plus_animations[kPlusAnimationCount];

// An id out of range falls back to the kDeadEffect pool rather than indexing past the array.
EffectData& EffectPool(int id) {
    if (id < 0 || id >= kEffectPoolCount) return effect_pools[kDeadEffect];
    return effect_pools[id];
}

// Bullet pools share the spark pools by remainder; with n spark pools, a negative index such as -1
// gives -1 from %, and the fix-up turns it into n-1.
EffectData& ShotEffectPool(int bullet_pool) {
    int spark_pool = bullet_pool % kShotEffectPools;
    if (spark_pool < 0) spark_pool += kShotEffectPools;
    return effect_pools[kShotEffect0 + spark_pool];
}

PlusData& PlusAnimation(int id) {
    if (id < 0 || id >= kPlusAnimationCount) return plus_animations[kCenterAnimation];
    return plus_animations[id];
}

// Takes the first inactive slot; when every slot is active the effect is dropped without notice.
void SpawnEffect(EffectData* pool, int kind, double x, double y, double scale) {
    for (EffectSlot& slot : pool->slots) {
        if (slot.active == 1) continue;
        slot.kind = kind;
        slot.x = x;
        slot.y = y;
        slot.scale = scale;
        slot.active = 1;
        slot.counter = 0;
        return;
    }
}

// An active slot is freed, by resetting it to a default slot, once its counter reaches the pool's
// lifetime as SafeStripPeriod gives it.
void AdvanceEffects(EffectData* pool) {
    for (EffectSlot& slot : pool->slots) {
        if (slot.active != 1) continue;
        slot.counter++;
        if (slot.counter >= SafeStripPeriod(pool->lifetime)) slot = EffectSlot{};
    }
}

void ClearEffects(EffectData* pool) {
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

// The counter wraps to 0 at the period, so the animation loops for as long as it is advanced.
void AdvanceAnimation(PlusData* animation) {
    animation->counter++;
    if (animation->counter >= SafeStripPeriod(animation->period)) animation->counter = 0;
}
