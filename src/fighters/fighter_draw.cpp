// Fighter and shot drawing.
#include "fighters/fighter_draw.h"

void DrawFighterLayer() {}

void DrawShotLayer() {}
