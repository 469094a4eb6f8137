// The screen designs: data/load/design.txt and the design files it lists.
#pragma once

constexpr int kMaxDesigns = 256;
constexpr const char* kDesignListPath = "data/load/design.txt";

// Loads every listed design; false when the list itself is missing (the game cannot start).
bool LoadDesigns();
int DesignCount();
