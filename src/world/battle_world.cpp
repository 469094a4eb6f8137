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

ProjectilePool* EnemyBulletPool(int kind) {
    if (kind < 0 || kind >= kBulletKinds) return nullptr;
    return &world->bullets[kind];
}

EffectSlots& EffectPool(int id) {
    return world->effects.pools[id >= 0 && id < kEffectPoolCount ? id : kDeadEffect];
}

int& AnimationCounter(int id) {
    return world->effects
        .animation_counters[id >= 0 && id < kPlusAnimationCount ? id : kCenterAnimation];
}
