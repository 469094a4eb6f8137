// The battle's own texts: the music screen's two extra choices and the pause and result menu
// descriptions, kept in UTF-8 and converted to Shift-JIS once at start-up.
#pragma once

void ConvertBattleTexts();
// Shift-JIS; "" before the conversion.
const char* RandomMusicName();
const char* NoMusicName();
// The description of pause or result menu item 0..2: the current design's own (texts.txt) or the
// built-in one; "" for any other item.
const char* BattleMenuDescription(int item);
