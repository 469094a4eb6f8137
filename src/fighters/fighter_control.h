// The fighter in battle: respawn, bombs, movement, focus, firing, options, laser and the test
// battle's keys.
#pragma once

#include "fighters/fighter_def.h"
#include "world/battle_world.h"
#include "world/definitions.h"

// The fighter in play as a freshly loaded fighter stands: out of play and level, no shots, the
// laser off, the options folded in (aiming up and sweeping outward when it has options) and no
// bomb. Done whenever a fighter is chosen, so a battle starts from its own fighter alone.
void PrepareFighterInPlay(FighterInPlay& player, const FighterDef* fighter);

// The fighter side of a battle start: fighter state, shot pool, laser, options, bomb, gauges,
// bombs and lives.
void ResetFighterForBattle(BattleWorld& world, const Definitions& defs);

// The fighter's step of a playing frame: movement, firing, options, laser, bombs and bursts. Of
// the enemy it reads where it is (the options' aim) and whether it makes its entry (a running
// burst's clock waits for it).
void UpdateFighter(BattleWorld& world, const Definitions& defs);
// Puts the fighter back in play at the spawn point with 200 frames of invulnerability.
void PutFighterInPlay(PlayerState* state);
// Switches the laser off (active, position and frame counter 0; the hit flag is kept).
void LaserOff(LaserInPlay* laser);

// The fighter's step in pixels per frame outside a burst, normal and focused (Shot held).
double NormalSpeed(const FighterDef& fighter);
double FocusSpeed(const FighterDef& fighter);
