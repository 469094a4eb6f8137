// The battle: selection, start, play, pause and result.
#pragma once

#include <string>

#include "world/battle_world.h"
#include "world/definitions.h"

// Start-up hook: resets the battle values and, when check.ini exists, enters the test battle.
// `remembered_test_battle` false: the title opens whatever check.ini holds (which stays as it is).
void StartupBattle(bool remembered_test_battle = true);
// The battle's update of one frame (Scene 1 and 4), before DrawBattle.
void UpdateBattle();

// Phase 3: every reset of a battle start, the music, then playing.
void StartBattle(BattleWorld& world, const Definitions& defs);
// The playing steps of one frame in their order, then the pause check.
void UpdatePlayingFrame(BattleWorld& world, const Definitions& defs);
// The two copies of the current design's battle background scroll by its speed and wrap at its
// size.
void ScrollBattleBackground(BattleWorld& world);
// Where design `design`'s background stands (its start until it first scrolls).
BackdropScroll BackdropNow(const BattleWorld& world, int design, const SelectionSection& selection);

// For the state dump: the score as its 20 decimal digits, highest first; the live items of the
// current display layout.
std::string BattleScoreText();
int LiveItemCount();
