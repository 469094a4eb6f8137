// The menus' own texts (the descriptions of the title, help and option items), kept here in UTF-8
// and converted to Shift-JIS once at start-up; a design may give its own instead.
#pragma once

void ConvertMenuTexts();

// Shift-JIS descriptions: the current design's own (texts.txt) or the built-in one; "" for an
// item outside the menu.
const char* TitleDescription(int item);
const char* HelpDescription(int item);
const char* OptionDescription(int item);
