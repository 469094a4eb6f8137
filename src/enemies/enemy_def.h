// The enemy table: each enemy's definition as its file gave it; and the one enemy in play, the
// boss a battle is fought against.
#pragma once

#include "core/data_files.h"
#include "core/table_sizes.h"
#include "world/battle_world.h"

// One sprite of the enemy's body: one block of the enemy file.
struct EnemyPart {
    int image;       // handle as LoadGraph returned it (-1 when it failed); 0 when no block
    bool has_block;  // a block of the file made this part
    int order;       // drawing layer, 30 at the back, 0 in front; -1 when no block
    int set_x;       // centre of the part, from the enemy position
    int set_y;
    int shot_x;  // muzzle, from the part's centre
    int shot_y;
    double size_width;  // rectangle centred on the part: drawing, hits and break explosions
    double size_height;
    double hp_first;  // kept from the file; nothing depends on it
    double hp_break;  // breaks off when the enemy's hit points in percent fall to this or below
    double weight;    // the heaviest present part slows the enemy by this much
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

// The record of enemy `index`. An index outside the table gets a blank record (no parts, so a
// battle against it ends at once) rather than memory beyond the table.
const EnemyDef& GetEnemy(int index);
// The same record to fill: for the loader, and for tests that set an enemy up.
EnemyDef& EnemyToFill(int index);

// Empties every record (all zero, except that the maximum hit points are 1) and the boss.
void ClearEnemies();
