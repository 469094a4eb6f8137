// The battle's phase and its battle-wide values: the chosen fighter, enemy and music, the
// selection cursors, the score and its counters, and the enemy's step state.
#pragma once

#include "rankings/score.h"

enum BattlePhaseId {
    kPhaseFighterSelect = 0,
    kPhaseEnemySelect = 1,
    kPhaseMusicSelect = 2,
    kPhaseStart = 3,  // one frame: resets, music, then playing
    kPhasePlaying = 4,
    kPhasePause = 5,
    kPhaseGameOver = 6,       // set by the fighter side when the stock runs out
    kPhaseEnemyDefeated = 7,  // set by the enemy side
};

constexpr int kBarrierImages = 5;

struct BattleStatus {
    int chosen_fighter;
    int chosen_enemy;
    int chosen_music;  // -1: none
    int fighter_count;
    int enemy_count;
    int music_count;
    int phase;        // BattlePhaseId; any other value does nothing
    int cursors[3];   // fighter, enemy and music selection
    int menu_cursor;  // pause menu 0..2, result menu 1..2
    Score score;
    // scoring counters
    int hit_value;
    int bonus_level;
    int items_taken;
    int chain_timer;
    int shot_hits;
    int laser_hits;
    int bullet_kills;
    int shot_hits_toward_gauge;  // 0..15; every 16th shot hit fills the gauge a step
    bool result_written;         // once this battle's result has been handled
    bool test_battle;            // once check.ini was found or first written; never cleared
    bool replayed;               // a recorded battle played back: its result enters no ranking
    // the score entered row `ranked_row` of the enemy's ranking and the file was written; the
    // battle's replay is still to be kept beside that row
    bool ranked;
    int ranked_row;     // -1 when this battle's score entered no ranking (yet)
    int battle_frames;  // playing frames since the battle's start: the time the results show
    // the test battle's practice: the boss's hit-point window a start puts it in (0 the whole
    // fight); kept from start to start
    int practice_window;
    // the enemy's step state
    int step;            // the `no` of the pattern list that is current
    int step_frame;      // frames since the step began (only frames when firing is possible)
    int next_threshold;  // percent
    int phase_pause;     // frames; nothing fires while non-zero
    int barrier_frame;
    int barrier_period;
    int barrier_images[kBarrierImages];
    bool defeat_bonus;  // makes the defeat bonus happen once
};

// The battle-wide fighter values: one set for the whole battle, whichever fighter flies.
struct PlayerBattleState {
    int lives;
    int bombs;
    double gauge;
    double gauge_max;
    int respawn_countdown;
    int burst_level;     // 0..3, 0 no burst
    int bursts_started;  // 0..5
    int burst_time;      // frames left, 0 no burst
    int burst_laser_counter;
    bool start_flag;
    // the looping center, aura and timer animations drawn with the fighter
    int center_counter;
    int center_period;
    int aura_counter;
    int aura_period;
    int timer_counter;
    int timer_period;
    int test_invulnerability = -1;  // -1 off, 1 on; kept for the whole run
    // what the results show of the battle: lives lost (the last one included) and bombs spent
    // (the Bomber's, automatic ones and those a burst buys)
    int lives_lost;
    int bombs_used;
};
