// Watching a kept battle replay from the score viewer: the battle plays from the file's input
// alone, and the player's game is put back as it was afterwards. The player's keys do nothing but
// Pause, whose menu offers going on or leaving. A replay whose state leaves its check lines (the
// game's content has changed since) stops there with a message.
#pragma once

#include "screens/menu_screens.h"

enum class WatchState {
    kOff,
    kPlaying,
    kPaused,   // by the player (Pause, or the window losing the focus): the menu is open
    kStopped,  // a check line differed: the message, and only leaving
};

// Starts watching the replay at `path` (Shift-JIS, of the game folder), which is row `row` of
// enemy `enemy`'s ranking, where the viewer goes back to. false, with a notice, when the file is
// no battle replay this game can play.
bool StartWatching(const char* path, int enemy, int row);
WatchState Watching();
// The passes the replay's battle has run, and the pause menu's item (0 go on,
// 1 leave): for the state dump.
int WatchedPass();
int WatchMenuCursor();

// After the score viewer's update: the start of the watch it asked for, if any.
void WatchAskedRow(ScoreViewerState& viewer);

// The main loop's hooks: the start of pass `pass` (after the runner's input), the battle scene's
// update and draw while watching, and the end of the pass.
void WatchBeginPass(int pass);
void UpdateWatchedBattle();
void DrawWatchOverlay();
void WatchAfterPass(int pass);
