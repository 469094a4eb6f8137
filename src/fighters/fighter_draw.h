// Drawing the fighter layer (burst ring, body, options, marks, death explosions) and the shot
// layer (shots, laser, bullets, sparks, bomb picture).
#pragma once

#include "world/battle_world.h"
#include "world/definitions.h"

void DrawFighterLayer(const BattleWorld& world, const Definitions& defs);
// Asks for the burst ring's turned copies to be made ahead, a little every frame, so that the
// first burst of a battle draws as fast as the later ones (the picture is the same either way).
void PrepareBurstRing();
void DrawShotLayer(const BattleWorld& world, const Definitions& defs);
