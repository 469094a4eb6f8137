// The one battle world of the game, and the world in play.
#include "world/battle_world.h"

#include <memory>

static std::unique_ptr<BattleWorld> own_world;  // the one NewWorld made
static BattleWorld* world;                      // the one in play

BattleWorld& World() { return *world; }
BattleWorld* WorldIfMade() { return world; }

void EnterWorld(BattleWorld& in_play) { world = &in_play; }

BattleWorld& NewWorld() {
    // the old world goes first: two at once would double the memory for a moment
    own_world.reset();
    own_world = std::make_unique<BattleWorld>();
    EnterWorld(*own_world);
    return *own_world;
}

static int PoolId(int id) { return id >= 0 && id < kEffectPoolCount ? id : kDeadEffect; }
static int AnimationId(int id) {
    return id >= 0 && id < kPlusAnimationCount ? id : kCenterAnimation;
}

ProjectilePool* EnemyBulletPool(BattleWorld& in, int kind) {
    if (kind < 0 || kind >= kBulletKinds) return nullptr;
    return &in.bullets[kind];
}
const ProjectilePool* EnemyBulletPool(const BattleWorld& in, int kind) {
    if (kind < 0 || kind >= kBulletKinds) return nullptr;
    return &in.bullets[kind];
}
EffectSlots& EffectPool(EffectsInPlay& effects, int id) { return effects.pools[PoolId(id)]; }
const EffectSlots& EffectPool(const EffectsInPlay& effects, int id) {
    return effects.pools[PoolId(id)];
}
int& AnimationCounter(EffectsInPlay& effects, int id) {
    return effects.animation_counters[AnimationId(id)];
}
int AnimationCounter(const EffectsInPlay& effects, int id) {
    return effects.animation_counters[AnimationId(id)];
}

ProjectilePool* EnemyBulletPool(int kind) { return EnemyBulletPool(*world, kind); }
EffectSlots& EffectPool(int id) { return EffectPool(world->effects, id); }
int& AnimationCounter(int id) { return AnimationCounter(world->effects, id); }
