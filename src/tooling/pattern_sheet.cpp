// The pattern contact sheet.
#include "tooling/pattern_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_definitions.h"
#include "battle/battle_draw.h"
#include "battle/battle_flow.h"
#include "battle/shot_motion.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "enemies/danmaku_loader.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/enemy_def.h"
#include "enemies/enemy_loader.h"
#include "fighters/fighter_control.h"
#include "fighters/jiki_loader.h"
#include "hud/disp_loader.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "tooling/game_data.h"
#include "world/battle_world.h"

namespace {

constexpr int kShrink = 2;
constexpr int kParkedInvulnerability = 1000;

// The enemy named on the command line: its place in the list, or its name (its UTF-8 form, any
// letter case); -1 when there is none.
int FindEnemy(const std::string& wanted) {
    char* end = nullptr;
    const long index = std::strtol(wanted.c_str(), &end, 10);
    if (!wanted.empty() && *end == '\0') {
        return index >= 0 && index < EnemyCount() ? static_cast<int>(index) : -1;
    }
    auto lower = [](std::string text) {
        for (char& c : text) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return text;
    };
    for (int i = 0; i < EnemyCount(); i++) {
        if (lower(platform::SjisToUtf8(GetEnemy(i).name)) == lower(wanted)) return i;
    }
    return -1;
}

// The hit-point windows of the enemy's entries that can fire, from the highest.
std::vector<std::pair<double, double>> Windows(int enemy) {
    std::vector<std::pair<double, double>> windows;
    for (int l = 0; l < kMaxPatterns; l++) {
        const PatternDef& entry = GetPattern(enemy, l);
        if (!entry.listed || entry.no == -1 || entry.can_fire != 1) continue;
        if (!(entry.hp_lower < entry.hp_upper)) continue;  // a window no hit points fall in
        const std::pair<double, double> window{entry.hp_upper, entry.hp_lower};
        if (std::find(windows.begin(), windows.end(), window) == windows.end()) {
            windows.push_back(window);
        }
    }
    std::sort(windows.begin(), windows.end(), std::greater<>());
    return windows;
}

void StartParkedBattle(int enemy) {
    BattleStatus& battle = Battle();
    SetScene(kSceneBattle);
    battle.chosen_fighter = 0;
    battle.chosen_enemy = enemy;
    battle.chosen_music = -1;
    PrepareFighterInPlay(World().player, FighterSlot(0));
    PrepareEnemyInPlay(World(), enemy);
    battle.phase = kPhaseStart;
    UpdateKeyboard();
    UpdateBattle();
}

// One pass of the parked battle: the enemy's hit points held inside the window, the fighter
// never hit.
void StepParkedBattle(int hp) {
    Boss().state.hp = std::min(Boss().state.hp, hp);
    Player().state.invulnerability = kParkedInvulnerability;
    UpdateKeyboard();
    UpdateBattle();
}

// The enemy's bullets on screen after each pass of a row's battle, from pass 1 to
// kSheetProbeFrames.
std::vector<int> ProbeBullets(int enemy, int hp) {
    std::vector<int> bullets;
    StartParkedBattle(enemy);
    for (int frame = 1; frame <= kSheetProbeFrames; frame++) {
        StepParkedBattle(hp);
        bullets.push_back(World().moved.bullets);
    }
    return bullets;
}

// The frames a row shows: the stretch from the window's first volley on is cut into as many
// parts as the row has pictures, and each part gives its frame with the most bullets (the
// earliest of equals). A window that never fires in the probe shows the fixed frames.
std::vector<int> ChooseFrames(const std::vector<int>& bullets) {
    const int columns = static_cast<int>(std::size(kSheetFrames));
    const auto first = std::find_if(bullets.begin(), bullets.end(), [](int n) { return n > 0; });
    if (first == bullets.end()) {
        return std::vector<int>(std::begin(kSheetFrames), std::end(kSheetFrames));
    }
    const int start = static_cast<int>(first - bullets.begin()) + 1;  // frames count from 1
    const int end = std::min(start + kSheetSpread, static_cast<int>(bullets.size()) + 1);
    std::vector<int> frames;
    for (int c = 0; c < columns; c++) {
        const int from = start + (end - start) * c / columns;
        const int to = std::max(from + 1, start + (end - start) * (c + 1) / columns);
        int best = from;
        for (int frame = from; frame < to && frame <= static_cast<int>(bullets.size()); frame++) {
            if (bullets[static_cast<size_t>(frame - 1)] > bullets[static_cast<size_t>(best - 1)]) {
                best = frame;
            }
        }
        frames.push_back(best);
    }
    return frames;
}

// One picture of a row: the battle as drawn now, with the window, the frame and the bullets in
// the corner, also written on the standard output.
void DrawColumn(const std::pair<double, double>& window, int frame, int row, int column,
                size_t columns) {
    ClearDrawScreen();
    DrawBattle(World(), BattleDefinitions());
    char label[96];
    std::snprintf(label, sizeof label, "HP %g%% to %g%%, frame %d, %d bullets", window.first,
                  window.second, frame, World().moved.bullets);
    DrawBox(0, 0, 8 * static_cast<int>(std::string(label).size()) + 8, 20, GetColor(0, 0, 0), 1);
    DrawFormatString(4, 2, GetColor(255, 255, 255), "%s", label);
    platform::AddScreenToSheet(column, row);
    std::printf(" frame %d %d bullets%s", frame, World().moved.bullets,
                static_cast<size_t>(column) + 1 < columns ? "," : "\n");
}

// One row: the battle from its start, with the enemy's hit points set inside the window, played
// once to find where its bullets are and again, from the same random state, to draw those frames.
void DrawRow(int enemy, int row, const std::pair<double, double>& window) {
    const EnemyDef& def = GetEnemy(enemy);
    const int hp_max = def.hp_max >= 1 ? def.hp_max : 1;
    const int hp = std::max(1, static_cast<int>(hp_max * window.first / 100.0));
    const BattleWorld start_world = World();
    const std::string start_chance = platform::RandomState();
    const std::vector<int> frames = ChooseFrames(ProbeBullets(enemy, hp));
    World() = start_world;
    platform::SetRandomState(start_chance);

    StartParkedBattle(enemy);
    std::printf("HP %g%% to %g%%:", window.first, window.second);
    size_t column = 0;
    for (int frame = 1; column < frames.size(); frame++) {
        StepParkedBattle(hp);
        // a volley at the very end of the probe leaves too few frames to spread over: a frame
        // chosen twice fills both its columns
        for (; column < frames.size() && frames[column] <= frame; column++) {
            DrawColumn(window, frame, row, static_cast<int>(column), frames.size());
        }
    }
}

}  // namespace

int RunPatternSheet(const std::string& enemy_name, const std::string& out_path) {
    platform::Configure({.headless = true});
    if (RunSettingsStep() == -1 || !LoadGameData(false) || !LoadMenusAndMaker()) {
        std::fprintf(stderr, "telum: the game cannot start in this folder\n");
        DxLib_End();
        return 1;
    }
    ApplyDisplaySettings(DesignCount(), LayoutCount());
    platform::SilenceSounds(true);
    int status = 0;
    const int enemy = FindEnemy(enemy_name);
    const auto windows = enemy >= 0 ? Windows(enemy) : std::vector<std::pair<double, double>>{};
    if (enemy < 0) {
        std::fprintf(stderr, "telum: no enemy %s (give its place in the enemy list, or its name)\n",
                     enemy_name.c_str());
        status = 2;
    } else if (windows.empty() || FighterCount() == 0) {
        std::fprintf(stderr, "telum: %s has no pattern that fires\n", enemy_name.c_str());
        status = 2;
    } else if (!platform::BeginContactSheet(static_cast<int>(std::size(kSheetFrames)),
                                            static_cast<int>(windows.size()), kShrink)) {
        status = 1;
    } else {
        for (size_t row = 0; row < windows.size(); row++) {
            DrawRow(enemy, static_cast<int>(row), windows[row]);
        }
        if (!platform::SaveContactSheet(out_path.c_str())) status = 1;
    }
    InitGraph();
    InitSoundMem();
    DxLib_End();
    return status;
}
