// The program's life: start-up in its fixed order, the paced main loop with the frame-rate
// display, and shutdown.
#pragma once

// Runs the game in the current folder. Returns the process exit status: 0 after a normal end,
// 1 when the settings step or a required list fails, -1 when the second platform check fails
// (the runner's status when it has one: FinishRun). In the browser it returns only when the game
// cannot start; a game that starts ends in the page's own time.
// `title_first`: open the title even when check.ini remembers a test battle (as holding Pause
// while the game loads does).
int RunGame(bool title_first = false);
// The end of a run, however it ends: the frame log closed, the runner's last dump written.
// Returns the exit status for the game's `status`.
int FinishRun(int status);
