// Loading of the fighter table: data/load/jiki.txt and the fighter files it lists.
#pragma once

#include "fighters/fighter_def.h"

constexpr const char* kFighterListPath = "data/load/jiki.txt";

// Loads every listed fighter; false when the list itself is missing (the game cannot start).
bool LoadFighters();
// The number of entries the list yielded (0..256), missing files included.
int FighterCount();
