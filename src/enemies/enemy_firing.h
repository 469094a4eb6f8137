// The enemy's bullet patterns in battle: phase changes as the hit points fall, the numbered steps
// the pattern entries take turns in, and the volleys they fire into the bullet pools.
#pragma once

#include "enemies/danmaku_loader.h"

constexpr int kPhaseChangePause = 150;  // frames without firing after a phase change
constexpr int kFinishedWait = 150;      // frames a finished entry holds its step

// Phase thresholds of a frame (also run while entering and pausing): a fall of the hit points to
// the highest lower bound below them starts a pause and cancels every bullet.
void CheckPhaseThresholds(int enemy_index, double hp_percent);
// One firing frame: the step frame counter, every entry's volleys and the step change.
void FireDanmaku(int enemy_index, const EnemyDef& enemy, double hp_percent);
// One volley of entry `entry_index` into its bullet pool; stops early once the pool is full.
void FireVolley(int enemy_index, int entry_index, const EnemyDef& enemy);
// The aimed direction from (origin_x, origin_y) at the fighter at (target_x, target_y) for base
// direction `direction`; defined even when the origin is level with or on the fighter.
double AimedAngle(double direction, double origin_x, double origin_y, double target_x,
                  double target_y);
