// Battle replays: the setup lines of a recorded battle, entering that battle without the menus,
// and the recording of every normal battle into replays/last.txt.
#include "app/battle_replay.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/input_script.h"
#include "app/replay_watch.h"
#include "battle/battle_draw.h"
#include "app/state_hash.h"
#include "battle/battle_flow.h"
#include "battle/bgm_loader.h"
#include "core/file_io.h"
#include "core/input.h"
#include "core/notice.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "effects/effect_pool.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/enemy_def.h"
#include "enemies/enemy_loader.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "fighters/jiki_loader.h"
#include "hud/disp_loader.h"
#include "hud/hud_layout.h"
#include "match/battle_status.h"
#include "platform/platform.h"
#include "rankings/rank_replays.h"
#include "rankings/ranking.h"

namespace {

// ---- What a battle start keeps from the battles before it ----
// A restart keeps these, and choosing a fighter or an enemy renews only its own record, so a
// replay carries them to start where its battle started.

enum class CarriedKind { kInts, kFlags, kDoubles };

// Each row maps one "carry" key to live game state: `kind` chooses how its text is parsed and
// printed, `count` is how many comma-separated numbers it takes, and `get`/`set` read and write
// the state as doubles, so ints and flags pass through double and come back through Whole.
struct CarriedValue {
    const char* name;
    CarriedKind kind;
    int count;
    std::vector<double> (*get)();
    void (*set)(const std::vector<double>& values);
};

// Truncates toward zero: 2.9 gives 2 and -2.9 gives -2. Values parsed for int and flag kinds are
// already whole, so nothing is lost for them.
int Whole(double v) { return static_cast<int>(v); }

// The row order is the order of the pairs on a recorded carry line; lookups go by name through
// FindCarried, which returns the first row whose name matches.
const CarriedValue kCarried[] = {
    {"menu_cursor", CarriedKind::kInts, 1,
     [] { return std::vector<double>{1.0 * Battle().menu_cursor}; },
     [](const std::vector<double>& v) { Battle().menu_cursor = Whole(v[0]); }},
    // the music selection's cursor: the fighter's and enemy's go back to 0 at a start
    {"music_cursor", CarriedKind::kInts, 1,
     [] { return std::vector<double>{1.0 * Battle().cursors[2]}; },
     [](const std::vector<double>& v) { Battle().cursors[2] = Whole(v[0]); }},
    {"bullet_kills", CarriedKind::kInts, 1,
     [] { return std::vector<double>{1.0 * Battle().bullet_kills}; },
     [](const std::vector<double>& v) { Battle().bullet_kills = Whole(v[0]); }},
    {"start_flag", CarriedKind::kFlags, 1,
     [] { return std::vector<double>{PlayerBattle().start_flag ? 1.0 : 0.0}; },
     [](const std::vector<double>& v) { PlayerBattle().start_flag = v[0] != 0; }},
    {"item_frame", CarriedKind::kInts, 1,
     [] { return std::vector<double>{1.0 * Hud().item_frame}; },
     [](const std::vector<double>& v) { Hud().item_frame = Whole(v[0]); }},
    {"animations", CarriedKind::kInts, kPlusAnimationCount,
     [] {
         std::vector<double> v;
         for (int id = 0; id < kPlusAnimationCount; id++) v.push_back(AnimationCounter(id));
         return v;
     },
     [](const std::vector<double>& v) {
         // ParseCarried accepts only exactly `count` numbers, so v[id] stays in range for every id
         // here.
         for (int id = 0; id < kPlusAnimationCount; id++) AnimationCounter(id) = Whole(v[id]);
     }},
    {"streams", CarriedKind::kDoubles, kStreams,
     [] { return std::vector<double>(Player().stream_angle, Player().stream_angle + kStreams); },
     [](const std::vector<double>& v) {
         for (int i = 0; i < kStreams; i++) Player().stream_angle[i] = v[i];
     }},
    {"sweep", CarriedKind::kInts, kOptions,
     [] {
         // The int directions are widened to doubles here and cut back with Whole in the setter.
         const int* d = Player().options.sweep_direction;
         return std::vector<double>(d, d + kOptions);
     },
     [](const std::vector<double>& v) {
         for (int k = 0; k < kOptions; k++) Player().options.sweep_direction[k] = Whole(v[k]);
     }},
    {"side_sign", CarriedKind::kInts, 1,
     [] { return std::vector<double>{1.0 * Player().options.side_sign}; },
     [](const std::vector<double>& v) { Player().options.side_sign = Whole(v[0]); }},
    // a part without a block of its own keeps its presence from battle to battle
    {"parts", CarriedKind::kFlags, kMaxParts,
     [] {
         std::vector<double> v;
         for (const PartInPlay& part : Boss().parts) v.push_back(part.present ? 1.0 : 0.0);
         return v;
     },
     [](const std::vector<double>& v) {
         for (int p = 0; p < kMaxParts; p++) Boss().parts[p].present = v[p] != 0;
     }},
};

// Null for a name no row has; ParseBattleSetupLine turns that into an error, so ApplySetup only
// ever sees names this finds.
const CarriedValue* FindCarried(const std::string& name) {
    for (const CarriedValue& value : kCarried) {
        if (name == value.name) return &value;
    }
    return nullptr;
}

// Returns the SystemIni member that a setting key names, or null. ApplySetup dereferences the
// result without a check, which holds only because every key it meets was accepted here first.
int SystemIni::*FieldOfSetting(const std::string& key) {
    for (const SettingField& field : kSettingFields) {
        if (key == field.key) return field.field;
    }
    return nullptr;
}

// Compares against each button's name in id order. On a miss `*id` is left untouched, which is why
// ApplySetup presets it.
bool FindButton(const std::string& name, ButtonId* id) {
    for (int i = 0; i < kButtonCount; i++) {
        if (name == ButtonName(static_cast<ButtonId>(i))) {
            *id = static_cast<ButtonId>(i);
            return true;
        }
    }
    return false;
}

// ---- Reading the lines ----

std::vector<std::string> Words(const std::string& text) {
    // Splits only on spaces and tabs, and runs of them count as one: " a=1\t b=2 " gives ["a=1",
    // "b=2"]. Empty or all-blank text gives no words.
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') i++;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Splits at the first '=', so "x=1=2" gives key "x" and value "1=2", which then fails as a number.
// A missing '=', an empty key or an empty value is refused.
bool SplitPair(const std::string& word, std::string* key, std::string* value) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == word.size()) return false;
    *key = word.substr(0, equals);
    *value = word.substr(equals + 1);
    return true;
}

// Base 10; the whole text must be consumed and the value must fit an int. "12a", "" and
// "2147483648" fail, while "-2147483648" and "+5" pass.
bool ParseInteger(const std::string& text, long long* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < -2147483648LL || value > 2147483647LL) return false;
    *out = value;
    return true;
}

// "a,b,c": `count` numbers of the value's kind.
bool ParseCarried(const CarriedValue& value, const std::string& text, std::vector<double>* out) {
    // Because the loop runs while start <= size, a trailing comma yields one more empty item, and
    // empty items fail. So "1,2," fails, and empty text fails as a single empty item.
    out->clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        if (value.kind == CarriedKind::kDoubles) {
            char* end = nullptr;
            const double d = std::strtod(item.c_str(), &end);
            // Rejects empty items, trailing characters, infinities and NaN, so every stored double
            // is finite.
            if (item.empty() || *end != '\0' || !std::isfinite(d)) return false;
            out->push_back(d);
        } else {
            long long n;
            if (!ParseInteger(item, &n)) return false;
            // Flags accept only 0 or 1: "2" is refused even though it is a valid integer.
            if (value.kind == CarriedKind::kFlags && n != 0 && n != 1) return false;
            out->push_back(static_cast<double>(n));
        }
    }
    // Item count must match exactly: "1,0" for a one-number value parses but is refused here.
    return static_cast<int>(out->size()) == value.count;
}

// The output is comma-separated and ParseCarried reads it back: ints go through Whole and %d,
// doubles through %.17g, which fits the 32-byte buffer.
std::string FormatCarried(const CarriedValue& value) {
    std::string text;
    for (double v : value.get()) {
        if (!text.empty()) text += ",";
        char number[32];
        if (value.kind == CarriedKind::kDoubles) {
            // 17 digits read back to the same double
            std::snprintf(number, sizeof number, "%.17g", v);
        } else {
            std::snprintf(number, sizeof number, "%d", Whole(v));
        }
        text += number;
    }
    return text;
}

// ---- Playing one back, and recording ----

BattleSetup replayed;

// The recording in progress, between BeginRecording and SaveRecording. `setup` is the setup lines
// and `body` collects the input-change lines and check lines.
struct Recording {
    bool active = false;
    int first_pass = 0;  // the frame counter of the battle's first pass
    int last_pass = -1;  // the last pass ended, counted from the first
    // Whether last_pass already has a check line, so FinishBattleRecording does not write a second
    // one.
    bool last_checked = false;
    std::string setup;
    std::string body;
    // Asked each pass for the lines of input changes at the relative frame.
    InputChanges input;
};
// Only one recording exists at a time, so a new battle start replaces whatever was being recorded.
Recording recording;
// the text of the replay kept last, for the ranking row its score may enter
std::string kept_replay;

// Relative passes 0, 60, 120 and so on get check lines; pass 59 does not.
constexpr int kCheckInterval = 60;  // as the runner's recordings

BattleSetup SetupOfThisBattle() {
    BattleSetup setup;
    setup.present = true;
    const BattleStatus& battle = Battle();
    setup.fighter = battle.chosen_fighter;
    setup.enemy = battle.chosen_enemy;
    setup.music = battle.chosen_music;
    // the settings that change how a battle plays; volumes and the window do not
    for (const SettingField& row : kSettingFields) {
        // Only rows marked changes_play are kept, each paired with its current value in the active
        // settings.
        if (row.changes_play) setup.settings.emplace_back(row.key, Settings().active.*row.field);
    }
    for (const CarriedValue& value : kCarried) {
        setup.carried.emplace_back(value.name, FormatCarried(value));
    }
    for (int i = 0; i < kButtonCount; i++) {
        const ButtonId id = static_cast<ButtonId>(i);
        setup.buttons.emplace_back(ButtonName(id), Button(id));
    }
    // The generator's state at the start, so a replay draws the same numbers.
    setup.random = platform::RandomState();
    return setup;
}

void BeginRecording() {
    // Resets every field, so an unsaved recording from before is dropped without being written.
    recording = Recording{};
    recording.active = true;
    recording.first_pass = FrameCounter();
    recording.setup = BattleSetupLines(SetupOfThisBattle());
}

void AddCheckLine() {
    // One line per check: the relative pass, the word "check" and the state hash, e.g. "120 check
    // <hash>".
    recording.body += std::to_string(recording.last_pass) + " check " +
                      GameStateHash(recording.first_pass) + "\n";
}

void SaveRecording() {
    // Marked inactive first so no more lines are added. kept_replay is set before the write, so a
    // ranked score can still take this text even if last.txt cannot be written.
    recording.active = false;
    const std::string text = "# telum battle replay\n" + recording.setup + recording.body;
    kept_replay = text;
    if (!MakeGameFolder(kReplayFolder) || !WriteGameFile(kLastReplayPath, text)) {
        ReportFailedSave("The battle's replay could not be kept", kLastReplayPath,
                         LastWriteFailure(), kShortNoticeFrames);
    }
}

}  // namespace

// These are the five first words that ParseBattleSetupLine handles.
bool IsBattleSetupWord(const std::string& word) {
    return word == "battle" || word == "setting" || word == "carry" || word == "buttons" ||
           word == "random";
}

// Adds one line's values to `setup`. On failure it sets `why` and returns false, and pairs read
// earlier on the same line stay in `setup`. Repeated keys are appended in order, and ApplySetup
// applies them in that order, so the last one wins.
bool ParseBattleSetupLine(const std::string& word, const std::string& rest, BattleSetup* setup,
                          std::string* why) {
    if (word == "random") {
        if (rest.empty()) {
            *why = "random needs the generator's state";
            return false;
        }
        // Leading blanks are stripped; everything after them, trailing blanks included, becomes
        // the state text that SetRandomState must accept.
        setup->random = rest.substr(rest.find_first_not_of(" \t"));
        return true;
    }
    for (const std::string& pair : Words(rest)) {
        std::string key;
        std::string value;
        long long number = 0;
        if (!SplitPair(pair, &key, &value)) {
            *why = word + " takes name=value pairs";
            return false;
        }
        // Carry values are checked here but stored as text, and ApplySetup parses them again.
        if (word == "carry") {
            const CarriedValue* carried = FindCarried(key);
            std::vector<double> values;
            if (carried == nullptr || !ParseCarried(*carried, value, &values)) {
                *why = "carry has no value '" + pair + "'";
                return false;
            }
            setup->carried.emplace_back(key, value);
            continue;
        }
        if (!ParseInteger(value, &number)) {
            *why = "'" + pair + "' needs a whole number";
            return false;
        }
        ButtonId button;
        // Battle keys overwrite their field. Setting keys must be ones FieldOfSetting knows, and
        // button counts must be named and not negative.
        if (word == "battle" && (key == "fighter" || key == "enemy" || key == "music")) {
            (key == "fighter" ? setup->fighter
             : key == "enemy" ? setup->enemy
                              : setup->music) = static_cast<int>(number);
        } else if (word == "setting" && FieldOfSetting(key) != nullptr) {
            setup->settings.emplace_back(key, number);
        } else if (word == "buttons" && FindButton(key, &button) && number >= 0) {
            setup->buttons.emplace_back(key, number);
        } else {
            *why = word + " has no value '" + pair + "'";
            return false;
        }
    }
    // Only a battle line marks the setup present. Setting, carry or button lines alone leave it
    // absent, and then it is neither entered nor written out.
    if (word == "battle") setup->present = true;
    return true;
}

// The reverse of ParseBattleSetupLine, in the fixed order battle, setting, carry, buttons, random,
// leaving out empty groups. Fighter 2, enemy 0 and music -1 give "battle fighter=2 enemy=0
// music=-1".
std::string BattleSetupLines(const BattleSetup& setup) {
    if (!setup.present) return "";
    std::string text = "battle fighter=" + std::to_string(setup.fighter) +
                       " enemy=" + std::to_string(setup.enemy) +
                       " music=" + std::to_string(setup.music) + "\n";
    // Generic over pairs whose values std::to_string accepts; carry values are text and are
    // written by the loop below instead.
    const auto numbers = [](const char* word, const auto& pairs) {
        std::string line = word;
        for (const auto& [key, value] : pairs) line += " " + key + "=" + std::to_string(value);
        return line + "\n";
    };
    if (!setup.settings.empty()) text += numbers("setting", setup.settings);
    if (!setup.carried.empty()) {
        text += "carry";
        for (const auto& [key, value] : setup.carried) text += " " + key + "=" + value;
        text += "\n";
    }
    if (!setup.buttons.empty()) text += numbers("buttons", setup.buttons);
    if (!setup.random.empty()) text += "random " + setup.random + "\n";
    return text;
}

// Kept for EnterReplayedBattle.
void SetReplayedBattle(const BattleSetup& setup) { replayed = setup; }

// Puts in place what `setup` gives other than its random state: the settings, the battle chosen,
// the carried values and the button counters.
static void ApplySetup(const BattleSetup& setup) {
    for (const auto& [key, value] : setup.settings) {
        // No null check: every key was accepted by FieldOfSetting when read or taken from
        // kSettingFields. The cast keeps the value because ParseInteger refused anything outside
        // int range.
        Settings().active.*FieldOfSetting(key) = static_cast<int>(value);
    }
    ApplyDisplaySettings(DesignCount(), LayoutCount());
    BattleStatus& battle = Battle();
    battle.chosen_fighter = setup.fighter;
    battle.chosen_enemy = setup.enemy;
    battle.chosen_music = setup.music;
    // The carried values are written after these preparations, so they win over anything the
    // preparations set in the same fields.
    PrepareFighterInPlay(FighterSlot(setup.fighter));
    PrepareEnemyInPlay(setup.enemy);
    for (const auto& [key, text] : setup.carried) {
        const CarriedValue* value = FindCarried(key);
        std::vector<double> values;
        ParseCarried(*value, text, &values);  // checked when the line was read
        value->set(values);
    }
    // Starts from the current counters, so buttons the setup does not name keep their counts.
    ButtonCounters counters = Buttons();
    for (const auto& [key, count] : setup.buttons) {
        ButtonId id = kButtonUp;
        FindButton(key, &id);
        counters.count[id] = static_cast<int>(count);
    }
    SetButtons(counters);
}

// The ranges are checked before anything changes: with three fighters, fighter=3 is refused, and
// music may be -1. An unreadable random state also fails before ApplySetup runs, so a refused
// setup leaves the game as it was.
bool EnterBattleOf(const BattleSetup& setup, std::string* why) {
    if (setup.fighter < 0 || setup.fighter >= FighterCount() || setup.enemy < 0 ||
        setup.enemy >= EnemyCount() || setup.music < -1 || setup.music >= TuneCount()) {
        *why = "the replay's battle names a fighter, enemy or tune this game does not have";
        return false;
    }
    if (!setup.random.empty() && !platform::SetRandomState(setup.random)) {
        *why = "the replay's random line is not a generator's state";
        return false;
    }
    ApplySetup(setup);
    SetScene(kSceneBattle);
    BattleStatus& battle = Battle();
    battle.test_battle = false;
    // Marking the battle replayed keeps UpdateBattleScene from recording it again.
    battle.replayed = true;
    battle.phase = kPhaseStart;
    return true;
}

bool EnterReplayedBattle(std::string* why) {
    // With no battle line there is nothing to enter, and that counts as success.
    return !replayed.present || EnterBattleOf(replayed, why);
}

BattleSetup CurrentBattleSetup() { return SetupOfThisBattle(); }

// Unlike EnterBattleOf, this neither checks ranges nor changes the scene or phase, and it ignores
// the result of SetRandomState.
void RestoreBattleSetup(const BattleSetup& setup) {
    platform::SetRandomState(setup.random);
    ApplySetup(setup);
}

void UpdateBattleScene() {
    // While a replay is being watched, that update replaces this one entirely, recording included.
    if (Watching() != WatchState::kOff) {
        UpdateWatchedBattle();
        return;
    }
    // a replay being played is not recorded again
    if (!Battle().replayed && Battle().phase == kPhaseStart && !Battle().test_battle) {
        BeginRecording();
    }
    if (recording.active) {
        // Input changes are taken before UpdateBattle, stamped with the frame counted from the
        // battle's first pass.
        recording.body += recording.input.Lines(FrameCounter() - recording.first_pass);
    }
    UpdateBattle();
}

// A score that entered its enemy's ranking takes the replay of its battle to its row.
static void KeepReplayOfRankedScore() {
    // Uses kept_replay, the text of the last saved recording. The ranked flag is cleared first, so
    // each ranked score tries to keep a replay at most once.
    BattleStatus& battle = Battle();
    if (!battle.ranked) return;
    battle.ranked = false;
    const char* ranking = GetRanking(battle.chosen_enemy).file_name;
    if (!KeepRankReplay(ranking, battle.ranked_row, kept_replay)) {
        ReportFailedSave("The replay of the score could not be kept",
                         RankReplayFolder(ranking).c_str(), LastWriteFailure(), kShortNoticeFrames);
    }
}

void DrawBattleScene() {
    DrawBattle();
    DrawWatchOverlay();
}

void BattleRecorderAfterPass(int pass) {
    // This runs before the active check, so a ranked score is handled even when nothing is being
    // recorded.
    KeepReplayOfRankedScore();
    if (!recording.active) return;
    const int relative = pass - recording.first_pass;
    const int phase = Battle().phase;
    // Leaving the battle scene, game over, enemy defeated or a return to the start phase all end
    // the recording.
    const bool ended = Scene() != kSceneBattle || phase == kPhaseGameOver ||
                       phase == kPhaseEnemyDefeated || phase == kPhaseStart;
    recording.last_pass = relative;
    // A check line lands every kCheckInterval relative passes and on the ending pass, whatever its
    // number.
    recording.last_checked = relative % kCheckInterval == 0 || ended;
    if (recording.last_checked) AddCheckLine();
    if (ended) SaveRecording();
}

void FinishBattleRecording() {
    if (!recording.active) return;
    // the program ends in the state of the last pass: the replay checks it there too
    if (recording.last_pass >= 0 && !recording.last_checked) AddCheckLine();
    SaveRecording();
}
