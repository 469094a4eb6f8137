// The option screen (Scene 6): edits the settings' edit copy, and on leaving either saves it to
// system.ini and the active copy or throws it away.
#pragma once

#include "screens/menu_screens.h"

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
