// The chosen enemy in battle: entry, movement, guard, part breaking, phases, steps and firing,
// defeat, damage and tint.
#pragma once

#include "enemies/enemy_def.h"
#include "fighters/fighter_control.h"
#include "world/battle_world.h"
#include "world/definitions.h"

constexpr int kBreakGuard = 120;       // frames a breaking part explodes before it falls off
constexpr int kBombBarrierGuard = 10;  // `barrier` 1, refreshed while the fighter's bomb is active
constexpr int kInvulnerableBarrierGuard = 50;  // `barrier` 2, while the fighter is invulnerable

// The boss as a freshly loaded enemy stands: at its start, entering, with every part it has, every
// listed pattern entry running. Done whenever an enemy is chosen, so a battle starts from its own
// enemy alone. An index outside the table gives a boss without parts.
void PrepareEnemyInPlay(BattleWorld& world, int index);
// The hit points left in percent of the maximum, as every threshold compares them.
double EnemyHpPercent(const EnemyState& state, const EnemyDef& enemy);

// The enemy side of a battle start: the chosen enemy's run-time state, its pattern entries, the
// bullet pools and the step counters.
void ResetEnemyForBattle(BattleWorld& world, const Definitions& defs);
// The enemy's step of a playing frame.
void UpdateEnemy(BattleWorld& world, const Definitions& defs);
// A hit of `amount` from the fighter's side.
void DamageEnemy(BattleWorld& world, const Definitions& defs, int amount);
// Each part's brightness for this frame.
void TintEnemyParts(BattleWorld& world, const Definitions& defs);
