// Battle drawing.
#include "battle/battle_draw.h"

void DrawBattle() {}
