// The score viewer (Scene 2): the enemy grid of the battle's enemy selection, and the ten ranking
// rows of the enemy under the cursor. Rows whose battle was kept as a replay are marked; Up and
// Down choose one of them and Shot asks to watch it. Nothing is changed.
#pragma once

#include <string>

#include "screens/menu_screens.h"

// Shows the ranking of `enemy` with row `row` chosen (-1: the best row with a replay, if any),
// its replay marks read again.
void ShowRanking(ScoreViewerState& viewer, int enemy, int row);

// What the ranking shows of a row's replay: "<fighter>  <date>  <time>" with the fighter's name
// as the fighter list now names the replay's fighter, the date (month, day and time) when the
// replay says it, and the battle's length. Shift-JIS; "" for a summary that was not read.
std::string ReplayRowText(const ReplaySummary& summary);
