// Enemy entry and movement patterns.
#include "enemies/enemy_movement.h"

#include <cmath>

#include "core/game_math.h"
#include "projectiles/shot_pool.h"

static void StepEntry(EnemyState& state, const EnemyDef& enemy) {
    const double step = state.speed > 0.0 ? state.speed : 1.0;
    const double target = enemy.r_vertical * state.speed + kEntryTargetHeight;
    bool ended = false;
    if (enemy.in == 0) {
        state.y -= step;
        ended = state.y <= target;
    } else if (enemy.in == 1) {
        state.y += step;
        ended = state.y >= target;
    }
    // any other `in` keeps the enemy entering (and never firing) for the whole battle
    if (!ended) return;
    state.base_x = state.x;
    state.y = target;
    state.base_y = target;
    state.entering = false;
}

// Pattern 4: out to the left edge of the sweep, then, within the same frame, back to the right.
static void Sweep(EnemyState& state, const EnemyDef& enemy, double s) {
    if (state.sweep == 0) {
        state.x -= s;
        if (state.x <= enemy.start_x - kSweepHalfWidth) state.sweep = 1;
    }
    if (state.sweep == 1) {
        state.x += s;
        if (state.x >= enemy.start_x + kSweepHalfWidth) state.sweep = 0;
    }
}

static void StepPattern(EnemyState& state, const EnemyDef& enemy) {
    const double a = state.move_angle / 180.0 * kPi;
    const double v = enemy.r_vertical;
    const double h = enemy.r_horizontal;
    const double s = state.speed;
    switch (enemy.move) {
        case 1:
            state.x = state.base_x + Sine(a) * h * s;
            break;
        case 2:
            state.y = state.base_y + Cosine(a) * v * s - v * s;
            break;
        case 3:
            state.x = state.base_x + Sine(a) * h * s;
            state.y = state.base_y + Cosine(a) * v * s - v * s;
            break;
        case 4:
            Sweep(state, enemy, s);
            // the lift is H itself, not H times the speed, as the original has it
            state.y = state.base_y + Cosine(a) * h * s - h;
            break;
        case 5:
            state.x = state.base_x + Sine(a) * h * s;
            state.y = state.base_y + Cosine(5 * a) * v * s - v * s;
            break;
        case 6:
            state.x = state.base_x + Sine(a) * h * s;
            state.y = state.base_y + Cosine(3 * a) * v * s - v * s;
            break;
        default:  // 0 and anything unknown stand still
            break;
    }
}

static void StepMoveAngle(EnemyState* state) {
    if (state->angle_mode == 0) {
        if (state->speed > 0.0) state->move_angle += 2;
        if (state->move_angle >= 360) state->move_angle -= 360;
        return;
    }
    // a breaking enemy glides back to where its pattern starts
    const int angle = state->move_angle;
    if (angle == 0 || angle >= 358 || angle <= 2) {
        state->move_angle = 0;
    } else if (angle < 180) {
        state->move_angle -= 4;
    } else {
        state->move_angle += 4;
    }
}

void MoveEnemy(EnemyState& state, const EnemyDef& enemy) {
    state.hit = false;
    if (state.entering) {
        StepEntry(state, enemy);
        return;
    }
    StepPattern(state, enemy);
    StepMoveAngle(&state);
}
