// Builds the state dump. Each subsystem's state goes under its own key (docs/headless.md).
#include "tooling/state_dump.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <type_traits>

#include "battle/battle_definitions.h"
#include "battle/battle_flow.h"
#include "battle/bgm_loader.h"
#include "battle/result_panel.h"
#include "battle/selection_info.h"
#include "battle/shot_motion.h"
#include "battle/test_overlay.h"
#include "core/file_io.h"
#include "core/input.h"
#include "core/notice.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "effects/effect_pool.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/enemy_loader.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "fighters/jiki_loader.h"
#include "hud/disp_loader.h"
#include "maker/maker_state.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"
#include "rankings/ranking.h"
#include "rankings/score.h"
#include "screens/help_screen.h"
#include "screens/menu_screens.h"
#include "screens/option_screen.h"
#include "screens/score_viewer.h"
#include "tooling/replay_watch.h"
#include "world/battle_world.h"
#include "world/world_fields.h"

using Json = nlohmann::ordered_json;

// A flag as the dump writes it: 1 or 0, never true or false.
static int Flag(bool flag) { return flag ? 1 : 0; }

// A game text (Shift-JIS, like every string the game keeps) as the dump writes it: UTF-8, with
// U+FFFD where a byte does not convert.
static std::string DumpText(const std::string& sjis) { return platform::SjisToUtf8Marked(sjis); }

// Writes each field of a record under its name: flags as 0 or 1, lists as arrays, the score as its
// 20 digits and a table of slots as the number of live ones.
class DumpVisitor {
  public:
    explicit DumpVisitor(Json* object) : object_(object) {}
    void Field(const char* name, int value, FieldUse) { Put(name, value); }
    void Field(const char* name, bool value, FieldUse) { Put(name, Flag(value)); }
    void Field(const char* name, double value, FieldUse) { Put(name, value); }
    template <class T>
    void Element(const char* name, int, T& value, FieldUse) {
        if (in_slots_) return;
        Json& list = (*object_)[name];
        if (!list.is_array()) list = Json::array();
        if constexpr (std::is_same_v<T, bool>) {
            list.push_back(Flag(value));
        } else {
            list.push_back(value);
        }
    }
    void Score(const char* name, const ::Score& score, FieldUse) { Put(name, ScoreText(score)); }
    void BeginSlots(const char* name, FieldUse) {
        in_slots_ = true;
        slots_name_ = name;
        live_ = 0;
    }
    void SlotIndex(int) { live_++; }
    void EndSlots() {
        in_slots_ = false;
        (*object_)[slots_name_] = live_;
    }
    template <class T>
    void Carried(const char*, int, T&) {}

  private:
    template <class T>
    void Put(const char* name, const T& value) {
        if (!in_slots_) (*object_)[name] = value;
    }
    Json* object_;
    bool in_slots_ = false;
    const char* slots_name_ = "";
    int live_ = 0;
};

// Every field of `record` as a JSON object.
template <class Record>
static Json RecordJson(Record& record) {
    Json object = Json::object();
    DumpVisitor v(&object);
    Visit(record, v);
    return object;
}

static Json SettingsJson(const SystemIni& settings) {
    Json object = Json::object();
    for (const SettingField& row : kSettingFields) object[row.key] = settings.*row.field;
    return object;
}

static int frame_time_average = 0;

void NoteFrameTimeAverage(int ms) { frame_time_average = ms; }

std::string StateDumpJson() {
    Json dump = Json::object();
    dump["frame"] = FrameCounter();
    dump["scene"] = Scene();
    dump["quit"] = QuitFlag();
    dump["frame_budget"] = FrameBudget();
    dump["frame_time_average"] = frame_time_average;
    dump["notice"] = DumpText(CurrentNotice());

    Json buttons = Json::object();
    for (int i = 0; i < kButtonCount; i++) {
        buttons[ButtonName(static_cast<ButtonId>(i))] = Button(static_cast<ButtonId>(i));
    }
    dump["buttons"] = buttons;

    VisitShownScreenFields(Screens(), [&dump](const char* screen, const char* field, int value) {
        dump[screen][field] = value;
    });

    const SettingsState& settings = Settings();
    SystemIni edit = settings.edit;
    // the edit copy has no window mode of its own: the active one is written back unchanged
    edit.window = settings.active.window;
    dump["settings"] = {{"file", SettingsJson(settings.file)},
                        {"active", SettingsJson(settings.active)},
                        {"edit", SettingsJson(edit)},
                        {"current_design", settings.current_design},
                        {"current_layout", settings.current_layout}};

    BattleWorld& world = World();
    Json battle = RecordJson(world.status);
    battle["hit_areas"] = Screens().test_battle.hit_areas_shown;
    dump["battle"] = battle;

    // the fighter's record when one is chosen, else a blank one: the keys stay the same
    Json player = RecordJson(world.player_battle);
    std::unique_ptr<FighterInPlay> blank;
    FighterInPlay* fighter = &world.player;
    if (FighterSlot(world.status.chosen_fighter) == nullptr) {
        blank = std::make_unique<FighterInPlay>();
        blank->state = PlayerState{};
        fighter = blank.get();
    }
    DumpVisitor player_fields(&player);
    Visit(*fighter, player_fields);
    dump["player"] = player;

    Json enemy = RecordJson(world.boss);
    enemy["hp_max"] = BattleDefinitions().enemy->hp_max;
    dump["enemy"] = enemy;
    dump["bullets"] = RecordJson(world.bullets);
    dump["hud"] = RecordJson(world.hud);
    dump["effects"] = RecordJson(world.effects);
    Json backdrops = Json::object();
    DumpVisitor backdrop_fields(&backdrops);
    Visit(world.backdrops, backdrop_fields);
    dump["battle"]["backdrops"] = backdrops["backdrops"];

    // each speed the live enemy bullets have, to two decimals, once
    std::set<long long> hundredths;
    for (int kind = 0; kind < kBulletKinds; kind++) {
        for (const PoolSlot& slot : EnemyBulletPool(kind)->slots) {
            if (slot.live) hundredths.insert(std::llround(slot.speed * 100.0));
        }
    }
    Json speeds = Json::array();
    for (const long long h : hundredths) speeds.push_back(static_cast<double>(h) / 100.0);
    dump["bullet_speeds"] = speeds;

    Json report = Json::array();
    for (const std::string& line : Screens().test_battle.report) {
        report.push_back(DumpText(line));
    }
    dump["test_report"] = report;

    // the results panel as the result screen shows it: empty outside a result
    Json result_panel = Json::array();
    const int phase = World().status.phase;
    if (phase == kPhaseGameOver || phase == kPhaseEnemyDefeated) {
        for (const ResultRow& row : ResultRows(World())) {
            result_panel.push_back(
                {{"label", DumpText(row.label)}, {"value", DumpText(row.value)}});
        }
    }
    dump["result_panel"] = result_panel;

    // what a selection grid says of the item under its cursor: the battle's fighter and enemy
    // selections, and the score viewer's enemy grid
    Json selection_info = Json::array();
    int screen = -1;
    int item = -1;
    if ((Scene() == kSceneBattle || Scene() == kSceneTestBattle) && phase >= kPhaseFighterSelect &&
        phase <= kPhaseMusicSelect) {
        screen = phase;
        item = World().status.cursors[phase];
    } else if (Scene() == kSceneScore && Screens().score.showing == 0) {
        screen = kBlockEnemy;
        item = Screens().score.cursor;
    }
    for (const std::string& line : SelectionInfoLines(screen, item)) {
        selection_info.push_back(DumpText(line));
    }
    dump["selection_info"] = selection_info;

    dump["counts"] = {{"shots", World().moved.shots},
                      {"bullets", World().moved.bullets},
                      {"items", LiveItemCount()},
                      {"effects", LiveEffectCount()}};

    // the ten rows of the enemy under the viewer's cursor, as the viewer shows them
    Json ranking_rows = Json::array();
    for (const Score& row : GetRanking(Screens().score.cursor).row)
        ranking_rows.push_back(ScoreText(row));
    Json replay_rows = Json::array();
    for (bool has : Screens().score.replay) replay_rows.push_back(Flag(has));
    // what each row's replay says of its battle: null for a row without one
    Json replay_summaries = Json::array();
    for (const ReplaySummary& summary : Screens().score.summaries) {
        if (!summary.read) {
            replay_summaries.push_back(nullptr);
            continue;
        }
        replay_summaries.push_back({{"fighter", summary.fighter},
                                    {"date", summary.record.date},
                                    {"passes", summary.passes},
                                    {"result", BattleEndName(summary.record.end)},
                                    {"text", DumpText(ReplayRowText(summary))}});
    }
    dump["score_viewer"] = {{"cursor", Screens().score.cursor},
                            {"showing", Screens().score.showing},
                            {"rows", ranking_rows},
                            {"row", Screens().score.row},
                            {"replays", replay_rows},
                            {"replay_rows", replay_summaries}};
    static const char* const kWatchStates[] = {"off", "playing", "paused", "stopped"};
    dump["watch"] = {{"state", kWatchStates[static_cast<int>(Watching())]},
                     {"passes", Watching() == WatchState::kOff ? 0 : WatchedPass()},
                     {"menu_cursor", WatchMenuCursor()}};

    const MakerState& maker = Maker();
    dump["maker"] = {{"stage", maker.stage},
                     {"step", maker.step},
                     {"edit", maker.edit},
                     {"selected", maker.selected},
                     {"name", DumpText(maker.name)},
                     {"choices",
                      {{"body_row", maker.body_row},
                       {"colour", maker.colour},
                       {"speed", maker.speed_choice},
                       {"power", maker.power_choice},
                       {"stock", maker.stock},
                       {"shot_type", maker.shot_type},
                       {"rate", maker.rate_choice},
                       {"shot_speed", maker.shot_speed_choice},
                       {"accel", maker.accel_choice},
                       {"sweep_step", maker.sweep_step},
                       {"sweep_max", maker.sweep_max},
                       {"sweep_min", maker.sweep_min},
                       {"sweep_count", maker.sweep_count},
                       {"laser", maker.laser_choice},
                       {"laser_width", maker.laser_width_choice},
                       {"laser_speed", maker.laser_speed_choice},
                       {"option", maker.option_choice},
                       {"option_image", maker.option_image},
                       {"option_rate", maker.option_rate_choice},
                       {"option_shot_speed", maker.option_shot_speed_choice},
                       {"option_sweep_step", maker.option_sweep_step},
                       {"option_sweep_max", maker.option_sweep_max},
                       {"option_sweep_min", maker.option_sweep_min},
                       {"lock", maker.lock_choice}}}};

    dump["loaded"] = {{"fighters", FighterCount()},
                      {"enemies", EnemyCount()},
                      {"layouts", LayoutCount()},
                      {"tunes", TuneCount()},
                      {"designs", DesignCount()}};
    // every text above is valid UTF-8; should one slip through, a bad byte is written as U+FFFD
    // rather than ending the program
    return dump.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool WriteStateDump(const char* path) { return WriteNamedFile(path, StateDumpJson()); }
