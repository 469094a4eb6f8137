// The maker's built-in help lines for the description window, in Shift-JIS once converted.
#pragma once

// Converts the texts from the program's UTF-8 once; before that every text is empty.
void ConvertMakerTexts();

// The help line of a row: stage 0..3, step 0..10; empty past the last row of a stage.
const char* MakerRowText(int stage, int step);
// cursor kind 1 (back) or 2 (next) of stages 0..3.
const char* MakerButtonText(int cursor_kind);
// step 0 (back) or 1 (save) of the save stage.
const char* MakerSaveText(int step);
// Shown in the save stage when the fighter could not be written.
const char* MakerSaveFailedText();
