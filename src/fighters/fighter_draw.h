// Drawing the fighter layer (burst ring, body, options, marks, death explosions) and the shot
// layer (shots, laser, bullets, sparks, bomb picture).
#pragma once

void DrawFighterLayer();
void DrawShotLayer();
