// The battle's three selection screens (fighter, enemy, music): the grid cursor and the choice.
#pragma once

#include "core/input.h"
#include "world/battle_world.h"

// Where a grid cursor goes on one press of `direction` (Right, Left, Down or Up) over positions
// 0..last, on a grid `row` wide and `line` high. `up_base` is where an Up that wraps past the end
// lands when it falls in column 0 (last for the fighter and enemy grids, the "RANDAM" position
// for music). A row below 1 is taken as 1, and a result outside 0..last (a list smaller than its
// grid's top row, an empty list) is held inside it; an empty list gives 0.
int MoveGridCursor(int position, ButtonId direction, int row, int line, int last, int up_base);

// Phases 0, 1 and 2: at most one cursor move, then the confirmation.
void UpdateSelection(BattleWorld& world, int screen);
