// system.ini: read or created at start-up, written atomically by the option screen.
#include "core/settings.h"

#include <cstdio>
#include <string>

#include "core/data_files.h"
#include "core/file_io.h"
#include "platform/platform.h"

// clang-format off
const SettingField kSettingFields[kSettingCount] = {
    // key       field                 default  Defaults  play
    {"window",   &SystemIni::window,      1,    false,    false},  // applied once at start-up
    {"stock",    &SystemIni::stock,       2,    true,     true},   // 0..6, wrapping
    {"bomb",     &SystemIni::bomb,        1,    true,     true},   // 0 or 1
    {"design",   &SystemIni::design,      0,    true,     true},   // 0..designs-1, wrapping
    {"ico",      &SystemIni::ico,         0,    true,     true},   // 0..layouts-1, wrapping
    {"bgm",      &SystemIni::bgm,        80,    true,     false},  // 0..100 in steps of 5, clamped
    {"se",       &SystemIni::se,         80,    true,     false},  // 0..100 in steps of 5, clamped
    {"position", &SystemIni::position,    0,    true,     true},   // 0 or 1
    // joypad buttons 1..10, wrapping; Defaults puts back the pad defaults of the settings step
    {"shot",     &SystemIni::shot,        8,    false,    true},
    {"bomber",   &SystemIni::bomber,      3,    false,    true},
    {"auto",     &SystemIni::auto_fire,   4,    false,    true},
    {"burst",    &SystemIni::burst,       1,    false,    true},
    {"pause",    &SystemIni::pause,       9,    false,    true},
};
// clang-format on

static SettingsState settings_state;

SettingsState& Settings() { return settings_state; }

SystemIni DefaultSystemIni() {
    SystemIni settings{};
    for (const SettingField& row : kSettingFields) settings.*row.field = row.default_value;
    return settings;
}

// One line a key, in the file's order; a key the file lacks reads as 0.
bool ReadSystemIni(const char* path, SystemIni* out) {
    *out = SystemIni{};
    DataFile file;
    if (!OpenDataFile(path, &file)) return false;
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
        std::snprintf(line, sizeof line, "%s=%d\n", row.key, settings.*row.field);
        text += line;
    }
    return text;
}

bool WriteSystemIni() {
    return WriteGameFile(kSystemIniPath, FormatSystemIni(settings_state.active));
}

int RunSettingsStep() {
    StartLoadErrorLog();
    SettingsState& s = settings_state;
    if (!ReadSystemIni(kSystemIniPath, &s.file)) {
        s.file = DefaultSystemIni();
        // a folder we cannot write to still plays, with the defaults
        WriteGameFile(kSystemIniPath, FormatSystemIni(s.file));
    }
    s.active = s.file;
    s.edit = s.file;
    const SystemIni defaults = DefaultSystemIni();
    const int pad_defaults[5] = {defaults.shot, defaults.bomber, defaults.auto_fire, defaults.burst,
                                 defaults.pause};
    for (int i = 0; i < 5; i++) s.pad_defaults[i] = pad_defaults[i];

    ChangeWindowMode(s.active.window);
    if (DxLib_Init() == -1) return -1;
    if (SetDrawScreen(DrawTarget::kBackBuffer) != 0) return -1;
    return 0;
}

void ApplyDisplaySettings(int design_count, int layout_count) {
    SettingsState& s = settings_state;
    const int design = s.active.design;
    const int layout = s.active.ico;
    s.current_design = (design >= 0 && design < design_count) ? design : 0;
    s.current_layout = (layout >= 0 && layout < layout_count) ? layout : 0;
}

int VolumeLevel(int percent) {
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    return percent * 255 / 100;
}
