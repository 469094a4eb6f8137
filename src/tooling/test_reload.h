// The test battle's reload (F5): the battle's data read again from disk as a cold start reads it,
// and the battle restarted with the same fighter, enemy and music, so a content maker sees an
// edit without restarting the program.
#pragma once

// F5 (DirectInput code 0x3F); F6 (0x40) reloads and then plays the battle's input again up to
// the moment it was pressed.
constexpr int kReloadKey = 0x3F;
constexpr int kReloadAndReplayKey = 0x40;

// Around the start-up's loading of the battle data: what it loaded (its data files and its
// pictures) is what a reload replaces.
void BeginBattleDataLoad();
void EndBattleDataLoad();

// Reads the fighters, enemies with their patterns and rankings, shot graphics, display layouts
// and effects again, with the read buffers as a cold start has them, and restarts the battle in
// play (as the pause menu's restart does; in the selections it stays where it is). When a data
// file the battle data was loaded from cannot be read now, nothing changes. Either way the test
// battle shows what happened, with the findings --check-data would list for the files read.
void ReloadTestBattle();

// F6: ReloadTestBattle, then the battle in play since its last start is played again from its
// start with the input it had, up to this pass, in one frame and silently, so the content maker
// lands at the same moment with the new data (the same numbers of chance, too).
void ReloadAndReplayTestBattle();

// --watch: while on, a change to a data file the battle's data was loaded from reloads the test
// battle by itself (once the saving has settled, a few passes later), as F5 does.
void WatchForChanges(bool on);
// How many reloads a change made so far.
int ReloadsOnChange();

// Before the test battle's update: a watched change, F5 and F6; then this pass's input is kept
// from the battle's start for F6.
void ReloadOnRequest();
