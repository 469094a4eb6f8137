// Option guns: deploy, retract, fire and aim.
#include "fighters/fighter_options.h"

#include <cmath>
#include <limits>

#include "core/game_math.h"
#include "core/int_part.h"
#include "core/play_field.h"
#include "projectiles/shot_pool.h"

static const int* SetOffset(const OptionsDef& options, int k) {
    return k == 0 ? options.set1 : options.set2;
}

// Moves `offset` by set / 5 toward `set`, never past it. A set value of 1..4 (or -1..-4) gives a
// step of 0, so that option never arrives.
static int DeployAxis(int offset, int set) {
    const int step = set / 5;
    const long long moved = static_cast<long long>(offset) + step;
    if (set > 0 && moved > set) return set;
    if (set < 0 && moved < set) return set;
    return static_cast<int>(moved);
}

// Moves `offset` back by set / 5, stopping at 0 from either side.
static int RetractAxis(int offset, int set) {
    const long long moved = static_cast<long long>(offset) - set / 5;
    if (offset >= 0 && moved < 0) return 0;
    if (offset <= 0 && moved > 0) return 0;
    return static_cast<int>(moved);
}

void DeployOptions(const OptionsDef& options, OptionsInPlay* live) {
    live->deployed = true;
    for (int k = 0; k < kOptions; k++) {
        const int* set = SetOffset(options, k);
        live->offset_x[k] = DeployAxis(live->offset_x[k], set[0]);
        live->offset_y[k] = DeployAxis(live->offset_y[k], set[1]);
    }
}

void RetractOptions(const OptionsDef& options, OptionsInPlay* live) {
    if (live->offset_x[0] == 0 && live->offset_y[0] == 0 && live->offset_x[1] == 0 &&
        live->offset_y[1] == 0) {
        live->deployed = false;
    }
    for (int k = 0; k < kOptions; k++) {
        const int* set = SetOffset(options, k);
        live->offset_x[k] = RetractAxis(live->offset_x[k], set[0]);
        live->offset_y[k] = RetractAxis(live->offset_y[k], set[1]);
        live->aim[k] = kAngleUp;
        live->sweep_direction[k] = 1;
    }
}

bool OptionsInPosition(const OptionsDef& options, const OptionsInPlay& live) {
    for (int k = 0; k < kOptions; k++) {
        const int* set = SetOffset(options, k);
        if (live.offset_x[k] != set[0] || live.offset_y[k] != set[1]) return false;
    }
    return true;
}

void FireOption(FighterInPlay& player, const FighterDef& fighter, int k, int m) {
    const OptionsDef& options = fighter.option_data;
    const OptionsInPlay& live = player.options;
    const PlayerState& state = player.state;
    const int side = k == 0 ? 1 : -1;  // the second option mirrors the first
    for (int j = 0; j < kOptionShots; j++) {
        const int x =
            IntPart(state.x + live.offset_x[k] + static_cast<double>(side) * options.sx[j] * m);
        const int y = IntPart(state.y + live.offset_y[k] + static_cast<double>(options.sy[j]) * m);
        SpawnShot(&player.shots, -1, x, y, live.aim[k] + side * options.theta[j],
                  static_cast<double>(options.spd) * m);
    }
}

double LockOnAim(double ox, double oy, double ex, double ey) {
    const double dx = ex - ox;
    const double dy = ey - oy;
    if (dy == 0.0 && dx == 0.0) {
        // On top of the enemy there is no direction (0 / 0); straight up keeps the shots moving
        // and they leave the field.
        return kAngleUp;
    }
    // Level with the enemy the ratio is infinite: its sign alone decides, straight sideways.
    const double ratio =
        dy == 0.0 ? std::copysign(std::numeric_limits<double>::infinity(), dx) : dx / dy;
    if (ey < oy) return kAngleUp - ArcTangent(ratio) * 180.0 / kPi;
    return -kAngleUp - ArcTangent(ratio) * 180.0 / kPi;
}

void UpdateOptionAim(FighterInPlay& player, const FighterDef& fighter, int k, double enemy_x,
                     double enemy_y) {
    const OptionsDef& options = fighter.option_data;
    OptionsInPlay& live = player.options;
    double& aim = live.aim[k];
    if (options.lock == 0) {
        const double step = options.theta_plus * (k == 0 ? -1.0 : 1.0);
        aim += live.sweep_direction[k] == 1 ? step : -step;
        const double low = k == 0 ? options.theta_min : kAngleUp;
        const double high = k == 0 ? kAngleUp : options.theta_max;
        if (aim >= high) {
            live.sweep_direction[k] = -live.sweep_direction[k];
            aim = high;
        } else if (aim <= low) {
            live.sweep_direction[k] = -live.sweep_direction[k];
            aim = low;
        }
    } else if (options.lock == 1) {
        const double ox = player.state.x + live.offset_x[k];
        const double oy = player.state.y + live.offset_y[k];
        const double locked = LockOnAim(ox, oy, enemy_x, enemy_y);
        // an enemy position that is not a number must not leave the aim stuck on NaN
        if (!std::isnan(locked)) aim = locked;
    }
}
