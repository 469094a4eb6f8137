// Combat resolution. Nothing collides yet: the step is in place in the playing order so that the
// collision rules can be filled in without touching the battle flow.
#include "battle/combat.h"

void ResolveCombat() {}
