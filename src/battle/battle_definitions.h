// The definitions of the battle in play, gathered at the battle scene's edge for its steps.
#pragma once

#include "world/definitions.h"

// The chosen fighter and enemy (with its patterns), the bullet kinds, the display layout in use
// and the effect strips, as the data files gave them.
Definitions BattleDefinitions();
