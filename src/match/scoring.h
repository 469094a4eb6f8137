// The scoring operations shared by combat and items: raising the chain, adding the hit value to
// the score, and breaking the chain.
#pragma once

#include "world/battle_status.h"

enum class RaiseKind { kShot, kLaser, kBullet };

// A hit or a kill raises its counter; every 16th shot hit, 100th laser hit or 5th bullet kill
// (starting with the first) raises the bonus level and the hit value.
void Raise(BattleStatus& battle, RaiseKind kind);
// Adds the hit value to the score, carrying groups of 10000 upward; a full score stays 9999...
void AddHitValueToScore(BattleStatus& battle);
// The chain ends: counters to 0, the hit value and the bonus level drop by one level.
void BreakChain(BattleStatus& battle);

constexpr int kMaxBonusLevel = 99999;
constexpr int kMaxChainTimer = 100;
