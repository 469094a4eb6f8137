// The battle in play as one value: the records of everything a battle changes, beside the
// definitions the data files give (fighters, enemies and their patterns, bullet kinds, layouts,
// effect strips), which a battle only reads.
#pragma once

#include "core/table_sizes.h"
#include "design/design_data.h"
#include "world/battle_status.h"
#include "world/effects_in_play.h"
#include "world/enemy_in_play.h"
#include "world/fighter_in_play.h"
#include "world/hud_in_play.h"
#include "world/projectile_pool.h"

// Where the battle background's two copies stand for one screen design. Each design keeps its own
// from battle to battle; until it first scrolls it stands at its start (0, and one scroll size up).
struct BackdropScroll {
    bool started;
    double y[kScrollCopies];
};

// The live shots and bullets the last motion step moved: the test battle's overlay, the dump and
// the pattern sheets show them. Counted from the pools, so the state hash leaves them out.
struct MovedCounts {
    int shots = 0;
    int bullets = 0;
};

struct BattleWorld {
    BattleStatus status;                    // who fights whom, the phase, the score, the step
    PlayerBattleState player_battle;        // lives, bombs, gauge, burst: whichever fighter flies
    FighterInPlay player;                   // the fighter in play and its shots
    EnemyInPlay boss;                       // the enemy in play
    ProjectilePool bullets[kBulletKinds];   // the enemy's bullets, one pool per kind
    EffectsInPlay effects;                  // explosions, sparks and the looping animations
    HudInPlay hud;                          // what the display shows as the fight goes
    BackdropScroll backdrops[kMaxDesigns];  // by design index
    MovedCounts moved;                      // what the last motion step moved
};

// The world the steps act on. The game makes one at launch; a battle start renews what a battle
// renews (a restart keeps some counters), so the world runs on from battle to battle.
BattleWorld& World();
// The world in play, or nullptr before the first NewWorld.
BattleWorld* WorldIfMade();
// Replaces the world in play by a fresh one (empty pools, zero counters, the fighter level and
// out of play, test invulnerability off) and puts it in play.
BattleWorld& NewWorld();
// Puts `world` in play; the caller keeps it alive while it is.
void EnterWorld(BattleWorld& world);

// A world's enemy bullet pool of one kind, or nullptr when kind is not 0..14.
ProjectilePool* EnemyBulletPool(BattleWorld& world, int kind);
const ProjectilePool* EnemyBulletPool(const BattleWorld& world, int kind);
// Effect pool `id`; an id outside the five gives the dead pool.
EffectSlots& EffectPool(EffectsInPlay& effects, int id);
const EffectSlots& EffectPool(const EffectsInPlay& effects, int id);
// Where animation `id` stands, 0..period - 1; an id outside the four gives the first.
int& AnimationCounter(EffectsInPlay& effects, int id);
int AnimationCounter(const EffectsInPlay& effects, int id);

// The records of the world in play, for the code that is handed no world.
inline BattleStatus& Battle() { return World().status; }
inline PlayerBattleState& PlayerBattle() { return World().player_battle; }
inline FighterInPlay& Player() { return World().player; }
inline EnemyInPlay& Boss() { return World().boss; }
inline HudInPlay& Hud() { return World().hud; }
// The enemy bullet pool of one kind, or nullptr when kind is not 0..14.
ProjectilePool* EnemyBulletPool(int kind);
// Pool `id`; an id outside the five gives the dead pool.
EffectSlots& EffectPool(int id);
// Where animation `id` stands, 0..period - 1; an id outside the four gives the first.
int& AnimationCounter(int id);
