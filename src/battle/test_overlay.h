// The test battle's data overlays: the enemy's data, the shot counters and the fighter's data,
// drawn as white text over the battle picture while the battle is playing; and the hit areas,
// which the H key shows and hides.
#pragma once

#include <string>
#include <vector>

#include "world/battle_world.h"
#include "world/definitions.h"

constexpr int kOverlayTextSize = 320;
constexpr int kOverlayLineCount = 17;

struct OverlayLine {
    int x;
    int y;
    char text[kOverlayTextSize];
};

// The lines of the three overlays from the current state, in drawing order: enemy data, shot
// counters, fighter data. Returns the number of lines filled (kOverlayLineCount).
int BuildTestOverlayLines(const BattleWorld& world, const Definitions& defs, OverlayLine* lines);

// Draws the three overlays.
void DrawTestOverlays(const BattleWorld& world, const Definitions& defs);

// What the test battle shows besides the battle and its overlays: the hit areas, which the H key
// shows and hides for the whole run, and the report of the last reload. One value for the run,
// held with the menu screens' states.
struct TestBattleAids {
    int hit_areas_shown = 0;          // 1 while shown
    std::vector<std::string> report;  // the lines shown now; empty when none
    int report_frames_left = 0;
};

// Scene 4's drawing: the battle picture (with the hit areas when shown), then the overlays while
// the battle is playing, then the report. H, read here, shows or hides the hit areas.
void DrawTestBattle(TestBattleAids& aids);

// A report over the test battle (what a reload found), in every phase, for `frames` passes.
constexpr int kTestReportFrames = 360;
void ShowTestReport(TestBattleAids& aids, const std::vector<std::string>& lines, int frames);
// Once a pass, by the test battle's update: counts the report down.
void AdvanceTestReport(TestBattleAids& aids);

// The H key (DirectInput code 35) in the test battle shows or hides the hit areas.
constexpr int kHitAreaKey = 0x23;

// Draws the hit areas over the play field: the fighter's hit point, every enemy bullet's radius,
// every present part's rectangle and the laser's beam.
void DrawHitAreas(const BattleWorld& world, const Definitions& defs);
