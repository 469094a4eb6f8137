// The battle picture: backdrop, enemy, fighter and shot layers, frame, HUD, and the selection
// screens and menus of each phase.
#pragma once

#include "world/battle_world.h"
#include "world/definitions.h"

// The battle picture of the phase in play; `hit_areas` (the test battle's aid) draws the hit
// areas over the play field, under the frame and the display.
void DrawBattle(const BattleWorld& world, const Definitions& defs, bool hit_areas = false);

// A selection screen's heading, grid and the name of the item under `cursor` (fighters, enemies
// or music, by block); the score viewer draws its enemy choice with it too.
// A grid from a design file is drawn no wider or higher than this; the screen holds far fewer.
constexpr int kMaxGridSide = 64;

void DrawSelectionGrid(int screen, int cursor);

// The parts of the chosen enemy by layer, its barrier and its break explosions.
void DrawBattleEnemy(const BattleWorld& world, const Definitions& defs);
// The scale of the barrier: the mean of part 0's width and height over 64.
double BarrierScale(double part_width, double part_height);
// The scale of an enemy's picture in a selection cell of `cursor_size`: the larger of size over
// width and size over height; a side that is not positive does not count, and with neither the
// picture is drawn at scale 1.
double EnemyPictureScale(double cursor_size, double part_width, double part_height);
