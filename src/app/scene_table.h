// The table of screen routines the main loop calls: one update/draw pair per scene.
#pragma once

#include "app/frame_log.h"
#include "screens/menu_screens.h"

// Runs the routines of the current scene for one frame (any other value runs nothing) and adds
// the time of its update and of its drawing to `times` when given.
void RunSceneRoutines(PassTimes* times = nullptr);
