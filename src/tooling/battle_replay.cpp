// Battle replays: the setup lines of a recorded battle, entering that battle without the menus,
// and the recording of every normal battle into replays/last.txt.
#include "tooling/battle_replay.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "battle/battle_definitions.h"
#include "battle/battle_draw.h"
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
#include "platform/harness.h"
#include "platform/platform.h"
#include "rankings/rank_replays.h"
#include "rankings/ranking.h"
#include "tooling/input_script.h"
#include "tooling/replay_watch.h"
#include "tooling/state_hash.h"
#include "world/battle_world.h"
#include "world/world_fields.h"

namespace {

// ---- What a battle start keeps from the battles before it ----
// A restart keeps these, and choosing a fighter or an enemy renews only its own record, so a
// replay carries them to start where its battle started.

enum class CarriedKind { kInts, kFlags, kDoubles };

// Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
int Whole(double v) { return static_cast<int>(v); }

// A value carried in, with where its numbers live in the battle world.
struct CarriedValue {
    std::string name;
    CarriedKind kind = CarriedKind::kInts;
    std::vector<int*> ints;
    std::vector<bool*> flags;
    std::vector<double*> doubles;

    // The visitor fills only the vector of the value's own kind, so the count is that vector's
    // size. get yields its numbers in visit order, with flags as 1 or 0.
    int count() const {
        return static_cast<int>(kind == CarriedKind::kInts    ? ints.size()
                                : kind == CarriedKind::kFlags ? flags.size()
                                                              : doubles.size());
    }
    std::vector<double> get() const {
        std::vector<double> values;
        for (const int* v : ints) values.push_back(*v);
        for (const bool* v : flags) values.push_back(*v ? 1.0 : 0.0);
        for (const double* v : doubles) values.push_back(*v);
        return values;
    }
    void set(const std::vector<double>& values) const {
        // Writes as many numbers as both sides have. Extra numbers are ignored and missing ones
        // leave the old values. Any nonzero number sets a flag.
        for (size_t i = 0; i < ints.size() && i < values.size(); i++) *ints[i] = Whole(values[i]);
        for (size_t i = 0; i < flags.size() && i < values.size(); i++) *flags[i] = values[i] != 0;
        for (size_t i = 0; i < doubles.size() && i < values.size(); i++) *doubles[i] = values[i];
    }
};

// Collects the values the record lists mark as carried, in the order a replay's carry line
// writes them.
class CarriedVisitor {
  public:
    // Only the Carried overloads collect anything; the other visits are empty, so every other
    // field is passed over.
    template <class T>
    void Field(const char*, T&, FieldUse) {}
    template <class T>
    void Element(const char*, int, T&, FieldUse) {}
    void Score(const char*, ::Score&, FieldUse) {}
    void BeginSlots(const char*, FieldUse) {}
    void SlotIndex(int) {}
    void EndSlots() {}
    void Carried(const char* name, int, int& value) {
        Find(name, CarriedKind::kInts).ints.push_back(&value);
    }
    void Carried(const char* name, int, bool& value) {
        Find(name, CarriedKind::kFlags).flags.push_back(&value);
    }
    void Carried(const char* name, int, double& value) {
        Find(name, CarriedKind::kDoubles).doubles.push_back(&value);
    }
    std::vector<CarriedValue> values;

  private:
    // Consecutive calls with the same name join one entry, one pointer per element, so three
    // carried ints visited in a row under one name become one value with a count of three.
    CarriedValue& Find(const char* name, CarriedKind kind) {
        if (values.empty() || values.back().name != name)
            values.push_back({name, kind, {}, {}, {}});
        return values.back();
    }
};

// The carried values of `world`, with where their numbers live in it.
std::vector<CarriedValue> CarriedValues(BattleWorld& world) {
    // The order of these visits fixes the order of the carry line's pairs. The pointers point into
    // `world` and hold only while it lives.
    CarriedVisitor v;
    Visit(world.status, v);
    Visit(world.player_battle, v);
    Visit(world.hud, v);
    Visit(world.effects, v);
    Visit(world.player, v);
    Visit(world.boss, v);
    return v.values;
}

// The carried value `name` of the world in play. A script's setup lines are read before the game
// has made its world: their names and counts are then taken from a blank one, which `out` must not
// be used to write.
bool FindCarried(const std::string& name, CarriedValue* out) {
    // The blank world is freed on return, so in that case the copy in `out` is good for its name,
    // kind and count only.
    std::unique_ptr<BattleWorld> blank;
    BattleWorld* world = WorldIfMade();
    if (world == nullptr) {
        blank = std::make_unique<BattleWorld>();
        world = blank.get();
    }
    // The first entry with the name is the one taken.
    for (CarriedValue& value : CarriedValues(*world)) {
        if (name == value.name) {
            *out = value;
            return true;
        }
    }
    return false;
}

// A linear search over every button by its printed name. `id` is left untouched when no name
// matches.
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
    // Splits on spaces and tabs, dropping runs of them and those at the ends: "a  b\t" gives {"a",
    // "b"}.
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

bool SplitPair(const std::string& word, std::string* key, std::string* value) {
    // Splits at the first '=' and needs text on both sides: "x=3" gives x and 3, and "a=b=c" gives
    // a and "b=c", while "=3", "x=" and "x" fail.
    const size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == word.size()) return false;
    *key = word.substr(0, equals);
    *value = word.substr(equals + 1);
    return true;
}

bool ParseInteger(const std::string& text, long long* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a decimal number within the 32-bit int range, so "12x" and
    // "2147483648" both fail.
    if (errno != 0 || *end != '\0' || value < -2147483648LL || value > 2147483647LL) return false;
    *out = value;
    return true;
}

// "a,b,c": `count` numbers of the value's kind.
bool ParseCarried(const CarriedValue& value, const std::string& text, std::vector<double>* out) {
    out->clear();
    size_t start = 0;
    // Testing start against the size with <= reads the item after the last comma too, so "1,2,"
    // ends with an empty item and fails, as does an empty text.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        if (value.kind == CarriedKind::kDoubles) {
            char* end = nullptr;
            const double d = std::strtod(item.c_str(), &end);
            // strtod would accept "nan" or "inf"; isfinite turns them away.
            if (item.empty() || *end != '\0' || !std::isfinite(d)) return false;
            out->push_back(d);
        } else {
            long long n;
            if (!ParseInteger(item, &n)) return false;
            if (value.kind == CarriedKind::kFlags && n != 0 && n != 1) return false;
            out->push_back(static_cast<double>(n));
        }
    }
    // The number of items must equal the value's count: "1,2" fails for a value of three ints.
    return static_cast<int>(out->size()) == value.count();
}

// Writes the "a,b,c" text that ParseCarried reads back. Ints and flags go through Whole and print
// as whole numbers, flags as 0 or 1.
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

// One battle's replay as it is built. first_pass anchors the pass numbers, setup holds the lines
// for starting the battle again, and body collects the input and check lines.
struct Recording {
    bool active = false;
    int first_pass = 0;  // the frame counter of the battle's first pass
    int last_pass = -1;  // the last pass ended, counted from the first
    // Whether a check line was written for last_pass, so FinishBattleRecording does not write it
    // twice.
    bool last_checked = false;
    std::string setup;
    std::string body;
    InputChanges input;
};
Recording recording;
// the text of the replay kept last, for the ranking row its score may enter
std::string kept_replay;

// Check lines fall on relative passes 0, 60, 120 and so on, besides the battle's last pass.
constexpr int kCheckInterval = 60;  // as the runner's recordings

// Everything needed to start this battle again: the three choices, the settings marked as changing
// play, the carried values, every button's counter as it stands, and the random generator's state.
BattleSetup SetupOfThisBattle() {
    BattleSetup setup;
    setup.present = true;
    const BattleStatus& battle = Battle();
    setup.fighter = battle.chosen_fighter;
    setup.enemy = battle.chosen_enemy;
    setup.music = battle.chosen_music;
    // the settings that change how a battle plays; volumes and the window do not
    for (const SettingField& row : kSettingFields) {
        if (row.changes_play) setup.settings.emplace_back(row.key, Settings().active.*row.field);
    }
    setup.carried = CarriedValuesNow();
    for (int i = 0; i < kButtonCount; i++) {
        const ButtonId id = static_cast<ButtonId>(i);
        setup.buttons.emplace_back(ButtonName(id), Button(id));
    }
    setup.random = platform::RandomState();
    return setup;
}

void BeginRecording() {
    // Assigning a fresh Recording drops any body or input left from an earlier battle.
    recording = Recording{};
    recording.active = true;
    recording.first_pass = FrameCounter();
    // The setup is taken once, at the battle's start, before any input is added.
    recording.setup = BattleSetupLines(SetupOfThisBattle());
}

void AddCheckLine() {
    // A check line reads "<pass> check <hash>", with the hash taken against the battle's first
    // pass.
    recording.body += std::to_string(recording.last_pass) + " check " +
                      GameStateHash(recording.first_pass) + "\n";
}

// When the battle was played (local time) and how it ended, for the rankings to show.
ReplayRecord RecordOfThisBattle() {
    // If localtime or strftime fails, the date stays empty. Otherwise it has 16 characters, down
    // to minutes.
    ReplayRecord record;
    const std::time_t now = std::time(nullptr);
    if (const std::tm* local = std::localtime(&now)) {
        char date[32];
        if (std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M", local) > 0) record.date = date;
    }
    const int phase = Battle().phase;
    // Any phase other than a defeated enemy or game over counts as left.
    record.end = phase == kPhaseEnemyDefeated ? BattleEnd::kDefeated
                 : phase == kPhaseGameOver    ? BattleEnd::kGameOver
                                              : BattleEnd::kLeft;
    return record;
}

void SaveRecording() {
    // Turned off first so that later passes add nothing to a saved replay.
    recording.active = false;
    const std::string text = "# telum battle replay\n" + recording.setup +
                             ReplayRecordLine(RecordOfThisBattle()) + recording.body;
    // Kept even when the file below cannot be written, so a ranked score can still take it.
    kept_replay = text;
    ForgetEnemyRecords();
    // A failed folder or write shows a short notice; the replay is not tried again.
    if (!MakeGameFolder(kReplayFolder) || !WriteGameFile(kLastReplayPath, text)) {
        ReportFailedSave("The battle's replay could not be kept", kLastReplayPath,
                         LastWriteFailure(), kShortNoticeFrames);
    }
}

}  // namespace

bool IsBattleSetupWord(const std::string& word) {
    // The six words ParseBattleSetupLine reads. record and random have their own forms; the rest
    // take name=value pairs.
    return word == "battle" || word == "setting" || word == "carry" || word == "buttons" ||
           word == "random" || word == "record";
}

bool ParseBattleSetupLine(const std::string& word, const std::string& rest, BattleSetup* setup,
                          std::string* why) {
    if (word == "record") return ParseReplayRecord(rest, &setup->record, why);
    if (word == "random") {
        if (rest.empty()) {
            *why = "random needs the generator's state";
            return false;
        }
        // Keeps everything after the leading blanks as the generator's state, spaces within it
        // included.
        setup->random = rest.substr(rest.find_first_not_of(" \t"));
        return true;
    }
    // Every pair is checked, and the first bad one stops the line with its reason in `why`.
    for (const std::string& pair : Words(rest)) {
        std::string key;
        std::string value;
        long long number = 0;
        if (!SplitPair(pair, &key, &value)) {
            *why = word + " takes name=value pairs";
            return false;
        }
        if (word == "carry") {
            CarriedValue carried;
            std::vector<double> values;
            // A carry value is checked against the names and counts of the carried values but kept
            // as text; PutCarriedValues parses it again when it puts it in.
            if (!FindCarried(key, &carried) || !ParseCarried(carried, value, &values)) {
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
        // Battle keys overwrite, so a repeated key keeps the last. Settings and buttons are
        // appended, and ApplySetup applies them in order, so the last wins there too.
        if (word == "battle" && (key == "fighter" || key == "enemy" || key == "music")) {
            (key == "fighter" ? setup->fighter
             : key == "enemy" ? setup->enemy
                              : setup->music) = static_cast<int>(number);
        } else if (word == "setting" && FindSetting(key.c_str()) != nullptr) {
            setup->settings.emplace_back(key, number);
        } else if (word == "buttons" && FindButton(key, &button) && number >= 0) {
            // Button counts must be zero or more.
            setup->buttons.emplace_back(key, number);
        } else {
            *why = word + " has no value '" + pair + "'";
            return false;
        }
    }
    // A battle line with no pairs still marks the setup present, keeping whatever choices it held
    // before.
    if (word == "battle") setup->present = true;
    return true;
}

std::string BattleSetupLines(const BattleSetup& setup) {
    // Writes the lines in the order battle, setting, carry, buttons, random, record, leaving out
    // empty ones. A setup of fighter 2, enemy 5 and music -1 begins "battle fighter=2 enemy=5
    // music=-1".
    if (!setup.present) return "";
    std::string text = "battle fighter=" + std::to_string(setup.fighter) +
                       " enemy=" + std::to_string(setup.enemy) +
                       " music=" + std::to_string(setup.music) + "\n";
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
    text += ReplayRecordLine(setup.record);
    return text;
}

void SetReplayedBattle(const BattleSetup& setup) { replayed = setup; }

// Puts in place what `setup` gives other than its random state: the settings, the battle chosen,
// the carried values and the button counters.
static void ApplySetup(const BattleSetup& setup) {
    // Settings go in first and the display settings are applied. Then come the choices, the
    // prepared fighter and enemy, the carried values and the buttons.
    for (const auto& [key, value] : setup.settings) {
        // every key was found when the line was read
        if (const SettingField* row = FindSetting(key.c_str())) {
            Settings().active.*row->field = static_cast<int>(value);
        }
    }
    ApplyDisplaySettings(DesignCount(), LayoutCount());
    BattleStatus& battle = Battle();
    battle.chosen_fighter = setup.fighter;
    battle.chosen_enemy = setup.enemy;
    battle.chosen_music = setup.music;
    PrepareFighterInPlay(World().player, FighterSlot(setup.fighter));
    PrepareEnemyInPlay(World(), setup.enemy);
    PutCarriedValues(setup.carried);
    // Starts from the current counters, so a button the setup does not list keeps its count.
    ButtonCounters counters = Buttons();
    for (const auto& [key, count] : setup.buttons) {
        ButtonId id = kButtonUp;
        FindButton(key, &id);
        counters.count[id] = static_cast<int>(count);
    }
    SetButtons(counters);
}

bool EnterBattleOf(const BattleSetup& setup, std::string* why) {
    // A music number of -1 passes this check, as does any index below the game's counts.
    if (setup.fighter < 0 || setup.fighter >= FighterCount() || setup.enemy < 0 ||
        setup.enemy >= EnemyCount() || setup.music < -1 || setup.music >= TuneCount()) {
        *why = "the replay's battle names a fighter, enemy or tune this game does not have";
        return false;
    }
    // The random state is set before the setup is applied, so a bad state fails without the
    // settings or choices being put in place.
    if (!setup.random.empty() && !platform::SetRandomState(setup.random)) {
        *why = "the replay's random line is not a generator's state";
        return false;
    }
    ApplySetup(setup);
    SetScene(kSceneBattle);
    BattleStatus& battle = Battle();
    battle.test_battle = false;
    // Marking the battle replayed keeps RecordBattleInput from recording it again.
    battle.replayed = true;
    battle.phase = kPhaseStart;
    return true;
}

bool EnterReplayedBattle(std::string* why) {
    // With no replayed battle set there is nothing to enter, which counts as success.
    return !replayed.present || EnterBattleOf(replayed, why);
}

BattleSetup CurrentBattleSetup() { return SetupOfThisBattle(); }

std::vector<std::pair<std::string, std::string>> CarriedValuesNow() {
    std::vector<std::pair<std::string, std::string>> carried;
    BattleWorld* world = WorldIfMade();
    // Before a world is made there is nothing to read, so the list is empty.
    if (world == nullptr) return carried;
    for (const CarriedValue& value : CarriedValues(*world)) {
        carried.emplace_back(value.name, FormatCarried(value));
    }
    return carried;
}

void PutCarriedValues(const std::vector<std::pair<std::string, std::string>>& carried) {
    BattleWorld* world = WorldIfMade();
    if (world == nullptr) return;  // nothing to put them into
    const std::vector<CarriedValue> values = CarriedValues(*world);
    // A pair whose name matches no carried value, or whose text does not parse for it, changes
    // nothing.
    for (const auto& [key, text] : carried) {
        for (const CarriedValue& value : values) {
            std::vector<double> numbers;
            // a line read from a script was checked when it was read
            if (value.name == key && ParseCarried(value, text, &numbers)) value.set(numbers);
        }
    }
}

void RestoreBattleSetup(const BattleSetup& setup) {
    // Unlike EnterBattleOf, this checks no ranges and leaves the scene and the battle's flags as
    // they are.
    platform::SetRandomState(setup.random);
    ApplySetup(setup);
}

void RecordBattleInput() {
    // a replay being played is not recorded again
    if (!Battle().replayed && Battle().phase == kPhaseStart && !Battle().test_battle) {
        BeginRecording();
    }
    if (recording.active) {
        // Input changes are written against passes counted from the first, so they line up with
        // the check lines.
        recording.body += recording.input.Lines(FrameCounter() - recording.first_pass);
    }
}

// A score that entered its enemy's ranking takes the replay of its battle to its row.
static void KeepReplayOfRankedScore() {
    // Runs every pass. Clearing ranked first means each ranked score tries once to keep its
    // replay, even when keeping fails.
    BattleStatus& battle = Battle();
    if (!battle.ranked) return;
    battle.ranked = false;
    const char* ranking = GetRanking(battle.chosen_enemy).file_name;
    if (!KeepRankReplay(ranking, battle.ranked_row, kept_replay)) {
        ReportFailedSave("The replay of the score could not be kept",
                         RankReplayFolder(ranking).c_str(), LastWriteFailure(), kShortNoticeFrames);
    }
}

void BattleRecorderAfterPass(int pass) {
    KeepReplayOfRankedScore();
    if (!recording.active) return;
    // For example, a first_pass of 1000 and a pass of 1060 give relative pass 60, which takes a
    // check line.
    const int relative = pass - recording.first_pass;
    // The battle counts as ended when the scene leaves the battle or the phase is game over, a
    // defeated enemy, or the start again; that last case is how a restart closes the running
    // recording.
    const int phase = Battle().phase;
    const bool ended = Scene() != kSceneBattle || phase == kPhaseGameOver ||
                       phase == kPhaseEnemyDefeated || phase == kPhaseStart;
    recording.last_pass = relative;
    recording.last_checked = relative % kCheckInterval == 0 || ended;
    if (recording.last_checked) AddCheckLine();
    if (ended) SaveRecording();
}

// For the program's end: a recording still running is saved as it stands.
void FinishBattleRecording() {
    if (!recording.active) return;
    // the program ends in the state of the last pass: the replay checks it there too
    if (recording.last_pass >= 0 && !recording.last_checked) AddCheckLine();
    SaveRecording();
}
