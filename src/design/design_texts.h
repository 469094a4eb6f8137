// The description texts a screen design may give in texts.txt beside its design file, in place of
// the game's built-in ones: one "key=text" per line, Shift-JIS, the text running to the line's end.
#pragma once

#include "design/design_data.h"

// The groups of texts. A group of several items has keys numbered from 1 (title1 .. title7); a
// group of one item has a key without a number (maker_back).
enum DesignTextGroup {
    kTextTitle,            // title1..
    kTextHelp,             // help1..
    kTextOption,           // option1..
    kTextPause,            // pause1..: resume, retry, back to the menu
    kTextMakerBody,        // maker_body1..: the maker's rows, one group per stage in stage order
    kTextMakerShot,        // maker_shot1..
    kTextMakerLaser,       // maker_laser1..
    kTextMakerOption,      // maker_option1..
    kTextMakerSave,        // maker_save1..
    kTextMakerBack,        // maker_back
    kTextMakerNext,        // maker_next
    kTextMakerSaveFailed,  // maker_save_failed
    kTextReplay,           // replay1..: watching a kept replay (see ReplayTextId)
    kTextResult,           // result1..: the results panel of the result screen (ResultTextId)
    kTextSelect,           // select1..: what the selections say of the item (SelectTextId)
    kTextGroups,
};

// The maker's rows that have a help line, per stage: the rows above the buttons in stages 0 to 3
// (the four item glide groups), both buttons of the save stage.
constexpr int kMakerHelpLines[kMakerStages] = {6, 11, 3, 11, 2};

// The texts of watching a replay: its tag, the two items of its pause, the message of a replay
// that no longer matches the game, and the score viewer's line on choosing one.
constexpr int kReplayTextItems = 5;

// The results panel's labels and the words of its rank line.
constexpr int kResultTextItems = 9;
// The selections' words for a fighter's values and an enemy's record.
constexpr int kSelectTextItems = 11;

constexpr const char* kDesignTextsName = "texts.txt";

// Reads texts.txt from the folder of design file `design_path` into the texts of design `index`.
// Without the file the design has no texts of its own. While the data is checked, unknown keys,
// numbers out of range and lines without '=' are findings.
void LoadDesignTexts(int index, const char* design_path);
// The Shift-JIS text design `index` gives for item `item` (from 0) of `group`; nullptr when it
// gives none, so the caller shows its built-in text.
const char* DesignText(int index, DesignTextGroup group, int item);
// The same for the design every screen draws with, which the option screen may change any time.
const char* CurrentDesignText(DesignTextGroup group, int item);
// The current design's text for `item` of `group`, or `builtin` when it gives none.
const char* CurrentDesignTextOr(DesignTextGroup group, int item, const char* builtin);

// No design has texts of its own (tests, and before the designs load again).
void ClearDesignTexts();
