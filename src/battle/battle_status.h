// The battle's phase and its battle-wide values: the chosen fighter, enemy and music, the
// selection cursors, the score and its counters, and the enemy's step state.
#pragma once

#include "battle/score.h"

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
    int phase;       // BattlePhaseId; any other value does nothing
    int cursors[3];  // fighter, enemy and music selection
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
    int result_written;  // 1 once this battle's result has been handled
    int test_battle;     // 1 once check.ini was found or first written; never cleared
    // the enemy's step state
    int step;              // the `no` of the pattern list that is current
    int step_frame;        // frames since the step began (only frames when firing is possible)
    int next_threshold;    // percent
    int phase_pause;       // frames; nothing fires while non-zero
    int barrier_frame;
    int barrier_period;
    int barrier_images[kBarrierImages];
    int defeat_bonus;      // makes the defeat bonus happen once
};

BattleStatus& Battle();
