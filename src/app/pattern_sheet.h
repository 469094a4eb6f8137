// telum --pattern-sheet ENEMY OUT.png: a contact sheet of an enemy's patterns, drawn without a
// window: one row per hit-point window of its pattern list, a few frames of each as the player
// sees them, with the fighter parked at its start and never hit.
#pragma once

#include <string>

// The frames of a row, counted from the moment the window's hit points are set.
constexpr int kSheetFrames[] = {60, 120, 180, 240};

// ENEMY is the enemy's place in the enemy list (0 is the first) or its name. Exit status 0, 1
// when the game cannot start or the sheet cannot be written, 2 for an enemy that is not there or
// has no pattern that fires.
int RunPatternSheet(const std::string& enemy, const std::string& out_path);
