// The test battle's data overlays: the enemy's data, the shot counters and the fighter's data,
// drawn as white text over the battle picture while the battle is playing.
#pragma once

constexpr int kOverlayTextSize = 320;
constexpr int kOverlayLineCount = 17;

struct OverlayLine {
    int x;
    int y;
    char text[kOverlayTextSize];
};

// The lines of the three overlays from the current state, in drawing order: enemy data, shot
// counters, fighter data. Returns the number of lines filled (kOverlayLineCount).
int BuildTestOverlayLines(OverlayLine* lines);

// Draws the three overlays.
void DrawTestOverlays();

// Scene 4's drawing: the battle picture, then the overlays while the battle is playing.
void DrawTestBattle();
