// system.ini: read or created at start-up, written atomically by the option screen.
#include "core/settings.h"

#include <cstdio>

#include "core/data_files.h"
#include "core/file_io.h"
#include "platform/platform.h"

const SettingField kSettingFields[kSettingCount] = {
    {"window", &SystemIni::window},     // not editable; applied once at start-up
    {"stock", &SystemIni::stock},       // 0..6, wrapping
    {"bomb", &SystemIni::bomb},         // 0 or 1
    {"design", &SystemIni::design},     // 0..designs-1, wrapping
    {"ico", &SystemIni::ico},           // 0..layouts-1, wrapping
    {"bgm", &SystemIni::bgm},           // 0..100 in steps of 5, clamped
    {"se", &SystemIni::se},             // 0..100 in steps of 5, clamped
    {"position", &SystemIni::position}, // 0 or 1
    {"shot", &SystemIni::shot},         // joypad buttons 1..10, wrapping
    {"bomber", &SystemIni::bomber},
    {"auto", &SystemIni::auto_fire},
    {"burst", &SystemIni::burst},
    {"pause", &SystemIni::pause},
};

static SettingsState settings_state;

SettingsState& Settings() { return settings_state; }

SystemIni DefaultSystemIni() { return SystemIni{1, 2, 1, 0, 0, 80, 80, 0, 8, 3, 4, 1, 9}; }

bool ReadSystemIni(const char* path, SystemIni* out) {
    *out = SystemIni{};
    DataFile file;
    if (!OpenDataFile(path, &file)) return false;
    ScanData(&file, "window=%d\n", &out->window);
    ScanData(&file, "stock=%d\n", &out->stock);
    ScanData(&file, "bomb=%d\n", &out->bomb);
    ScanData(&file, "design=%d\n", &out->design);
    ScanData(&file, "ico=%d\n", &out->ico);
    ScanData(&file, "bgm=%d\n", &out->bgm);
    ScanData(&file, "se=%d\n", &out->se);
    ScanData(&file, "position=%d\n", &out->position);
    ScanData(&file, "shot=%d\n", &out->shot);
    ScanData(&file, "bomber=%d\n", &out->bomber);
    ScanData(&file, "auto=%d\n", &out->auto_fire);
    ScanData(&file, "burst=%d\n", &out->burst);
    ScanData(&file, "pause=%d\n", &out->pause);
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
    const int pad_defaults[5] = {8, 3, 4, 1, 9};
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
