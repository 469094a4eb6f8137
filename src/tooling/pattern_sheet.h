// telum --pattern-sheet ENEMY OUT.png: a contact sheet of an enemy's patterns, drawn without a
// window: one row per hit-point window of its pattern list, a few frames of each as the player
// sees them, with the fighter parked at its start and never hit. Each row is also written on the
// standard output: its window, and each frame shown with its bullets.
#pragma once

#include <string>

// A row shows as many frames as this table has, counted from the moment the window's hit points
// are set: the frames with the most bullets over the first seconds after the window's first
// volley, or these frames for a window that never fires.
constexpr int kSheetFrames[] = {60, 120, 180, 240};
// How far a row's battle is played to find its first volley, and the stretch after it that the
// row's frames are spread over.
constexpr int kSheetProbeFrames = 900;
constexpr int kSheetSpread = 240;

// ENEMY is the enemy's place in the enemy list (0 is the first) or its name. Exit status 0, 1
// when the game cannot start or the sheet cannot be written, 2 for an enemy that is not there or
// has no pattern that fires.
int RunPatternSheet(const std::string& enemy, const std::string& out_path);
