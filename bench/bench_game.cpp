// The default content in this process and the full-pool battle the update benchmarks start from.
#include "bench_game.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "battle/battle_flow.h"
#include "battle/bgm_loader.h"
#include "battle/combat.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/settings.h"
#include "core/texts.h"
#include "design/design_loader.h"
#include "effects/effect_loader.h"
#include "effects/effect_pool.h"
#include "enemies/danmaku_loader.h"
#include "enemies/enemy_def.h"
#include "enemies/enemy_loader.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "fighters/jiki_loader.h"
#include "hud/disp_loader.h"
#include "maker/sample_loader.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"
#include "projectiles/shot_loader.h"
#include "projectiles/shot_pool.h"
#include "tooling/game_data.h"
#include "world/battle_world.h"

namespace fs = std::filesystem;

// posix_spawn is handed this process's own environment, so the child sees the same variables.
extern char** environ;

// ---- allocation count ---------------------------------------------------------------------------

static std::atomic<long long> allocations{0};

// Every allocation through the global operator new is counted; a zero-size request asks malloc for
// one byte so a distinct non-null pointer comes back, and a failed malloc throws as the standard
// requires.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory here always comes from malloc, so both delete forms must release it with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

// Relaxed is enough: callers only take the difference of two readings around a step on one thread.
long long AllocationCount() { return allocations.load(std::memory_order_relaxed); }

// ---- the default content ------------------------------------------------------------------------

static void RemoveScratch() {
    std::error_code ec;
    // The non-throwing overload, so a folder that cannot be removed at exit is silently left.
    fs::remove_all(ScratchRoot(), ec);
}

const std::string& ScratchRoot() {
    // Made once per process; mkdtemp rewrites the XXXXXX of the writable array in place, and a
    // failure exits because every copy and chdir needs this folder.
    static const std::string root = [] {
        char pattern[] = "/tmp/telum-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) {
            std::perror("telum_bench: mkdtemp");
            std::exit(1);
        }
        return std::string(made);
    }();
    // Registered only after the folder exists; at exit RemoveScratch calls ScratchRoot again and
    // gets the same path back.
    static const bool registered = [] { return std::atexit(RemoveScratch) == 0; }();
    (void)registered;
    return root;
}

std::string CopyDefaultGame(const std::string& name) {
    const fs::path game = fs::path(ScratchRoot()) / name;
    std::error_code ec;
    // fs::copy does not overwrite an existing copy, so the old one is removed first.
    fs::remove_all(game, ec);  // a benchmark runs once per repetition
    // The throwing overload: a copy that fails ends the benchmark with an exception.
    fs::copy(TELUM_DEFAULT_GAME_DIR, game, fs::copy_options::recursive);
    // a test battle remembered in the source folder would start the run inside it
    fs::remove(game / "check.ini", ec);
    return game.string();
}

const std::string& ScratchGameFolder() {
    static const std::string folder = CopyDefaultGame("game");
    return folder;
}

void LoadDefaultContent() {
    // The flag is set before loading, so a failed load never retries; every failure exits anyway.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    // The content's relative paths resolve inside the scratch copy from here on.
    if (chdir(ScratchGameFolder().c_str()) != 0) {
        std::perror("telum_bench: chdir");
        std::exit(1);
    }
    platform::Configure({.headless = true});
    platform::SetLiveInputEnabled(false);
    // A fixed seed, so loading draws the same random numbers on every run.
    SRand(1);
    ConvertBuiltinTexts();
    if (RunSettingsStep() == -1 || !LoadGameData()) {
        std::fprintf(stderr, "telum_bench: the default content did not load\n");
        std::exit(1);
    }
    if (!LoadMenusAndMaker()) {
        std::fprintf(stderr, "telum_bench: the default menus did not load\n");
        std::exit(1);
    }
    ApplyDisplaySettings(DesignCount(), LayoutCount());
}

// ---- runs of the executable -------------------------------------------------------------------

Finished RunTelum(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string exe = TELUM_EXE;
    argv.push_back(exe.data());
    // posix_spawn wants non-const char*, so the arguments are copied and must outlive the spawn.
    std::vector<std::string> owned = args;
    for (std::string& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 go to /dev/null in the child, leaving this process's output untouched.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Finished finished;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // If the spawn or the wait fails, `finished` keeps ok false and every number zero.
    if (posix_spawn(&child, exe.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) == child) {
            finished.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            finished.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            // ru_maxrss is taken as kilobytes: 204800 gives 200 MB.
            finished.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
            // Seconds and microseconds are summed separately: 1 s 600000 us user plus 0 s 500000
            // us system gives 1 + 1.1 = 2.1.
            finished.cpu_seconds =
                static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        }
    }
    // Reached on both paths, so the file actions are always released.
    posix_spawn_file_actions_destroy(&actions);
    return finished;
}

// ---- the full pools -----------------------------------------------------------------------------

// Everything a playing frame writes that the next iteration must find as it was: the battle world
// (a battle writes no definition).
struct FullPoolSnapshot {
    BattleWorld world;
};

// Allocated by the first MakeFullPools and overwritten by each later one.
static std::unique_ptr<FullPoolSnapshot> snapshot;

// A fixed sequence, the same on every machine: positions need no better randomness.
static unsigned int sequence = 12345;
static double Uniform(double low, double high) {
    // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same everywhere.
    sequence = sequence * 1103515245u + 12345u;
    // Bits 8 to 31 over 2^24 give a fraction in [0, 1): a fraction of 0.5 between 0 and 10 yields
    // 5, and `high` itself is never returned.
    return low + (high - low) * ((sequence >> 8) & 0xFFFFFF) / 16777216.0;
}

static void HoldShot() {
    platform::SetScriptKey(kKeyLShift, true);
    // The keyboard update is what makes the scripted key count as held.
    UpdateKeyboard();
}

static void FillShots(FighterDef* fighter, ShotLayout layout) {
    const double fx = Player().state.x;
    const double fy = Player().state.y;
    for (int s = 0; s < kPoolSlots; s++) {
        PoolSlot& shot = Player().shots.slots[s];
        shot = PoolSlot{};
        shot.live = 1;
        shot.source = s % 16;
        shot.speed = fighter->shot_speed;
        if (layout == ShotLayout::kEverywhere) {
            shot.x = Uniform(kPoolLeft + 1, kPoolRight - 1);
            shot.y = Uniform(kPoolTop + 1, kPoolBottom - 1);
            // 90 degrees, the same heading as the middle of the fan.
            shot.angle = 90.0;
            continue;
        }
        // stream i fans from 80 to 100 degrees; its 256 shots are 1.6 pixels apart on its path
        const int stream = s % 16;
        // Example: slot 33 is stream 1, along 2, so angle 80 + 20/15 = 81.33 degrees at distance
        // 16 + 3.2 = 19.2; slot 4095 is stream 15 at 100 degrees, 424 pixels out.
        const int along = s / 16;
        const double angle = 80.0 + 20.0 * stream / 15.0;
        const double distance = 16.0 + 1.6 * along;
        const double radians = angle * kPi / 180.0;
        shot.x = fx + fighter->sx[stream] - std::cos(radians) * distance;
        shot.y = fy - std::sin(radians) * distance;
        shot.angle = angle;
    }
}

// The enemy's first entry that fires into pool k, so the bullets move as that pattern moves them.
static int EntryOfPool(int enemy, int k) {
    for (int e = 0; e < kMaxPatterns; e++) {
        if (GetPattern(enemy, e).type == k && GetPattern(enemy, e).can_fire == 1) return e;
    }
    // No firing entry for pool k falls back to entry 0.
    return 0;
}

static void FillBullets(int enemy) {
    for (int k = 0; k < kBulletKinds; k++) {
        const int entry = EntryOfPool(enemy, k);
        for (PoolSlot& bullet : EnemyBulletPool(k)->slots) {
            bullet = PoolSlot{};
            bullet.live = 1;
            bullet.source = entry;
            bullet.x = Uniform(kPoolLeft + 10, kPoolRight - 10);
            bullet.y = Uniform(kPoolTop + 10, kPoolBottom - 10);
            bullet.angle = Uniform(0.0, 360.0);
            bullet.speed = Uniform(1.0, 4.0);
            bullet.life = kSpawnLife;
        }
    }
}

static void FillItemsAndEffects() {
    for (ItemSlot& item : Hud().items) {
        item = ItemSlot{Uniform(kPoolLeft + 10, kPoolRight - 10), Uniform(0.0, 470.0), 2.0, 1};
    }
    for (int p = 0; p < kEffectPoolCount; p++) {
        EffectSlots& pool = EffectPool(p);
        // none lives out its lifetime in this frame, so every pool stays full
        const int lifetime = EffectLook(p).lifetime;
        // Counters run 0 to lifetime-2: lifetime 30 gives 0..28; a lifetime of 1 or less gives
        // span 1, so the modulo never divides by zero.
        const int span = lifetime > 1 ? lifetime - 1 : 1;
        for (int i = 0; i < kEffectSlots; i++) {
            EffectSlot& slot = pool.slots[i];
            slot.kind = 0;
            slot.x = Uniform(100.0, 540.0);
            slot.y = Uniform(0.0, 480.0);
            slot.scale = 1.0;
            slot.active = 1;
            slot.counter = i % span;
        }
    }
}

// Sets every note of a pool as `notes` asks, the way the step itself would write it.
static void SetNotes(ProjectilePool* pool, DirectionNotes notes) {
    for (int s = 0; s < kPoolSlots; s++) {
        const double angle = pool->slots[s].angle;
        if (notes == DirectionNotes::kCold) {
            // An all-zero note, which the step must compute afresh.
            pool->directions[s] = SlotDirection{};
            continue;
        }
        const double r = angle * kPi / 180.0;
        pool->directions[s] = SlotDirection{
            std::bit_cast<std::uint64_t>(angle) ^ kDirectionKeyPattern, std::cos(r), std::sin(r)};
    }
}

static void Take(FullPoolSnapshot* s) { s->world = World(); }

void RestoreFullPools() {
    // MakeFullPools must have run first; otherwise the snapshot is null.
    const FullPoolSnapshot& s = *snapshot;
    World() = s.world;
    // Combat state kept beside the world is reset, SRand(7) makes each iteration draw the same
    // numbers, and Shot is pressed again because input is not part of the snapshot.
    ResetCombatForBattle(World().status);
    SRand(7);
    HoldShot();
}

void MakeFullPools(bool burst, ShotLayout shots, DirectionNotes notes) {
    LoadDefaultContent();
    // Restarting the sequence gives every call the same positions, whatever ran before.
    sequence = 12345;
    BattleStatus& battle = Battle();
    SetScene(kSceneBattle);
    battle.chosen_fighter = 0;
    battle.chosen_enemy = 0;
    battle.chosen_music = -1;
    battle.phase = kPhaseStart;
    SRand(3);
    // One frame from the start phase runs every reset before play begins.
    UpdateBattle();  // the start: every reset, then playing
    FighterDef* fighter = FighterSlotToFill(0);
    // play with Shot held, untouchable, until the enemy has made its entry
    for (int frame = 0; frame < 2000; frame++) {
        HoldShot();
        Player().state.invulnerability = 100;
        UpdateBattle();
        if (Boss().state.entering == 0 && frame >= 120) break;
    }
    battle.phase = kPhasePlaying;
    Player().state.alive = 1;
    Player().state.x = 320.0;
    Player().state.y = 400.0;
    Player().state.invulnerability = 100;
    // The enemy's health is refilled after the entry frames, where shots may have hit it.
    Boss().state.hp = GetEnemy(0).hp_max;
    PlayerBattleState& player = PlayerBattle();
    player.burst_level = burst ? 3 : 0;
    player.burst_time = burst ? 600 : 0;
    player.bursts_started = burst ? 1 : 0;
    Player().state.boost = burst ? 1 : 0;
    // Shots are placed after the fighter is moved to (320, 400), so the fan is above that spot.
    FillShots(fighter, shots);
    FillBullets(battle.chosen_enemy);
    FillItemsAndEffects();
    // Notes are written last because they read the angles just filled.
    SetNotes(&Player().shots, notes);
    for (int k = 0; k < kBulletKinds; k++) SetNotes(EnemyBulletPool(k), notes);
    if (!snapshot) snapshot = std::make_unique<FullPoolSnapshot>();
    // Taken and then restored at once, so the first timed iteration starts exactly as every later
    // one.
    Take(snapshot.get());
    RestoreFullPools();
}

}  // namespace bench
