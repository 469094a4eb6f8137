// The battle picture: backdrop, enemy, fighter and shot layers, frame, HUD, and the selection
// screens and menus of each phase.
#pragma once

void DrawBattle();
