// Loading of the fighter table: data/load/jiki.txt and the fighter files it lists.
#pragma once

#include "fighters/fighter_def.h"

constexpr const char* kFighterListPath = "data/load/jiki.txt";

// Loads every listed fighter; false when the list itself is missing (the game cannot start).
bool LoadFighters();
// Loads the fighters the list gained since (a fighter the maker saved), into the next slots, as a
// restart would load them: reading on from the buffers the last fighter file left. The number
// added (0 when the list cannot be read or has no new entry).
int LoadNewFighters();
// The number of entries the list yielded (0..256), missing files included.
int FighterCount();
