// The table of screen routines the main loop calls: one update/draw pair per scene.
#pragma once

// Runs the routines of the current scene for one frame; any other value runs nothing.
void RunSceneRoutines();
