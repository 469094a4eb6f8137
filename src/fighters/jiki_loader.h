// The fighter table: data/load/jiki.txt and the fighter files it lists.
#pragma once

constexpr int kMaxFighters = 256;
constexpr const char* kFighterListPath = "data/load/jiki.txt";

// Loads every listed fighter; false when the list itself is missing (the game cannot start).
bool LoadFighters();
int FighterCount();
