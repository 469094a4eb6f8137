// system.ini: read or created at start-up, written atomically by the option screen.
#include "core/settings.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/data_files.h"
#include "core/file_io.h"
#include "platform/platform.h"

// clang-format off
const SettingField kSettingFields[kSettingCount] = {
    // key       field              default lowest highest top                step wraps  Defaults play
    // the window mode is applied once at start-up; the option screen never edits it
    {"window",   &SystemIni::window,      1,  0,  1, SettingTop::kFixed,   1,  true,  false,  false},
    {"stock",    &SystemIni::stock,       2,  0,  6, SettingTop::kFixed,   1,  true,  true,   true},
    {"bomb",     &SystemIni::bomb,        1,  0,  1, SettingTop::kFixed,   1,  true,  true,   true},
    {"design",   &SystemIni::design,      0,  0,  0, SettingTop::kDesigns, 1,  true,  true,   true},
    {"ico",      &SystemIni::layout,      0,  0,  0, SettingTop::kLayouts, 1,  true,  true,   true},
    {"bgm",      &SystemIni::bgm,        80,  0, 100, SettingTop::kFixed,  5,  false, true,   false},
    {"se",       &SystemIni::se,         80,  0, 100, SettingTop::kFixed,  5,  false, true,   false},
    {"position", &SystemIni::position,    0,  0,  1, SettingTop::kFixed,   1,  true,  true,   true},
    // joypad button numbers
    {"shot",     &SystemIni::shot,        8,  1, 10, SettingTop::kFixed,   1,  true,  true,   true},
    {"bomber",   &SystemIni::bomber,      3,  1, 10, SettingTop::kFixed,   1,  true,  true,   true},
    {"auto",     &SystemIni::auto_fire,   4,  1, 10, SettingTop::kFixed,   1,  true,  true,   true},
    {"burst",    &SystemIni::burst,       1,  1, 10, SettingTop::kFixed,   1,  true,  true,   true},
    {"pause",    &SystemIni::pause,       9,  1, 10, SettingTop::kFixed,   1,  true,  true,   true},
};
// clang-format on

static SettingsState settings_state;

SettingsState& Settings() { return settings_state; }

// Linear search over the thirteen rows in file order, comparing with strcmp; the pointer returned
// points into the static table and stays valid for the program's life.
const SettingField* FindSetting(const char* key) {
    for (const SettingField& row : kSettingFields) {
        if (std::strcmp(row.key, key) == 0) return &row;
    }
    return nullptr;
}

SystemIni DefaultSystemIni() {
    SystemIni settings{};
    // Writes through each row's member pointer, so the record gets exactly the table's defaults; a
    // field no row named would keep the zero from value-initialisation.
    for (const SettingField& row : kSettingFields) settings.*row.field = row.default_value;
    return settings;
}

// One line a key, in the file's order; a key the file lacks reads as 0.
bool ReadSystemIni(const char* path, SystemIni* out) {
    *out = SystemIni{};
    DataFile file;
    if (!OpenDataFile(path, &file)) return false;
    // Each row builds its own "key=%d\n" format, so lines are matched in the table's order; a
    // field whose line does not match keeps the 0 it was reset to above.
    for (const SettingField& row : kSettingFields) {
        const std::string format = std::string(row.key) + "=%d\n";
        ScanData(&file, format.c_str(), &(out->*row.field));
    }
    return true;
}

std::string FormatSystemIni(const SystemIni& settings) {
    std::string text;
    for (const SettingField& row : kSettingFields) {
        char line[64];
        // 64 bytes hold the longest key ("position"), the '=', an int of at most 11 characters and
        // the newline; snprintf would cut a longer line rather than overrun.
        std::snprintf(line, sizeof line, "%s=%d\n", row.key, settings.*row.field);
        text += line;
    }
    return text;
}

bool WriteSystemIni() {
    // Saves the active copy only, so a change made in the edit copy reaches the file only once it
    // has been copied into active.
    return WriteGameFile(kSystemIniPath, FormatSystemIni(settings_state.active));
}

int RunSettingsStep() {
    StartLoadErrorLog();
    SettingsState& s = settings_state;
    // A missing or unopenable system.ini falls back to the defaults and writes a fresh file; the
    // write's result is not checked, so a failed write still leaves the defaults in use.
    if (!ReadSystemIni(kSystemIniPath, &s.file)) {
        s.file = DefaultSystemIni();
        // a folder we cannot write to still plays, with the defaults
        WriteGameFile(kSystemIniPath, FormatSystemIni(s.file));
    }
    // The three copies start equal, so the option screen begins from exactly what the game is
    // using.
    s.active = s.file;
    s.edit = s.file;

    // The window mode has to be chosen before DxLib_Init starts the platform, which is why it
    // comes from the active copy here and is never edited later.
    ChangeWindowMode(s.active.window);
    if (DxLib_Init() == -1) return -1;
    // Any nonzero result from choosing the back buffer counts as a failed start, the same as an
    // init failure.
    if (SetDrawScreen(DrawTarget::kBackBuffer) != 0) return -1;
    return 0;
}

void ApplyDisplaySettings(int design_count, int layout_count) {
    SettingsState& s = settings_state;
    const int design = s.active.design;
    const int layout = s.active.layout;
    // An index outside the loaded tables falls back to 0: with 3 designs loaded, a stored design
    // of 5 or -1 gives design 0.
    s.current_design = (design >= 0 && design < design_count) ? design : 0;
    s.current_layout = (layout >= 0 && layout < layout_count) ? layout : 0;
}

int VolumeLevel(int percent) {
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    // Integer arithmetic truncates: 80 percent gives 80 * 255 / 100 = 204, 100 gives 255, 1 gives
    // 2, and 150 is first held to 100, giving 255.
    return percent * 255 / 100;
}
