// The fighter table: one FighterDef record per fighter slot, holding the fighter's definition and
// its laser, option and bomb records. The fighter in play is the world's (world/fighter_in_play.h).
#pragma once

#include "core/data_files.h"
#include "core/table_sizes.h"
#include "fighters/fighter_file.h"
#include "world/battle_world.h"

constexpr int kBodyCells = 5;  // leaning hard left .. level .. hard right
constexpr int kLaserRootCells = 2;
constexpr int kLaserTipCells = 4;
constexpr int kBombAlphaLevels = 5;

// The fighter's laser; built only for a fighter whose laser flag is exactly 1.
struct LaserDef {
    int beam_image;
    int root_cells[kLaserRootCells];
    int tip_cells[kLaserTipCells];
    int r;    // beam width: r / 2 to either side of x
    int spd;  // growth per frame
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

// Always built.
struct BombDef {
    int image;
    int alpha[kBombAlphaLevels];  // blend level of the bomb picture, chosen by timer mod 5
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
    int stock;       // bombs per life, 0..6
    int laser;       // flag as read; the laser exists only when it is exactly 1
    int option;      // likewise for the options
    int shot_image;  // the picture of its shots
    int shot_sr;     // their hit radius
    LaserDef laser_data;
    OptionsDef option_data;
    BombDef bomb_data;
    // Every value of the fighter's file as it was read (a line the file lacks keeps what the
    // file before it left in the read buffer): the fields above are those the rules convert; a
    // value used as the file gives it is read from here.
    FighterFileBuffers file;
};

// A fighter slot, or nullptr when index is outside the table. Slots from FighterCount() on are
// never filled.
const FighterDef* FighterSlot(int index);
// The same slot to fill: for the loader, and for tests that set a fighter up.
FighterDef* FighterSlotToFill(int index);
