// The option screen (Scene 6): edits the settings' edit copy, and on leaving either saves it to
// system.ini and the active copy or throws it away.
#pragma once

enum OptionItemId {
    kOptionStock = 0,
    kOptionAutoBomb = 1,
    kOptionDesign = 2,  // lines: design, display layout
    kOptionVolume = 3,  // lines: music, effects
    kOptionKeyLayout = 4,
    kOptionJoypad = 5,  // lines: Shot, Bomber, Auto, Burst, Pause
    kOptionDefaults = 6,
    kOptionSave = 7,
};

struct SettingField;

// The setting that line `line` of option item `item` edits (line 0 of an item that steps one value
// is that value); nullptr for an item or line that edits none.
const SettingField* OptionSetting(int item, int line);

constexpr int kOptionPadButtons = 10;

// Where the option screen stands; a fresh value is item 0, not editing, line 0.
struct OptionScreenState {
    int item = 0;
    int editing = 0;  // 1 inside the design, volume or joypad item
    int line = 0;     // the current line of that item
    // joypad 1 buttons 1 to 10, counted apart from the logical buttons
    int pad_counters[kOptionPadButtons] = {};
    // what the draw shows: copies taken at the end of every update
    int drawn_item = 0;
    int drawn_editing = 0;
};

void UpdateOption(OptionScreenState& screen);
void DrawOption(const OptionScreenState& screen);
