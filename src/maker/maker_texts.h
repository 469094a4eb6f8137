// The maker's help lines for the description window, in Shift-JIS: the current design's own
// (texts.txt) or the built-in ones, converted once.
#pragma once

// Converts the texts from the program's UTF-8 once; before that every text is empty.
void ConvertMakerTexts();

// The help line of a row of any stage, from the row tables; empty on the buttons of stages 0 to 3
// and past the last row of a stage.
const char* MakerRowText(int stage, int step);
// cursor kind 1 (back) or 2 (next) of stages 0..3.
const char* MakerButtonText(int cursor_kind);
// Shown in the save stage when the fighter could not be written.
const char* MakerSaveFailedText();
