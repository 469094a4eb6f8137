// The value displays of the maker's rows: each draws the value of the row under the cursor over
// the maker screen, at the level of the row's item. The row tables name them.
#pragma once

// Only references to these types are needed here, so forward declarations suffice.
struct MakerState;
struct MakingSection;

// body
void DrawFighterName(const MakerState& m, const MakingSection& k, int level);
// Draws the sample body at preview_scale on the body map.
void DrawBodyShowcase(const MakerState& m, const MakingSection& k, int level);
void DrawMoveSpeeds(const MakerState& m, const MakingSection& k, int level);
void DrawPowers(const MakerState& m, const MakingSection& k, int level);
// The level argument is ignored; each digit blends at its own level.
void DrawBombDigits(const MakerState& m, const MakingSection& k, int level);
// main shot
void DrawShotTypes(const MakerState& m, const MakingSection& k, int level);
void DrawShotIntervals(const MakerState& m, const MakingSection& k, int level);
void DrawShotSpeeds(const MakerState& m, const MakingSection& k, int level);
// The level argument is ignored here too, and up to six digits are shown.
void DrawAccelDigits(const MakerState& m, const MakingSection& k, int level);
void DrawShotPositions(const MakerState& m, const MakingSection& k, int level);
void DrawShotAngles(const MakerState& m, const MakingSection& k, int level);
// Arrows follow the preview's working angles rather than the stored ones.
void DrawShotTurns(const MakerState& m, const MakingSection& k, int level);
void DrawShotSweepStep(const MakerState& m, const MakingSection& k, int level);
void DrawShotSweepMax(const MakerState& m, const MakingSection& k, int level);
void DrawShotSweepMin(const MakerState& m, const MakingSection& k, int level);
// Shots outside the first and last sweep_count are drawn at the faint level.
void DrawShotSweepCount(const MakerState& m, const MakingSection& k, int level);
// laser
void DrawLaserSwitch(const MakerState& m, const MakingSection& k, int level);
void DrawLaserWidths(const MakerState& m, const MakingSection& k, int level);
void DrawLaserSpeeds(const MakerState& m, const MakingSection& k, int level);
// options
void DrawOptionSwitch(const MakerState& m, const MakingSection& k, int level);
// Shows the option sample image on the option map.
void DrawOptionShowcase(const MakerState& m, const MakingSection& k, int level);
void DrawOptionPositions(const MakerState& m, const MakingSection& k, int level);
void DrawOptionIntervals(const MakerState& m, const MakingSection& k, int level);
void DrawOptionShotSpeeds(const MakerState& m, const MakingSection& k, int level);
void DrawOptionShotPositions(const MakerState& m, const MakingSection& k, int level);
void DrawOptionShotAngles(const MakerState& m, const MakingSection& k, int level);
// Like the shot sweep rows, these draw the bare option map with a centre marker.
void DrawOptionSweepStep(const MakerState& m, const MakingSection& k, int level);
void DrawOptionSweepMax(const MakerState& m, const MakingSection& k, int level);
void DrawOptionSweepMin(const MakerState& m, const MakingSection& k, int level);
// Drawn with switch level set 2.
void DrawLockOnSwitch(const MakerState& m, const MakingSection& k, int level);
