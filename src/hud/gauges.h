// The heads-up display values that follow the fight: the enemy's hit-point gauge and its fade,
// the bomb-icon blink, the full-gauge frames, the burst overlay's scroll and the display digits.
#pragma once

#include "hud/hud_layout.h"
#include "rankings/score.h"
#include "world/battle_world.h"
#include "world/definitions.h"

constexpr int kBonusSignEntry = 10;  // entry 0 of the bonus figure: the sign cell
constexpr double kGaugeGrowth = 5.0;
constexpr int kGaugeFadeUp = 10;
constexpr int kGaugeFadeDown = 3;
constexpr int kBlinkPeriod = 60;
constexpr int kBlinkStep = 15;
constexpr int kOverlayLevelStep = 8;

// The gauge step of a playing frame: the enemy gauge's target, shown length and fade. The tint of
// the enemy's parts, which ends this step, is the caller's next call.
void UpdateGauges(BattleWorld& world, const Definitions& defs);

// The display part of the item step: bomb-icon blink, full-gauge frames, burst overlay and, outside
// a test battle, the display digits.
void UpdateHudValues(BattleWorld& world, const Definitions& defs);

// The digit values of `score`, the new-record flag against `top` and the bonus figure of `level`.
void FillHudDigits(const Score& score, const Score& top, int bonus_level, HudDigits* digits);
