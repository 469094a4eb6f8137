// The fighter table: one FighterDef record per fighter slot, holding the fighter's definition and
// its laser, option and bomb records; and the one fighter in play with its shots. The battle-wide
// fighter values (lives, bombs, gauge, burst) are in match/battle_status.h.
#pragma once

#include "core/data_files.h"
#include "core/table_sizes.h"
#include "fighters/fighter_file.h"  // kStreams, kOptionShots
#include "match/battle_status.h"
#include "projectiles/shot_pool.h"

constexpr int kBodyCells = 5;  // leaning hard left .. level .. hard right
constexpr int kLaserRootCells = 2;
constexpr int kLaserTipCells = 4;
constexpr int kOptions = 2;
constexpr int kBombAlphaLevels = 5;

// The fighter's laser; built only for a fighter whose laser flag is exactly 1.
struct LaserDef {
    int beam_image;
    int root_cells[kLaserRootCells];
    int tip_cells[kLaserTipCells];
    int r;    // beam width: r / 2 to either side of x
    int spd;  // growth per frame
};

struct LaserInPlay {
    bool active;
    int x;
    int y;  // the tip
    bool hit;
    int frame_counter;
};

// The fighter's two option guns; built only for a fighter whose option flag is exactly 1.
// Index 0 of the per-option fields is option 1 (set1), index 1 option 2 (set2).
struct OptionsDef {
    int image;
    int set1[2];  // x, y of option 1 from the fighter's centre when deployed
    int set2[2];
    int scount;  // only -1 matters: the options never fire
    int spd;
    int sx[kOptionShots];
    int sy[kOptionShots];
    double theta[kOptionShots];  // relative to the option's aim
    double theta_plus;
    int theta_min;  // absolute directions
    int theta_max;
    int lock;  // 1 aims at the enemy, 0 sweeps
};

struct OptionsInPlay {
    int offset_x[kOptions];
    int offset_y[kOptions];
    double aim[kOptions];
    int sweep_direction[kOptions];
    bool deployed;
    int side_sign;  // never set; the replays' hash still counts it
};

// Always built.
struct BombDef {
    int image;
    int alpha[kBombAlphaLevels];  // blend level of the bomb picture, chosen by timer mod 5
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

struct FighterDef {
    char name[kPathSize];
    int body_cells[kBodyCells];
    int spd;            // move speed, 1..10
    int pow;            // 1..40
    int scount;         // firing interval in frames, 1..20
    double shot_speed;  // 1.0..100.0
    double shot_accel;  // the file's tenths, in pixels per frame per frame
    double sx[kStreams];
    double sy[kStreams];
    double base_angle[kStreams];  // the file's theta (0 = up) + 90
    double turn[kStreams];        // theta_move, degrees per frame
    double theta_plus;
    int theta_min;  // absolute directions, not shifted
    int theta_max;
    // Streams 0..move_count-1 and 16-move_count..15 swing. Kept as read (it may be negative or
    // above 16): test each stream's membership rather than looping up to it.
    int move_count;
    int stock;   // bombs per life, 0..6
    int laser;   // flag as read; the laser exists only when it is exactly 1
    int option;  // likewise for the options
    int shot_image;  // the picture of its shots
    int shot_sr;     // their hit radius
    LaserDef laser_data;
    OptionsDef option_data;
    BombDef bomb_data;
};

// A fighter slot, or nullptr when index is outside the table. Slots from FighterCount() on are
// never filled.
FighterDef* FighterSlot(int index);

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
// The fighter of the battle in play: the battle world's (world/battle_world.h), which points
// Player() at its own with BindPlayer.
FighterInPlay& Player();
void BindPlayer(FighterInPlay& in_play);

