// The fighter in battle: respawn, bombs, movement, focus, firing, options, laser and the test
// battle's keys.
#pragma once

#include "fighters/fighter_def.h"

// The fighter in play as a freshly loaded fighter stands: out of play and level, no shots, the
// laser off, the options folded in (aiming up and sweeping outward when it has options) and no
// bomb. Done whenever a fighter is chosen, so a battle starts from its own fighter alone.
void PrepareFighterInPlay(const FighterDef* jiki);

// The fighter side of a battle start: fighter state, shot pool, laser, options, bomb, gauges,
// bombs and lives.
void ResetFighterForBattle();
// What the fighter sees of the enemy in a frame: the point its options aim at, and whether the
// enemy is still making its entry (a running burst's clock waits for it).
struct EnemyView {
    double x;
    double y;
    bool entering;
};

// The fighter's step of a playing frame.
void UpdateFighter(const EnemyView& enemy);

// The chosen fighter's slot, or nullptr when the chosen index is outside the table.
FighterDef* ChosenFighter();
// Puts the fighter back in play at the spawn point with 200 frames of invulnerability.
void PutFighterInPlay(PlayerState* state);
// Switches the laser off (active, position and frame counter 0; the hit flag is kept).
void LaserOff(LaserInPlay* laser);
