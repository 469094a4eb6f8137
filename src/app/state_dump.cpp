// Builds the state dump. Each subsystem's state goes under its own key (docs/headless.md).
#include "app/state_dump.h"

#include <nlohmann/json.hpp>

#include "app/file_io.h"
#include "app/frame_loop.h"
#include "app/input.h"
#include "app/scene.h"
#include "app/settings.h"
#include "battle/bgm_loader.h"
#include "battle/disp_loader.h"
#include "battle/enemy_loader.h"
#include "fighters/jiki_loader.h"
#include "screens/design_loader.h"
#include "screens/help_screen.h"
#include "screens/option_screen.h"
#include "screens/title_screen.h"

using Json = nlohmann::ordered_json;

static Json SettingsJson(const SystemIni& settings) {
    Json object = Json::object();
    for (const SettingField& row : kSettingFields) object[row.key] = settings.*row.field;
    return object;
}

std::string StateDumpJson() {
    Json dump = Json::object();
    dump["frame"] = FrameCounter();
    dump["scene"] = Scene();
    dump["quit"] = QuitFlag();
    dump["frame_budget"] = FrameBudget();
    dump["frame_time_average"] = FrameTimeAverage();

    Json buttons = Json::object();
    for (int i = 0; i < kButtonCount; i++) {
        buttons[ButtonName(static_cast<ButtonId>(i))] = Button(static_cast<ButtonId>(i));
    }
    dump["buttons"] = buttons;

    dump["title"] = {{"state", TitleState()}, {"cursor", TitleCursor()}};
    dump["help"] = {{"item", HelpItem()}, {"page", HelpPage()}};
    dump["option"] = {{"item", OptionItem()}, {"editing", OptionEditing()}, {"line", OptionLine()}};

    const SettingsState& settings = Settings();
    SystemIni edit = settings.edit;
    // the edit copy has no window mode of its own: the active one is written back unchanged
    edit.window = settings.active.window;
    dump["settings"] = {{"file", SettingsJson(settings.file)},
                        {"active", SettingsJson(settings.active)},
                        {"edit", SettingsJson(edit)},
                        {"current_design", settings.current_design},
                        {"current_layout", settings.current_layout}};

    dump["loaded"] = {{"fighters", FighterCount()},
                      {"enemies", EnemyCount()},
                      {"layouts", LayoutCount()},
                      {"tunes", TuneCount()},
                      {"designs", DesignCount()}};
    return dump.dump(2) + "\n";
}

bool WriteStateDump(const char* path) { return WriteFileAtomic(path, StateDumpJson()); }
