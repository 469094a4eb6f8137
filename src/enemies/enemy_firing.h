// The enemy's bullet patterns in battle: phase changes as the hit points fall, the numbered steps
// the pattern entries take turns in, and the volleys they fire into the bullet pools.
#pragma once

#include "enemies/danmaku_loader.h"
#include "world/battle_world.h"
#include "world/definitions.h"

constexpr int kPhaseChangePause = 150;  // frames without firing after a phase change
constexpr int kFinishedWait = 150;      // frames a finished entry holds its step

// Phase thresholds of a frame (also run while entering and pausing): a fall of the hit points to
// the highest lower bound below them starts a pause and cancels every bullet.
void CheckPhaseThresholds(BattleWorld& world, const Definitions& defs, double hp_percent);
// One firing frame: the step frame counter, every entry's volleys and the step change.
void FirePatterns(BattleWorld& world, const Definitions& defs, double hp_percent);
// One volley of entry `entry_index` of defs.patterns into its bullet pool; stops early once the
// pool is full.
void FireVolley(BattleWorld& world, const Definitions& defs, int entry_index);
// The aimed direction from (origin_x, origin_y) at the fighter at (target_x, target_y) for base
// direction `direction`; defined even when the origin is level with or on the fighter.
double AimedAngle(double direction, double origin_x, double origin_y, double target_x,
                  double target_y);
