// The table of screen routines the main loop calls: one update/draw pair per scene.
#pragma once

#include "app/frame_log.h"
#include "screens/help_screen.h"
#include "screens/option_screen.h"
#include "screens/title_screen.h"

// Where each menu screen stands, one value per screen, handed to its routines by the table.
struct ScreenStates {
    TitleScreenState title;
    HelpScreenState help;
    OptionScreenState option;
};
ScreenStates& Screens();

// Runs the routines of the current scene for one frame (any other value runs nothing) and adds
// the time of its update and of its drawing to `times` when given.
void RunSceneRoutines(PassTimes* times = nullptr);
