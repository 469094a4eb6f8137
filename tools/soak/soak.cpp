// The soak: the whole game, headless, for a long run of seeded random input that wanders through
// every screen. After every frame it checks that every index the game keeps is inside its table
// and every pool within its capacity, and it watches the live heap for growth. Built with the
// sanitizers, it also turns any memory error or undefined behaviour into a failure.
//
//   telum_soak [--frames N] [--seed N] [--game-dir DIR] [--require-every-screen] [--no-draw]
//
// --no-draw runs every draw routine of the game (what to draw and where is all worked out) but
// the platform leaves out the drawing itself, as `telum --headless --no-draw` does: a frame then
// costs about a twelfth of a software-rendered one, and a million frames take minutes.
//
// The game folder is copied to a scratch folder first, so saves (settings, rankings, check.ini,
// fighters from the maker) never touch the original. Exit status 0 when every check held.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TELUM_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TELUM_SOAK_ASAN 1
#endif
#endif
#ifdef TELUM_SOAK_ASAN
// from the sanitizer runtime (gcc installs no header for it)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "app/scene_table.h"
#include "battle/battle_flow.h"
#include "battle/bgm_loader.h"
#include "battle/shot_motion.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/settings.h"
#include "core/texts.h"
#include "design/design_data.h"
#include "design/design_loader.h"
#include "effects/effect_loader.h"
#include "effects/effect_pool.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/enemy_loader.h"
#include "fighters/fighter_control.h"
#include "fighters/jiki_loader.h"
#include "hud/disp_loader.h"
#include "maker/maker_state.h"
#include "maker/sample_loader.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"
#include "projectiles/shot_loader.h"
#include "projectiles/shot_pool.h"
#include "screens/help_screen.h"
#include "screens/menu_screens.h"
#include "screens/option_screen.h"
#include "screens/score_viewer.h"
#include "tooling/game_data.h"
#include "tooling/state_dump.h"
#include "world/battle_world.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    long long frames = 1000000;
    unsigned int seed = 1;
    std::string game_dir = TELUM_DEFAULT_GAME_DIR;
    bool require_every_screen = false;
    bool no_draw = false;
};

// ---- The scratch game folder ----

fs::path scratch;

void RemoveScratch() {
    std::error_code ignored;
    if (!scratch.empty()) fs::remove_all(scratch, ignored);
}

bool EnterScratchCopy(const std::string& game_dir) {
    std::error_code ec;
    const bool in_memory = fs::is_directory("/dev/shm", ec);
    char name[64];
    std::snprintf(name, sizeof name, "%s/telum-soak-XXXXXX", in_memory ? "/dev/shm" : "/tmp");
    if (mkdtemp(name) == nullptr) return false;
    scratch = name;
    std::atexit(RemoveScratch);
    fs::copy(game_dir, scratch, fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "soak: cannot copy %s: %s\n", game_dir.c_str(), ec.message().c_str());
        return false;
    }
    // a remembered test battle would start every run inside it; the walk gets there by itself
    fs::remove(scratch / "check.ini", ec);
    return chdir(name) == 0;
}

// ---- Start-up, as the program starts ----

bool StartGame() {
    ConvertBuiltinTexts();
    SetMainWindowText(BuiltinText(kTextCaption));
    if (RunSettingsStep() == -1) return false;
    SetFrameBudget(kDefaultFrameBudget);
    SetScene(kSceneTitle);
    if (!LoadGameData() || !LoadMenusAndMaker()) return false;
    ApplyDisplaySettings(DesignCount(), LayoutCount());
    // A picture's opaque form is made the first time it is drawn so: up front here, so that the
    // heap check does not take the first visit of a screen for growth.
    platform::PrepareOpaquePictures();
    return true;
}

// ---- The random walk ----

std::mt19937 walk;  // its own generator: the game's GetRand runs as in play

bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(walk) < p; }
int Below(int n) { return static_cast<int>(walk() % static_cast<unsigned int>(n)); }

struct WalkKey {
    int code;
    double menu;    // chance of being held in a menu
    double battle;  // chance of being held while a battle is played
    double maker;   // chance of being held in the maker, which goes forward with Shot
};

// The five buttons of both key layouts, the directions and a few keys no screen uses.
const WalkKey kWalkKeys[] = {
    {kKeyUp, 0.15, 0.25, 0.15},       {kKeyDown, 0.15, 0.25, 0.15},
    {kKeyLeft, 0.15, 0.25, 0.15},     {kKeyRight, 0.15, 0.25, 0.15},
    {kKeyLShift, 0.30, 0.60, 0.50},   {kKeyX, 0.08, 0.04, 0.02},
    {kKeyZ, 0.12, 0.30, 0.05},        {kKeyC, 0.08, 0.08, 0.05},
    {kKeyEscape, 0.02, 0.004, 0.005}, {kKeyS, 0.05, 0.10, 0.05},
    {kKeyD, 0.03, 0.02, 0.01},        {kKeyF, 0.03, 0.05, 0.02},
    {kKeyReturn, 0.02, 0.01, 0.02},   {kKeySpace, 0.02, 0.01, 0.02},
};

// The longest stay on one screen: a short run visits every screen a few times.
long long longest_stay = 8000;

int hold_frames = 0;
bool pad_connected = false;

// Random keys alone rarely get far through a menu. On the title the walk picks an item and
// moves the cursor there; on every other screen it stays a random while, then heads back out.
int title_target = -1;
int visit_scene = -1;
long long visit_left = 0;

// The joypad's buttons too: a pad button held from the random phase keeps its game button down,
// so every tap of the same button on the keyboard would go unseen (the walk stayed on the title
// for the rest of a long run that way).
void ReleaseAll() {
    for (const WalkKey& key : kWalkKeys) platform::SetScriptKey(key.code, false);
    platform::SetScriptPadBits(0);
}

// Down on even frames, up on odd ones: a press every second frame.
void Tap(int code) {
    ReleaseAll();
    platform::SetScriptKey(code, (FrameCounter() & 1) == 0);
}

// Shot and Bomber of the key layout in use: the option screen may have switched it.
int ShotKey() { return Settings().active.position == 1 ? kKeyS : kKeyLShift; }
int BomberKey() { return Settings().active.position == 1 ? kKeyD : kKeyX; }

void SteerTitle() {
    switch (Screens().title.state) {
        case kTitlePrompt:
            Tap(ShotKey());
            break;
        case kTitleMenu:
            // the last item quits; the walk then starts over
            if (title_target < 0)
                title_target = Chance(0.03) ? kTitleItems - 1 : Below(kTitleItems - 1);
            if (Screens().title.cursor != title_target) {
                ReleaseAll();
                // forward on either axis, whichever the design's menu uses
                const bool down = (FrameCounter() & 1) == 0;
                platform::SetScriptKey(kKeyDown, down);
                platform::SetScriptKey(kKeyRight, down);
            } else {
                Tap(ShotKey());
            }
            break;
        default:
            ReleaseAll();
            break;
    }
}

// Out of the current screen: through the pause or result menu's last item in a battle, with
// Bomber and Escape elsewhere.
void SteerOut() {
    const int scene = Scene();
    const int phase = Battle().phase;
    if ((scene == kSceneBattle || scene == kSceneTestBattle) && phase >= kPhasePlaying) {
        if (phase == kPhasePlaying) {
            Tap(kKeyEscape);
        } else if (Battle().menu_cursor != 2) {
            Tap(kKeyDown);
        } else {
            Tap(ShotKey());
        }
        return;
    }
    Tap((FrameCounter() & 2) == 0 ? BomberKey() : kKeyEscape);
}

void ChooseInput() {
    if (Scene() != visit_scene) {
        visit_scene = Scene();
        title_target = -1;
        // battles and the maker get long stays, the other menus shorter ones
        const bool long_stay = visit_scene == kSceneBattle || visit_scene == kSceneTestBattle ||
                               visit_scene == kSceneMaker;
        const long long stay = long_stay ? longest_stay : longest_stay / 3;
        visit_left = stay / 4 + Below(static_cast<int>(stay - stay / 4) + 1);
    }
    if (Scene() == kSceneTitle) {
        SteerTitle();
        return;
    }
    if (--visit_left < 0) {
        SteerOut();
        return;
    }
    if (--hold_frames > 0) return;
    hold_frames = 1 + Below(12);
    const bool playing =
        (Scene() == kSceneBattle || Scene() == kSceneTestBattle) && Battle().phase == kPhasePlaying;
    const bool making = Scene() == kSceneMaker;
    for (const WalkKey& key : kWalkKeys) {
        platform::SetScriptKey(key.code, Chance(playing  ? key.battle
                                                : making ? key.maker
                                                         : key.menu));
    }
    if (Chance(0.0005)) {
        pad_connected = !pad_connected;
        platform::SetScriptPadConnected(pad_connected);
    }
    platform::SetScriptPadBits(pad_connected && Chance(0.5) ? static_cast<int>(walk() & 0x3FFF)
                                                            : 0);
}

// Names typed into the maker: plain, empty, too long, Japanese, and with every character a file
// name cannot hold.
std::string RandomName() {
    static const char* const kPieces[] = {"a", "Z", "7", " ", "/",  "\\",     ":",  "*", "?",  "\"",
                                          "<", ">", "|", ".", "..", "テスト", "機", "ｱ", "\t", "_"};
    std::string name;
    const int pieces = Below(4) == 0 ? 40 + Below(200) : Below(12);
    for (int i = 0; i < pieces; i++) name += kPieces[Below(sizeof kPieces / sizeof kPieces[0])];
    return name;
}

int names_typed = 0;
int names_cancelled = 0;

bool AnswerTextEntry(std::string* text, bool* accepted) {
    *accepted = Chance(0.75);
    if (*accepted) {
        *text = RandomName();
        names_typed++;
    } else {
        names_cancelled++;
    }
    return true;
}

// ---- What is checked after every frame ----

long long frame_number = 0;
unsigned int seed_used = 0;

void Fail(const char* what, long long value) {
    std::fprintf(stderr, "soak: frame %lld (seed %u): %s (value %lld)\n", frame_number, seed_used,
                 what, value);
    std::fputs(StateDumpJson().c_str(), stderr);
    std::fflush(stderr);
    std::abort();
}

void Within(const char* what, long long value, long long low, long long high) {
    if (value < low || value > high) Fail(what, value);
}

// A table of `count` entries that may be empty: its index is 0 then.
long long Last(int count) { return count > 0 ? count - 1 : 0; }

void CheckFrame() {
    Within("scene", Scene(), kSceneTitle, kSceneQuit);
    Within("title state", Screens().title.state, kTitlePrompt, kTitleHandOver);
    Within("title cursor", Screens().title.cursor, 0, kTitleItems - 1);
    Within("help item", Screens().help.item, 0, kHelpItems - 1);
    Within("help page", Screens().help.page, 0, kHelpPages - 1);
    Within("option item", Screens().option.item, kOptionStock, kOptionSave);
    Within("option line", Screens().option.line, 0, 4);

    const SettingsState& settings = Settings();
    Within("current design", settings.current_design, 0, Last(DesignCount()));
    Within("current layout", settings.current_layout, 0, Last(LayoutCount()));

    const BattleStatus& battle = Battle();
    Within("battle phase", battle.phase, kPhaseFighterSelect, kPhaseEnemyDefeated);
    Within("fighter count", battle.fighter_count, 0, kMaxFighters);
    Within("enemy count", battle.enemy_count, 0, kMaxEnemies);
    Within("music count", battle.music_count, 0, kMaxTunes);
    Within("fighter cursor", battle.cursors[0], 0, Last(FighterCount()));
    Within("enemy cursor", battle.cursors[1], 0, Last(EnemyCount()));
    Within("music cursor", battle.cursors[2], 0, TuneCount() + 1);
    Within("menu cursor", battle.menu_cursor, 0, 2);
    if (battle.phase >= kPhaseStart) {
        Within("chosen fighter", battle.chosen_fighter, 0, Last(FighterCount()));
        Within("chosen enemy", battle.chosen_enemy, 0, Last(EnemyCount()));
        Within("chosen music", battle.chosen_music, -1, TuneCount() - 1);
    }

    Within("live shots", World().moved.shots, 0, kPoolSlots);
    Within("live bullets", World().moved.bullets, 0,
           static_cast<long long>(kBulletKinds) * kPoolSlots);
    Within("live items", LiveItemCount(), 0, kItemSlots);
    Within("live effects", LiveEffectCount(), 0,
           static_cast<long long>(kEffectPoolCount) * kEffectSlots);

    const PlayerBattleState& player = PlayerBattle();
    Within("burst level", player.burst_level, 0, kBurstLevels - 1);
    Within("bursts started", player.bursts_started, 0, 5);
    Within("burst time", player.burst_time, 0, 1 << 30);
    Within("bombs", player.bombs, 0, 1 << 30);
    if (player.gauge < 0.0 || player.gauge > player.gauge_max + 1e-9) {
        Fail("gauge outside 0..gauge_max", static_cast<long long>(player.gauge));
    }

    for (const PartInPlay& part : Boss().parts) Within("part present", part.present, 0, 1);

    Within("score viewer cursor", Screens().score.cursor, 0, Last(EnemyCount()));
    Within("score viewer page", Screens().score.showing, 0, 1);

    const MakerState& m = Maker();
    Within("maker stage", m.stage, kStageBody, kStageSave);
    Within("maker selected", m.selected, 0, kMakerShots - 1);
    Within("maker body row", m.body_row, 0, 2);
    Within("maker colour", m.colour, 0, 9);
    Within("maker speed", m.speed_choice, 0, kChoiceCount - 1);
    Within("maker power", m.power_choice, 0, kChoiceCount - 1);
    Within("maker stock", m.stock, 0, 6);
    Within("maker shot type", m.shot_type, 0, 1);
    Within("maker rate", m.rate_choice, 0, kChoiceCount - 1);
    Within("maker shot speed", m.shot_speed_choice, 0, kChoiceCount - 1);
    Within("maker accel", m.accel_choice, 0, 5);
    Within("maker laser width", m.laser_width_choice, 0, kChoiceCount - 1);
    Within("maker laser speed", m.laser_speed_choice, 0, kChoiceCount - 1);
    Within("maker option image", m.option_image, 0, 2);
    Within("maker option rate", m.option_rate_choice, 0, kChoiceCount - 1);
    Within("maker option shot speed", m.option_shot_speed_choice, 0, kChoiceCount - 1);
    if (std::memchr(m.name, '\0', sizeof m.name) == nullptr) Fail("maker name unterminated", 0);
}

// ---- The live heap ----

size_t LiveHeapBytes() {
#ifdef TELUM_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// ---- What the walk reached ----

struct Reached {
    long long scene_frames[kSceneQuit + 1] = {};
    long long phase_frames[kPhaseEnemyDefeated + 1] = {};
    long long bursts = 0;
    long long bomb_frames = 0;
    long long ranking_pages = 0;
    long long maker_stage_frames[kStageSave + 1] = {};
    long long option_edit_frames = 0;
    long long help_page_turns = 0;
    long long restarts = 0;
    long long saves = 0;
};

Reached reached;
int previous_bursts = 0;
int previous_help_page = 0;
uintmax_t previous_list_size = 0;

void NoteReached() {
    const int scene = Scene();
    reached.scene_frames[scene]++;
    const BattleStatus& battle = Battle();
    if (scene == kSceneBattle || scene == kSceneTestBattle) {
        reached.phase_frames[battle.phase]++;
        const FighterDef* fighter = FighterSlot(World().status.chosen_fighter);
        if (battle.phase == kPhasePlaying && fighter != nullptr && Player().bomb.active) {
            reached.bomb_frames++;
        }
    }
    const int bursts = PlayerBattle().bursts_started;
    if (bursts > previous_bursts) reached.bursts++;
    previous_bursts = bursts;
    if (scene == kSceneScore && Screens().score.showing == 1) reached.ranking_pages++;
    if (scene == kSceneMaker) reached.maker_stage_frames[Maker().stage]++;
    if (scene == kSceneOption && Screens().option.editing != 0) reached.option_edit_frames++;
    if (scene == kSceneHelp && Screens().help.page != previous_help_page) reached.help_page_turns++;
    previous_help_page = Screens().help.page;
    if (frame_number % 60 == 0) {
        std::error_code ec;
        const uintmax_t size = fs::file_size("data/load/jiki.txt", ec);
        if (!ec && size > previous_list_size && previous_list_size != 0) reached.saves++;
        if (!ec) previous_list_size = size;
    }
}

// The screens a long walk must have seen, with how often.
bool ReportReached() {
    const char* const kSceneNames[] = {"title",       "battle", "score viewer", "maker",
                                       "test battle", "help",   "option",       "quit"};
    const char* const kPhaseNames[] = {"fighter select", "enemy select",  "music select",
                                       "start",          "playing",       "pause",
                                       "game over",      "enemy defeated"};
    bool every = true;
    // a boss is seldom beaten by chance: a result screen of either kind counts
    const long long results =
        reached.phase_frames[kPhaseGameOver] + reached.phase_frames[kPhaseEnemyDefeated];
    const auto line = [&every](const char* what, long long frames, bool required = true) {
        std::printf("  %-22s %10lld%s\n", what, frames, required ? "" : "  (not required)");
        if (frames == 0 && required) every = false;
    };
    std::printf("soak: frames per screen\n");
    for (int s = 0; s <= kSceneQuit; s++) {
        line(kSceneNames[s], reached.scene_frames[s], s != kSceneQuit);
    }
    std::printf("soak: battle frames per phase\n");
    for (int p = 0; p <= kPhaseEnemyDefeated; p++) {
        line(kPhaseNames[p], reached.phase_frames[p], p < kPhaseGameOver);
    }
    line("results", results);
    std::printf("soak: events\n");
    line("bursts started", reached.bursts);
    line("bomb frames", reached.bomb_frames);
    line("ranking pages", reached.ranking_pages);
    line("maker body", reached.maker_stage_frames[kStageBody]);
    line("maker shot", reached.maker_stage_frames[kStageShot]);
    line("maker laser", reached.maker_stage_frames[kStageLaser]);
    line("maker option", reached.maker_stage_frames[kStageOption]);
    line("maker save", reached.maker_stage_frames[kStageSave]);
    line("names typed", names_typed);
    line("names cancelled", names_cancelled, false);
    line("fighters saved", reached.saves);
    line("option edits", reached.option_edit_frames);
    line("help page turns", reached.help_page_turns);
    line("quits (restarted)", reached.restarts, false);
    return every;
}

bool ParseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--frames" && has_value) {
            options->frames = std::atoll(argv[++i]);
        } else if (arg == "--seed" && has_value) {
            options->seed = static_cast<unsigned int>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--game-dir" && has_value) {
            options->game_dir = argv[++i];
        } else if (arg == "--require-every-screen") {
            options->require_every_screen = true;
        } else if (arg == "--no-draw") {
            options->no_draw = true;
        } else {
            std::fprintf(stderr,
                         "usage: telum_soak [--frames N] [--seed N] [--game-dir DIR] "
                         "[--require-every-screen] [--no-draw]\n");
            return false;
        }
    }
    return options->frames > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) return 2;
    seed_used = options.seed;
    longest_stay = std::clamp<long long>(options.frames / 12, 300, 8000);
    if (!EnterScratchCopy(fs::absolute(options.game_dir).string())) return 2;

    platform::Configure({.headless = true, .no_draw = options.no_draw});
    platform::SetLiveInputEnabled(false);
    platform::SetTextEntryHook(AnswerTextEntry);
    SRand(static_cast<int>(options.seed));
    walk.seed(options.seed);
    if (!StartGame()) {
        std::fprintf(stderr, "soak: the game did not start in %s\n", options.game_dir.c_str());
        return 1;
    }

    // The heap is sampled in tenths of the run; after the first tenth (every screen's first
    // visit fills caches), no tenth may reach much above the highest seen before it.
    const long long tenth = options.frames >= 10 ? options.frames / 10 : 1;
    size_t settled_peak = 0;
    size_t tenth_peak = 0;
    size_t worst_growth = 0;
    constexpr size_t kAllowedGrowth = 4u << 20;

    for (frame_number = 0; frame_number < options.frames; frame_number++) {
        ChooseInput();
        if (ProcessMessage() != 0) Fail("the platform stopped", 0);
        ClearDrawScreen();
        UpdateKeyboard();
        if (QuitFlag() == 1) {
            // a quit ends a real run; the walk starts over at the title instead
            ResetSceneState();
            Screens().title = TitleScreenState{};
            reached.restarts++;
        }
        RunSceneRoutines();
        ScreenFlip();
        AdvanceFrameCounter();
        CheckFrame();
        NoteReached();

        if (frame_number % 256 == 0) {
            const size_t live = LiveHeapBytes();
            if (live > tenth_peak) tenth_peak = live;
        }
        if ((frame_number + 1) % tenth == 0) {
            if (frame_number + 1 > tenth && settled_peak > 0 && tenth_peak > settled_peak) {
                const size_t growth = tenth_peak - settled_peak;
                if (growth > worst_growth) worst_growth = growth;
            }
            if (tenth_peak > settled_peak) settled_peak = tenth_peak;
            std::printf("soak: %lld frames, live heap %.1f MB\n", frame_number + 1,
                        static_cast<double>(tenth_peak) / (1 << 20));
            std::fflush(stdout);
            tenth_peak = 0;
        }
    }

    const bool every = ReportReached();
    std::printf("soak: %lld frames, seed %u, heap growth after the first tenth %.2f MB\n",
                options.frames, options.seed, static_cast<double>(worst_growth) / (1 << 20));
    InitGraph();
    InitSoundMem();
    DxLib_End();
    if (worst_growth > kAllowedGrowth) {
        std::fprintf(stderr, "soak: the live heap grew by %.2f MB\n",
                     static_cast<double>(worst_growth) / (1 << 20));
        return 1;
    }
    if (options.require_every_screen && !every) {
        std::fprintf(stderr, "soak: some screen or event was never reached\n");
        return 1;
    }
    return 0;
}
