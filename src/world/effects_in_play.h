// The effects of the battle in play: the five pools of short-lived effects and where each looping
// animation stands.
#pragma once

#include "world/spawn_run.h"

constexpr int kEffectSlots = 1024;

// The five effect pools, in the order of the lines of data/load/effect.txt.
enum EffectPoolId {
    kDeadEffect,   // the fighter's death explosion; x, y on screen
    kBombEffect,   // explosions on a breaking enemy part; kind = part, x, y from its centre
    kShotEffect0,  // sparks of cancelled bullets, pool = bullet pool index mod 3; x, y on screen
    kShotEffect1,
    kShotEffect2,
    kEffectPoolCount
};

// The four looping animations, in the order of the lines of data/load/plus.txt.
enum PlusAnimationId {
    kCenterAnimation,
    kAuraAnimation,
    kTimerAnimation,
    kBarrierAnimation,
    kPlusAnimationCount
};

// A free slot has kind -1, position 0, active 0, scale 0, counter 0.
struct EffectSlot {
    double x = 0.0;
    double y = 0.0;
    double scale = 0.0;
    int kind = -1;
    bool active = false;
    int counter = 0;  // frames lived
};

// The live effects of one pool.
struct EffectSlots {
    EffectSlot slots[kEffectSlots];
    SpawnRun run;
};

// The effects of a battle in play: the five pools and where each looping animation stands.
struct EffectsInPlay {
    EffectSlots pools[kEffectPoolCount];
    int animation_counters[kPlusAnimationCount] = {};  // each 0..period - 1
};
