// The fighter in play, whichever fighter flies: its position and state, its shots, laser, options
// and bomb. Only the battle's own fighter has a shot pool.
#pragma once

#include "world/projectile_pool.h"

constexpr int kStreams = 16;
constexpr int kOptions = 2;

struct LaserInPlay {
    bool active;
    int x;
    int y;  // the tip
    bool hit;
    int frame_counter;
};

struct OptionsInPlay {
    int offset_x[kOptions];
    int offset_y[kOptions];
    double aim[kOptions];
    int sweep_direction[kOptions];
    bool deployed;
    int side_sign;  // never set; the replays' hash still counts it
};

struct BombInPlay {
    bool active;
    int timer;
};

// The fighter in play; only the chosen fighter's is used.
struct PlayerState {
    bool alive;  // in play, not destroyed
    int bank;    // 0..20, 10 level; picks the body cell (bank / 5)
    double x;
    double y;
    int invulnerability;
    int boost;  // 1 while the burst level is at least 1
};

// The fighter in play, whichever fighter flies: its position and state, its shots, laser,
// options and bomb. Only the battle's own fighter has a shot pool.
struct FighterInPlay {
    // level and out of play until a battle puts it in
    PlayerState state{.alive = 0, .bank = 10, .x = 0.0, .y = 0.0, .invulnerability = 0, .boost = 0};
    ProjectilePool shots;
    double stream_angle[kStreams];  // each stream's direction, swung from the fighter's base angle
    LaserInPlay laser;
    OptionsInPlay options;
    BombInPlay bomb;
};
