// The menu screens' states of this run.
#include "screens/menu_screens.h"

static ScreenStates screens;

ScreenStates& Screens() { return screens; }
