// The player's settings in system.ini: the file, active and edit copies, the joypad defaults and
// the design and display layout in use.
#pragma once

#include <string>

constexpr const char* kSystemIniPath = "system.ini";

// The thirteen settings, in file order.
struct SystemIni {
    int window;    // 1 windowed, 0 full screen
    int stock;     // spare fighters at a battle's start
    int bomb;      // 0: a hit spends a bomb while bombs remain; 1: a hit destroys the fighter
    int design;    // screen design of the menus
    int layout;    // heads-up display layout in battle (the file's key: ico)
    int bgm;       // music volume, percent
    int se;        // sound-effect volume, percent
    int position;  // keyboard layout of the five buttons
    int shot;      // joypad button numbers (1..10) of the five buttons
    int bomber;
    int auto_fire;
    int burst;
    int pause;
};

constexpr int kSettingCount = 13;

// Where the top of a setting's range comes from: a fixed number, or the loaded screen designs or
// display layouts (their count less one).
enum class SettingTop { kFixed, kDesigns, kLayouts };

// One row per setting: its key in system.ini (the file's order), where it lives in the record,
// its value in a fresh system.ini, the range and step the option screen allows and whether it
// wraps at the ends or is held there, whether the option screen's Defaults puts it back, and
// whether it changes how a battle plays (a battle replay records it).
struct SettingField {
    const char* key;
    int SystemIni::*field;
    int default_value;
    int lowest;
    int highest;  // with SettingTop::kFixed
    SettingTop top;
    int step;
    bool wraps;
    bool reset_by_defaults;
    bool changes_play;
};
extern const SettingField kSettingFields[kSettingCount];

// The row of `key`; nullptr when no setting has that key.
const SettingField* FindSetting(const char* key);

struct SettingsState {
    SystemIni file;      // as read from (or written to) system.ini at start-up
    SystemIni active;    // what the game uses
    SystemIni edit;      // what the option screen changes; its window field is never used
    int current_design;  // index into the loaded screen designs
    int current_layout;  // index into the loaded display layouts
};

SettingsState& Settings();

// Truncates the load-error log, reads or creates system.ini, fills the copies and starts the
// platform in the window mode read. 0 on success, -1 when the platform could not be started.
int RunSettingsStep();

// Reads system.ini into `out` (fields whose line is missing or broken are 0); false when the
// file cannot be opened.
bool ReadSystemIni(const char* path, SystemIni* out);
// The file text for `settings`: thirteen "key=value" lines in the fixed order.
std::string FormatSystemIni(const SystemIni& settings);
// Writes the active copy to system.ini; false (old file kept) when it cannot be written.
bool WriteSystemIni();

SystemIni DefaultSystemIni();

// The design and layout in use follow the active copy; an index outside the loaded tables (a
// hand-edited system.ini) falls back to 0.
void ApplyDisplaySettings(int design_count, int layout_count);

// The platform volume (0..255) for a volume in percent, held within 0..100 percent.
int VolumeLevel(int percent);
