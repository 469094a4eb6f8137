// The fifteen enemy bullet kinds (a picture and a hit radius each) with the pools of their bullets
// in play, and the burst graphics that replace the fighter's shot and laser during a burst.
#pragma once

#include "projectiles/shot_pool.h"
#include "world/battle_world.h"

constexpr int kBurstLevels = 4;  // 0 no burst .. 3
constexpr int kBurstBottomCells = 2;
constexpr int kBurstTopCells = 4;

// A bullet kind: the picture of its bullets and their hit radius.
struct BulletKind {
    int image;
    int sr;
};

struct ShotGraphics {
    BulletKind kinds[kBulletKinds];
    int burst_image;
    int burst_sr;  // the fighter's shots against enemy bullets during a burst
    int burst_laser_image;
    int burst_r;  // laser width during a burst
    int burst_bottom[kBurstBottomCells];
    int burst_top[kBurstTopCells];
};

// What a hit is worth at each burst level.
constexpr double kBurstDamageFactors[kBurstLevels] = {1.0, 1.3, 1.6, 2.0};

const ShotGraphics& ShotTable();
// The same table to fill: for the loader, and for tests that set bullet kinds up.
ShotGraphics& ShotTableToFill();

// Clears the burst level, bursts started and burst time; done when the burst file is loaded and
// again at every battle start.
void ResetBurstValues(PlayerBattleState& battle);
