// Bullet patterns: an enemy's pattern list (its `danmaku=` file) and the pattern files the list
// names, kept as 100 PatternDef entries per enemy, and the shape of one volley.
#pragma once

#include "enemies/enemy_def.h"
#include "projectiles/shot_graphics.h"
#include "projectiles/shot_pool.h"

// One entry of the pattern list with its pattern file: when, from where and what it fires.
struct PatternDef {
    bool listed;      // read from the pattern list
    int index;        // position in the list; the kind written into every bullet it fires
    int no;           // step number; -1 disables the entry
    int type;         // bullet kind and pool, 0..14 (kBulletKinds)
    double hp_upper;  // fires while hp_lower < hit points in percent <= hp_upper
    double hp_lower;
    int reverse;       // 1 mirrored all the turning values below when loaded
    int lock;          // 0 fixed direction; non-zero aimed at the fighter
    int set_on;        // 0..29 a part's muzzle; -k the live bullets of the entry k places earlier
    int stay;          // frames after the step starts before the first volley
    int set;           // volleys after which the entry finishes
    double direction;  // the file's `theta` minus 90: the bullets' angle convention
    double spd;
    double accel;           // per frame, the file's value times 0.1
    double theta_move;      // degrees per frame
    double theta_plus1;     // per bullet of the fan
    double theta_plus2;     // per copy of the fan
    double accel_plus1;     // times 0.1
    double accel_plus2;     // times 0.1
    double set_theta_plus;  // per volley
    double set_accel_plus;  // per volley, times 0.1
    int num1;               // bullets in the fan, within -kPoolSlots..kPoolSlots
    int num2;               // copies of the fan, within -kPoolSlots..kPoolSlots
    int alternate;          // bullets added on every odd volley, within -kPoolSlots..kPoolSlots
    int wide;               // non-zero centres the fan on the direction
    int count;              // frames between volleys
    // 1 when the entry may fire. 0 when `count` is below 1 (the cadence divides by it), when its
    // pattern file was not loaded, when `type` or `set_on` pointed outside their tables (both
    // are then stored as 0) or when it is chained to an entry that cannot fire. Such an entry
    // never fires.
    int can_fire;
};

// Empties the entries of every enemy and the read buffers, as at program start.
void ClearPatterns();

// Reads the pattern list `list_path` and its pattern files into enemy `enemy`'s entries, logging
// every file that cannot be opened. Called by the enemy loader right after the ranking file.
void LoadPatterns(int enemy, const char* list_path);

// Entry `entry` of enemy `enemy`. Indices outside the tables (a chained entry's source included)
// get a blank entry that cannot fire.
const PatternDef& GetPattern(int enemy, int entry);
// The same entry to fill: for the loader, and for tests that set a pattern up.
PatternDef& PatternToFill(int enemy, int entry);
// The kMaxPatterns entries of enemy `enemy`; blank entries that cannot fire for an index outside
// the table.
const PatternDef* PatternsOf(int enemy);
// Entry `entry` of `patterns` (kMaxPatterns entries); a blank entry outside them.
const PatternDef& PatternEntry(const PatternDef* patterns, int entry);

// Bullets in one fan of volley `volley` (from 0): num1, plus alternate on odd volleys.
int PatternFanSize(const PatternDef& entry, int volley);

// What centres a `wide` fan: added to the direction of every bullet of volley `volley`. The fan
// is counted as num1, plus 1 on odd volleys only when `alternate` is exactly 1, so a larger
// `alternate` widens the fan to one side.
double PatternFanOffset(const PatternDef& entry, int volley);
