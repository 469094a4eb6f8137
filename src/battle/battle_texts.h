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

// The texts of watching a kept replay (replay1.. of a design's texts.txt).
enum ReplayTextId {
    kReplayTag,         // shown while a replay plays
    kReplayGoOn,        // its pause: go on watching
    kReplayLeave,       // its pause: back to the scores
    kReplayChanged,     // a replay that no longer matches the game stops with this
    kReplayHowToWatch,  // the score viewer: how to choose and watch a row's replay
    kReplayTextCount,
};
// Shift-JIS: the current design's own or the built-in one; "" for any other id.
const char* ReplayText(int id);
