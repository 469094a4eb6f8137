// The chosen enemy in battle: entry, movement, guard, part breaking, phases, steps and firing,
// defeat, damage and tint.
#pragma once

// The enemy side of a battle start: the chosen enemy's run-time state, its pattern entries, the
// bullet pools and the step counters.
void ResetEnemyForBattle();
// The enemy's step of a playing frame.
void UpdateEnemy();
// A hit of `amount` from the fighter's side.
void DamageEnemy(int amount);
// Each part's brightness for this frame.
void TintEnemyParts();
