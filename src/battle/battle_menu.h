// The battle's pause and result menus: their glide-in animation, their cursor and choices, and
// leaving the battle.
#pragma once

#include "world/battle_status.h"

constexpr int kPauseResume = 0;
constexpr int kPauseRestart = 1;  // also the result menu's retry
constexpr int kPauseLeave = 2;    // also the result menu's back to the title

// The menu animation of a playing frame: the menu items and the description window go back to
// their start positions.
void ResetBattleMenuAnimation();
// The menu animation of phases 5 to 7: the items and the window glide in and the menu cursor's
// item lights up.
void GlideBattleMenuIn(const BattleStatus& battle);
// Phase 5.
void UpdatePauseMenu(BattleStatus& battle);
// Phases 6 and 7: the result is ranked once per battle, then the retry / back menu.
void UpdateResultMenu(BattleStatus& battle);
// Ends the battle: the test battle ends the program, a normal battle returns to the title's menu
// page. The music stops either way.
void LeaveBattle(BattleStatus& battle);
// Stops the chosen tune when it plays.
void StopBattleMusic(const BattleStatus& battle);
