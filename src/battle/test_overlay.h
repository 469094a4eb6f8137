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

// Scene 4's drawing: the battle picture, then the overlays while the battle is playing.
void DrawTestBattle();

// A report over the test battle (what a reload found), in every phase, for `frames` passes.
constexpr int kTestReportFrames = 360;
void ShowTestReport(const std::vector<std::string>& lines, int frames);
// Once a pass, by the test battle's update: counts the report down.
void AdvanceTestReport();
// The lines shown now; empty when none.
const std::vector<std::string>& TestReport();

// The H key (DirectInput code 35) in the test battle shows or hides the hit areas.
constexpr int kHitAreaKey = 0x23;

// 1 while the test battle shows the hit areas. Kept for the whole run.
int HitAreasShown();
void SetHitAreasShown(int shown);
// Draws the hit areas over the play field when they are shown in the test battle: the fighter's
// hit point, every enemy bullet's radius, every present part's rectangle and the laser's beam.
void DrawHitAreas(const BattleWorld& world, const Definitions& defs);
