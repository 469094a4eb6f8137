// The one battle world of the game, and the binding of the steps' accessors to a world.
#include "world/battle_world.h"

static std::unique_ptr<BattleWorld> own_world;  // the one NewWorld made
static BattleWorld* world;                      // the one in play

BattleWorld& World() { return *world; }

void EnterWorld(BattleWorld& in_play) {
    world = &in_play;
    BindBattleStatus(in_play.status, in_play.player_battle);
    BindPlayer(in_play.player);
    BindBoss(in_play.boss);
    BindBulletPools(in_play.bullets);
    BindEffects(in_play.effects);
    BindHud(in_play.hud);
}

BattleWorld& NewWorld() {
    // the old world goes first: two at once would double the memory for a moment
    own_world.reset();
    own_world = std::make_unique<BattleWorld>();
    EnterWorld(*own_world);
    return *own_world;
}
