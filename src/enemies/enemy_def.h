// The enemy table: each enemy's definition as its file gave it; and the one enemy in play, the
// boss a battle is fought against.
#pragma once

#include "core/data_files.h"
#include "core/table_sizes.h"

constexpr int kMaxParts = 30;  // part 0 is the body; the enemy falls when it breaks off
constexpr int kMaxDanmaku = 100;  // pattern entries per enemy

// One sprite of the enemy's body: one block of the enemy file.
struct EnemyPart {
    int image;       // handle as LoadGraph returned it (-1 when it failed); 0 when no block
    bool has_block;  // a block of the file made this part
    int order;       // drawing layer, 30 at the back, 0 in front; -1 when no block
    int set_x;    // centre of the part, from the enemy position
    int set_y;
    int shot_x;  // muzzle, from the part's centre
    int shot_y;
    double size_width;  // rectangle centred on the part: drawing, hits and break explosions
    double size_height;
    double hp_first;  // kept from the file; nothing depends on it
    double hp_break;  // breaks off when the enemy's hit points in percent fall to this or below
    double weight;    // the heaviest present part slows the enemy by this much
};

// What a battle changes; reset at every battle start.
struct EnemyState {
    double x;  // centre of the enemy
    double y;
    double base_x;  // centre of the movement pattern, set when the entry ends
    double base_y;
    int hp;          // current hit points, 0..hp_max
    double speed;    // spd minus the heaviest present part's weight, at least 0
    bool entering;   // while the enemy makes its entry
    int move_angle;  // phase of the movement pattern, degrees 0..359
    int angle_mode;  // 0 the angle advances; 1 it glides back to 0 while a part breaks
    int sweep;       // movement 4: 0 moving left, 1 moving right
    int guard;       // frames left in which the enemy takes no damage
    bool hit;        // when a shot hit the enemy this frame
};

struct EnemyDef {
    char name[kPathSize];
    int hp_max;   // the file's `hp`; at least 1, so the hit-point percentage never divides by 0
    int barrier;  // 0 none; 1 guarded while the bomb is active; 2 while the fighter is invulnerable
    int in;       // entry: 0 upward, 1 downward
    double start_x;
    double start_y;
    double spd;
    int move;        // movement pattern 0..6
    int r_vertical;  // movement amplitudes, in units of the current speed
    int r_horizontal;
    EnemyPart parts[kMaxParts];
};

// A part in play.
struct PartInPlay {
    bool present;  // for a part with a block; cleared when the part breaks off
    int tint_r;    // brightness the part is drawn with, set every playing frame
    int tint_g;
    int tint_b;
};

// A pattern entry in play.
struct PatternEntryInPlay {
    bool running;       // while the entry has volleys left in the current step
    int finished_wait;  // frames since the entry finished, up to 150
    int volley_count;   // volleys fired in the current step
};

// The enemy in play: where it is and how it stands, its parts and its pattern entries.
struct EnemyInPlay {
    EnemyState state;
    PartInPlay parts[kMaxParts];
    PatternEntryInPlay entries[kMaxDanmaku];
};
// The enemy of the battle in play: the battle world's (world/battle_world.h), which points Boss()
// at its own with BindBoss.
EnemyInPlay& Boss();
void BindBoss(EnemyInPlay& in_play);

// The record of enemy `index`. An index outside the table gets a blank record (no parts, so a
// battle against it ends at once) rather than memory beyond the table.
EnemyDef& GetEnemy(int index);

// Empties every record (all zero, except that the maximum hit points are 1) and the boss.
void ClearEnemies();
