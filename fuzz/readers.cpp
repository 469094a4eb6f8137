// One row per reader of outside input: where the fuzzer's bytes go and what reads them. Where a
// reader inherits values from the file read before it, its file is listed twice, so that every
// input is also read over its own leftovers.
#include <string>

#include "battle/bgm_loader.h"
#include "battle/check_ini.h"
#include "core/file_io.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "effects/effect_loader.h"
#include "enemies/danmaku_loader.h"
#include "enemies/enemy_loader.h"
#include "fighters/jiki_loader.h"
#include "fuzz_target.h"
#include "hud/disp_loader.h"
#include "maker/sample_loader.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "projectiles/shot_loader.h"
#include "rankings/ranking.h"
#include "tooling/input_script.h"

namespace {

// ---- system.ini and check.ini ----

void RunSystemIni(const std::string&) {
    SystemIni read;
    if (!ReadSystemIni(kSystemIniPath, &read)) return;
    Settings().active = read;
    FormatSystemIni(read);
    ApplyDisplaySettings(2, 2);
    VolumeLevel(read.bgm);
    VolumeLevel(read.se);
}

void RunCheckIni(const std::string&) {
    CheckIni read{};
    if (ReadCheckIni(kCheckIniPath, &read)) FormatCheckIni(read);
}

// ---- The path lists: the same bytes as each of the four lists of files ----

// Every missing file of a list appends a line to the load-error log (an open, a write and a
// close each), close to half the time of an input here; the log is refused instead, as on a
// read-only disk. Every other target still appends to it.
bool NoWrites(WriteStep, const char*) { return false; }
void PreparePathLists() { SetWriteStepHook(NoWrites); }

void RunPathLists(const std::string& bytes) {
    PutFile("data/load/jiki.txt", bytes);
    PutFile("data/load/enemy.txt", bytes);
    PutFile("data/load/disp.txt", bytes);
    PutFile("data/load/design.txt", bytes);
    LoadFighters();
    LoadEnemies();
    LoadLayouts();
    ClearDesigns();
    LoadDesigns();
}

// ---- Fighters, bullet graphics and bursts ----

void PrepareFighter() {
    PutFile("data/load/jiki.txt", "load=data/fuzz/fighter.txt\nload=data/fuzz/fighter.txt\n");
}
void RunFighter(const std::string&) { LoadFighters(); }

void RunShotList(const std::string&) { LoadShotGraphics(); }

void PrepareBurst() {
    std::string list = GetFile("data/load/shot.txt");
    list.replace(0, list.find('\n'), "burst=data/fuzz/burst.txt");
    PutFile("data/load/shot.txt", list);
}

// ---- Enemies, their pattern lists, patterns and rankings ----

void PrepareEnemy() {
    PutFile("data/load/enemy.txt", "load=data/fuzz/enemy.txt\nload=data/fuzz/enemy.txt\n");
}
void RunEnemy(const std::string&) { LoadEnemies(); }

void ReadPatternList(const char* path) {
    // only the two enemies read here start blank: clearing every enemy's entries would take
    // most of the time of an input
    for (int enemy = 0; enemy < 2; enemy++) {
        for (int entry = 0; entry < kMaxPatterns; entry++)
            PatternToFill(enemy, entry) = PatternDef{};
    }
    LoadPatterns(0, path);
    LoadPatterns(1, path);
    for (int enemy = 0; enemy < 2; enemy++) {
        for (int entry = 0; entry < kMaxPatterns; entry++) {
            const PatternDef& d = GetPattern(enemy, entry);
            PatternFanSize(d, 0);
            PatternFanSize(d, 1);
            PatternFanOffset(d, 0);
            PatternFanOffset(d, 1);
        }
    }
}

void RunPatternList(const std::string&) { ReadPatternList("data/fuzz/danmaku.txt"); }

void PreparePattern() {
    const char* block =
        "load=data/fuzz/pattern.txt\nno=0\ntype=4\nhp=100,0\nreverse=1\nlock=1\nset_on=0\n"
        "stay=10\nset=3\ntheta=15\n";
    const char* chained =
        "load=data/fuzz/pattern.txt\nno=0\ntype=2\nhp=100,0\nreverse=0\nlock=0\nset_on=-1\n"
        "stay=0\nset=2\ntheta=0\n";
    PutFile("data/fuzz/patterns.txt", std::string(block) + chained);
}
void RunPattern(const std::string&) { ReadPatternList("data/fuzz/patterns.txt"); }

void RunRanking(const std::string&) {
    ClearRankings();
    LoadRanking(0, "data/fuzz/score.txt");
    LoadRanking(1, "data/fuzz/score.txt");
    InsertRanking(0, ScoreFromValue(123456789ull));
    InsertRanking(1, ScoreFromValue(~0ull));
    // refused by the fuzz run's write hook: exercises the text, not the disk
    WriteRanking(0);
    WriteRanking(1);
}

// ---- Layouts, effects, music ----

void PrepareLayout() {
    PutFile("data/load/disp.txt", "load=data/fuzz/layout.txt\nload=data/fuzz/layout.txt\n");
}
void RunLayout(const std::string&) { LoadLayouts(); }

void RunEffect(const std::string&) { LoadEffects(); }
void RunPlus(const std::string&) { LoadPlusEffects(); }

void RunMusic(const std::string&) {
    LoadBgm();
    for (int i = -1; i <= TuneCount(); i++) Tune(i);
}

// ---- Screen designs with their help page and sound lists ----

void PrepareDesign() {
    PutFile("data/load/design.txt", "load=data/fuzz/design.txt\nload=data/fuzz/design.txt\n");
}

void RunDesigns(const std::string&) {
    ClearDesigns();
    LoadDesigns();
}

// A design file of the default content whose help and sound lists are the fuzzer's.
void PrepareDesignLists() {
    std::string design = GetFile("data/design/aurora/design.txt");
    const auto replace = [&design](const std::string& from, const std::string& to) {
        const size_t at = design.find(from);
        if (at != std::string::npos) design.replace(at, from.size(), to);
    };
    replace("image=data/design/aurora/help.txt", "image=data/fuzz/help.txt");
    replace("se=data/se/se.txt", "se=data/fuzz/se.txt");
    PutFile("data/fuzz/lists_design.txt", design);
    PutFile("data/load/design.txt",
            "load=data/fuzz/lists_design.txt\nload=data/fuzz/lists_design.txt\n");
}

// ---- The fighter maker's parts ----

void RunSamples(const std::string&) { LoadSamples(); }

// ---- Input scripts (in memory, as --input reads them) ----

void RunInputScript(const std::string& bytes) {
    InputScript script;
    std::string error;
    if (!ParseInputScript(bytes, &script, &error)) return;
    for (const ScriptEvent& event : script.events) {
        if (event.kind == ScriptEventKind::kKeyDown || event.kind == ScriptEventKind::kKeyUp) {
            KeyNameFromCode(event.code);
        } else if (event.kind == ScriptEventKind::kPadDown ||
                   event.kind == ScriptEventKind::kPadUp) {
            PadNameFromBit(event.code);
        }
    }
}

// ---- Images and sounds, loaded, drawn and played by the headless platform (silent mixer) ----

void PreparePlatform() {
    platform::Configure({.headless = true});
    if (DxLib_Init() != 0) __builtin_trap();
    SetDrawScreen(DrawTarget::kBackBuffer);
}

void RunImage(const std::string&) {
    const int whole = LoadGraph("data/fuzz/image");
    // drawn plainly: a turned draw of a tall picture costs seconds on the software renderer,
    // which is drawing time, not reading
    DrawGraph(0, 0, whole, 1);
    int cells[6];
    if (LoadDivGraph("data\\fuzz\\image", 6, 3, 2, 16, 16, cells) == 0) {
        for (int cell : cells) DrawRotaGraph(100, 100, 1.0, 1.0, cell, 1, 0);
    }
    // frees every picture, so memory stays flat from input to input
    InitGraph();
}

void RunSound(const std::string&) {
    const int sound = LoadSoundMem("data/fuzz/sound", 2);
    SetLoopPosSoundMem(10, sound);
    PlaySoundMem(sound, PlayMode::kLoop);
    PlaySoundMem(sound, PlayMode::kBackground);
    CheckSoundMem(sound);
    StopSoundMem(sound);
    // frees every sound, so memory stays flat from input to input
    InitSoundMem();
}

const FuzzTarget kTargets[] = {
    {"system_ini", "system.ini", nullptr, RunSystemIni},
    {"check_ini", "check.ini", nullptr, RunCheckIni},
    {"path_lists", nullptr, PreparePathLists, RunPathLists},
    {"fighter", "data/fuzz/fighter.txt", PrepareFighter, RunFighter},
    {"shot_list", "data/load/shot.txt", nullptr, RunShotList},
    {"burst", "data/fuzz/burst.txt", PrepareBurst, RunShotList},
    {"enemy", "data/fuzz/enemy.txt", PrepareEnemy, RunEnemy},
    {"pattern_list", "data/fuzz/danmaku.txt", nullptr, RunPatternList},
    {"pattern", "data/fuzz/pattern.txt", PreparePattern, RunPattern},
    {"ranking", "data/fuzz/score.txt", nullptr, RunRanking},
    {"layout", "data/fuzz/layout.txt", PrepareLayout, RunLayout},
    {"effect", "data/load/effect.txt", nullptr, RunEffect},
    {"plus", "data/load/plus.txt", nullptr, RunPlus},
    {"music", "data/load/bgm.txt", nullptr, RunMusic},
    {"design", "data/fuzz/design.txt", PrepareDesign, RunDesigns},
    {"help_list", "data/fuzz/help.txt", PrepareDesignLists, RunDesigns},
    {"sound_list", "data/fuzz/se.txt", PrepareDesignLists, RunDesigns},
    {"sample", "data/load/sample.ini", nullptr, RunSamples},
    {"input_script", nullptr, nullptr, RunInputScript},
    {"image", "data/fuzz/image", PreparePlatform, RunImage},
    {"sound", "data/fuzz/sound", PreparePlatform, RunSound},
};

}  // namespace

const FuzzTarget* FindFuzzTarget(const char* name) {
    for (const FuzzTarget& target : kTargets) {
        if (std::string(target.name) == name) return &target;
    }
    return nullptr;
}
