// The score viewer (Scene 2): the enemy grid of the battle's enemy selection, and the ten ranking
// rows of the enemy under the cursor. It only shows; nothing is changed.
#pragma once

struct ScoreViewerState {
    int cursor;   // the enemy under the cursor, 0 .. enemy count - 1
    int showing;  // 0 the enemy grid, 1 the ranking of the cursor's enemy
};

ScoreViewerState& ScoreViewer();

void UpdateScoreViewer();
void DrawScoreViewer();
