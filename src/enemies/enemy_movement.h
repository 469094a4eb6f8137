// How the enemy in battle moves: its entry onto the screen, the seven movement patterns and the
// movement angle that drives them.
#pragma once

#include "enemies/enemy_def.h"

constexpr double kEntryTargetHeight = 100.0;
constexpr double kSweepHalfWidth = 80.0;

// One frame of movement: clears the hit flag, then either the entry or the pattern and the
// movement angle.
void MoveEnemy(EnemyState& state, const EnemyDef& enemy);
