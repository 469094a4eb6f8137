// The fighter's two option guns: deploying to and retracting from their set offsets, firing their
// five shots each, and turning their aim by sweeping or by locking on to the enemy.
#pragma once

#include "fighters/fighter_def.h"
#include "world/fighter_in_play.h"

// One step toward the set offsets (a fifth of each set value per step).
void DeployOptions(const OptionsDef& options, OptionsInPlay* live);
// One step back toward the fighter; aims return to straight up and the sweeps restart.
void RetractOptions(const OptionsDef& options, OptionsInPlay* live);
// True when both options sit exactly on their set offsets.
bool OptionsInPosition(const OptionsDef& options, const OptionsInPlay& live);
// Option `k` (0 or 1) fires its five shots into the fighter's pool; m is 2 during a burst, else 1.
void FireOption(FighterInPlay& player, const FighterDef& fighter, int k, int m);
// Option `k`'s aim after it fired: a sweep (lock 0), toward (enemy_x, enemy_y) (lock 1), or
// unchanged (any other lock).
void UpdateOptionAim(FighterInPlay& player, const FighterDef& fighter, int k, double enemy_x,
                     double enemy_y);
// The lock-on aim from an option at (ox, oy) to the enemy at (ex, ey), in degrees.
double LockOnAim(double ox, double oy, double ex, double ey);
