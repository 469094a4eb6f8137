// The battle in play as one value: everything a battle changes, beside the definitions the data
// files give (fighters, enemies and their patterns, bullet kinds, layouts, effect strips), which a
// battle only reads.
#pragma once

#include <memory>

#include "core/table_sizes.h"
#include "design/design_data.h"
#include "effects/effect_pool.h"
#include "enemies/enemy_def.h"
#include "fighters/fighter_def.h"
#include "hud/hud_layout.h"
#include "match/battle_status.h"
#include "projectiles/shot_graphics.h"

// Where the battle background's two copies stand for one screen design. Each design keeps its own
// from battle to battle; until it first scrolls it stands at its start (0, and one scroll size up).
struct BackdropScroll {
    bool started;
    double y[kScrollCopies];
};

struct BattleWorld {
    BattleStatus status;                    // Battle()
    PlayerBattleState player_battle;        // PlayerBattle()
    FighterInPlay player;                   // Player()
    EnemyInPlay boss;                       // Boss()
    ProjectilePool bullets[kBulletKinds];   // EnemyBulletPool(kind)
    EffectsInPlay effects;                  // EffectPool(id), AnimationCounter(id)
    HudInPlay hud;                          // Hud(), HudDigitValues()
    BackdropScroll backdrops[kMaxDesigns];  // by design index
};

// The world the steps act on. The game makes one at launch; a battle start renews what a battle
// renews (a restart keeps some counters), so the world runs on from battle to battle.
BattleWorld& World();
// Replaces the world in play by a fresh one (empty pools, zero counters, the fighter level and
// out of play, test invulnerability off) and points every accessor above at it.
BattleWorld& NewWorld();
// Points every accessor at `world`, which the caller keeps alive while it is in play.
void EnterWorld(BattleWorld& world);
