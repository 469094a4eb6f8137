// The score viewer (Scene 2): the enemy grid of the battle's enemy selection, and the ten ranking
// rows of the enemy under the cursor. Rows whose battle was kept as a replay are marked; Up and
// Down choose one of them and Shot asks to watch it. Nothing is changed.
#pragma once

#include "rankings/ranking.h"

struct ScoreViewerState {
    int cursor = 0;   // the enemy under the cursor, 0 .. enemy count - 1
    int showing = 0;  // 0 the enemy grid, 1 the ranking of the cursor's enemy
    int row = -1;     // the ranking row chosen to watch; -1 when no row has a replay
    // which rows of the shown ranking have a replay, read when it is shown
    bool replay[kRankRows] = {};
    int watch = -1;  // a row whose replay the player asked to watch, until the game takes it
};

ScoreViewerState& ScoreViewer();

// Shows the ranking of `enemy` with row `row` chosen (-1: the best row with a replay, if any),
// its replay marks read again.
void ShowRanking(int enemy, int row);

void UpdateScoreViewer();
void DrawScoreViewer();
