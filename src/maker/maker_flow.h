// The fighter maker (Scene 3): the per-frame order of work, the value changes and buttons the row
// tables describe, the edit mode over shots and options, the name entry, the save and the ways out.
#pragma once

// What the cursor stands on: 0 a row, 1 the back button, 2 the next button (stages 0 to 3).
int MakerCursorKind(int stage, int step);

// One maker frame: buttons, screen animation, value highlights, preview, then at most one action.
void UpdateMaker();

// The modal name entry, run by the maker draw in the frame Shot was pressed on the name row.
void RunMakerNameEntry(int x, int y);
