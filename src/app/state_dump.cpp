// Builds the state dump. Each subsystem's state goes under its own key (docs/headless.md).
#include "app/state_dump.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "app/frame_loop.h"
#include "app/replay_watch.h"
#include "battle/battle_flow.h"
#include "battle/bgm_loader.h"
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
#include "match/battle_status.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"
#include "rankings/ranking.h"
#include "rankings/score.h"
#include "screens/help_screen.h"
#include "screens/option_screen.h"
#include "screens/score_viewer.h"
#include "screens/title_screen.h"

using Json = nlohmann::ordered_json;

// A flag as the dump writes it: 1 or 0, never true or false.
static int Flag(bool flag) { return flag ? 1 : 0; }

// A game text (Shift-JIS, like every string the game keeps) as the dump writes it: UTF-8, with
// U+FFFD where a byte does not convert.
static std::string DumpText(const std::string& sjis) { return platform::SjisToUtf8Marked(sjis); }

// Each row of kSettingFields pairs a key with a pointer to a SystemIni member, and
// `settings.*row.field` reads that member. The keys therefore follow the table's order, because
// ordered_json keeps insertion order. A field added to the table shows up in every settings object
// of the dump with no change here.
static Json SettingsJson(const SystemIni& settings) {
    Json object = Json::object();
    for (const SettingField& row : kSettingFields) object[row.key] = settings.*row.field;
    return object;
}

// Keys come out in the order they are set below, and ordered_json keeps that order in the text.
// Moving a line here moves that key in the dump. All four settings objects (`file`, `active`,
// `edit`) go through SettingsJson, so they share one key set.
std::string StateDumpJson() {
    Json dump = Json::object();
    dump["frame"] = FrameCounter();
    dump["scene"] = Scene();
    dump["quit"] = QuitFlag();
    dump["frame_budget"] = FrameBudget();
    dump["frame_time_average"] = FrameTimeAverage();
    dump["notice"] = DumpText(CurrentNotice());

    // One key per button id, from 0 to kButtonCount-1. The key is the button's name from
    // ButtonName, and the value is whatever Button returns for that id.
    Json buttons = Json::object();
    for (int i = 0; i < kButtonCount; i++) {
        buttons[ButtonName(static_cast<ButtonId>(i))] = Button(static_cast<ButtonId>(i));
    }
    dump["buttons"] = buttons;

    dump["title"] = {{"state", TitleState()}, {"cursor", TitleCursor()}};
    dump["help"] = {{"item", HelpItem()}, {"page", HelpPage()}};
    dump["option"] = {{"item", OptionItem()}, {"editing", OptionEditing()}, {"line", OptionLine()}};

    const SettingsState& settings = Settings();
    // `edit` is a local copy, so overwriting its window mode below leaves the real edit settings
    // in Settings() as they were.
    SystemIni edit = settings.edit;
    // the edit copy has no window mode of its own: the active one is written back unchanged
    edit.window = settings.active.window;
    dump["settings"] = {{"file", SettingsJson(settings.file)},
                        {"active", SettingsJson(settings.active)},
                        {"edit", SettingsJson(edit)},
                        {"current_design", settings.current_design},
                        {"current_layout", settings.current_layout}};

    const BattleStatus& battle = Battle();
    // Flags go through Flag, so they appear as 1 or 0. The score is the text BattleScoreText
    // returns rather than its groups. The three cursors become a three-element array in index
    // order.
    dump["battle"] = {{"phase", battle.phase},
                      {"fighter", battle.chosen_fighter},
                      {"enemy", battle.chosen_enemy},
                      {"music", battle.chosen_music},
                      {"test_battle", Flag(battle.test_battle)},
                      {"cursors", {battle.cursors[0], battle.cursors[1], battle.cursors[2]}},
                      {"menu_cursor", battle.menu_cursor},
                      {"score", BattleScoreText()},
                      {"hit_value", battle.hit_value},
                      {"bonus_level", battle.bonus_level},
                      {"items_taken", battle.items_taken},
                      {"chain_timer", battle.chain_timer},
                      {"step", battle.step},
                      {"phase_pause", battle.phase_pause},
                      {"hit_areas", HitAreasShown()}};

    const PlayerBattleState& player = PlayerBattle();
    const FighterDef* fighter = ChosenFighter();
    // When no fighter is chosen, this default-constructed PlayerState stands in for
    // Player().state. The `player` object then still has every key, holding the type's default
    // values, and Player() is not read. Lives, bombs, gauge and the burst fields come from
    // PlayerBattle() either way.
    const PlayerState no_fighter{};
    const PlayerState& state = fighter != nullptr ? Player().state : no_fighter;
    dump["player"] = {{"alive", Flag(state.alive)},
                      {"x", state.x},
                      {"y", state.y},
                      {"bank", state.bank},
                      {"invulnerability", state.invulnerability},
                      {"lives", player.lives},
                      {"bombs", player.bombs},
                      {"gauge", player.gauge},
                      {"gauge_max", player.gauge_max},
                      {"burst_level", player.burst_level},
                      {"burst_time", player.burst_time},
                      {"bursts_started", player.bursts_started}};

    const EnemyDef& enemy = BattleEnemy();
    Json parts = Json::array();
    // One 1-or-0 entry per part, in the order of Boss().parts, telling whether that part is
    // present.
    for (const PartInPlay& part : Boss().parts) parts.push_back(Flag(part.present));
    dump["enemy"] = {{"x", Boss().state.x},
                     {"y", Boss().state.y},
                     {"hp", Boss().state.hp},
                     {"hp_max", enemy.hp_max},
                     {"entry", Flag(Boss().state.entering)},
                     {"guard", Boss().state.guard},
                     {"parts_present", parts}};

    // each speed the live enemy bullets have, to two decimals, once
    std::set<long long> hundredths;
    // Every bullet kind's pool is scanned, and only live slots count. Each speed is rounded to a
    // whole number of hundredths, and the set drops repeats. For example, speeds 1.5 and 1.504
    // both give 150 and leave a single entry.
    for (int kind = 0; kind < kBulletKinds; kind++) {
        for (const PoolSlot& slot : EnemyBulletPool(kind)->slots) {
            if (slot.live) hundredths.insert(std::llround(slot.speed * 100.0));
        }
    }
    Json speeds = Json::array();
    // The set is ordered, so the array comes out in ascending order. Each entry goes back to a
    // double: 150 becomes 1.5.
    for (const long long h : hundredths) speeds.push_back(static_cast<double>(h) / 100.0);
    dump["bullet_speeds"] = speeds;

    Json report = Json::array();
    // Each report line is converted from Shift-JIS like every other game text, so a byte that does
    // not convert shows as U+FFFD.
    for (const std::string& line : TestReport()) {
        report.push_back(DumpText(line));
    }
    dump["test_report"] = report;

    dump["counts"] = {{"shots", LiveShotCount()},
                      {"bullets", LiveBulletCount()},
                      {"items", LiveItemCount()},
                      {"effects", LiveEffectCount()}};

    // the ten rows of the enemy under the viewer's cursor, as the viewer shows them
    Json ranking_rows = Json::array();
    // The cursor picks which enemy's ranking is shown. Each row becomes the text ScoreText gives
    // it, so the dump matches what the viewer displays rather than the raw score fields.
    for (const Score& row : GetRanking(ScoreViewer().cursor).row)
        ranking_rows.push_back(ScoreText(row));
    Json replay_rows = Json::array();
    for (bool has : ScoreViewer().replay) replay_rows.push_back(Flag(has));
    dump["score_viewer"] = {{"cursor", ScoreViewer().cursor},
                            {"showing", ScoreViewer().showing},
                            {"rows", ranking_rows},
                            {"row", ScoreViewer().row},
                            {"replays", replay_rows}};
    // The table is indexed by the integer value of Watching(). Its entries must follow
    // WatchState's order and cover each of its values, or the lookup reads past the four strings.
    static const char* const kWatchStates[] = {"off", "playing", "paused", "stopped"};
    // `passes` is 0 while no replay is watched, so WatchedPass() only counts once a watch is on.
    dump["watch"] = {{"state", kWatchStates[static_cast<int>(Watching())]},
                     {"passes", Watching() == WatchState::kOff ? 0 : WatchedPass()},
                     {"menu_cursor", WatchMenuCursor()}};

    const MakerState& maker = Maker();
    // The name is game text and goes through DumpText. Every other maker field is a number written
    // as it stands, with the choices nested in their own object.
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

    // How many of each kind of data the loaders hold, which can differ from the counts a battle
    // kept from an earlier load.
    dump["loaded"] = {{"fighters", FighterCount()},
                      {"enemies", EnemyCount()},
                      {"layouts", LayoutCount()},
                      {"tunes", TuneCount()},
                      {"designs", DesignCount()}};
    // every text above is valid UTF-8; should one slip through, a bad byte is written as U+FFFD
    // rather than ending the program
    return dump.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// The dump is built in full before anything is written, and the result is WriteNamedFile's own
// success value.
bool WriteStateDump(const char* path) { return WriteNamedFile(path, StateDumpJson()); }
