// The program's life: start-up in its fixed order, the paced main loop with the frame-rate
// display, and shutdown.
#pragma once

// Runs the game in the current folder. Returns the process exit status: 0 after a normal end,
// 1 when the settings step or a required list fails, -1 when the second platform check fails.
int RunGame();

// The frame-rate display's current average in milliseconds (0 until the first average exists).
int FrameTimeAverage();
