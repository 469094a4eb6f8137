// The enemy in play, the boss a battle is fought against: where it is and how it stands, its parts
// and its pattern entries.
#pragma once

constexpr int kMaxParts = 30;      // part 0 is the body; the enemy falls when it breaks off
constexpr int kMaxPatterns = 100;  // pattern entries per enemy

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
    PatternEntryInPlay entries[kMaxPatterns];
};
