// The test battle's reload.
#include "tooling/test_reload.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/battle_flow.h"
#include "battle/test_overlay.h"
#include "core/data_files.h"
#include "core/file_io.h"
#include "core/file_watch.h"
#include "core/input.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "effects/effect_loader.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/enemy_loader.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_draw.h"
#include "fighters/jiki_loader.h"
#include "hud/disp_loader.h"
#include "hud/hud_layout.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "projectiles/shot_loader.h"
#include "screens/menu_screens.h"
#include "tooling/battle_replay.h"
#include "tooling/check_data.h"
#include "world/battle_world.h"

namespace {

// At most this many findings are listed; the rest are counted.
constexpr int kFindingsListed = 6;
// --watch: a change seen waits for this many quiet passes, so one save (often several writes
// and a rename) is one reload.
constexpr int kSettlePasses = 12;

struct PassInput {
    std::vector<unsigned char> keys;  // the codes held
    bool pad_connected;
    int pad_bits;
};

// What the test battle's reload keeps for the whole run.
struct ReloadState {
    // what the battle data was last loaded from, and the handles of its pictures
    std::vector<std::string> loaded_files;
    bool loading = false;
    int first_image = 0;
    int end_image = 0;
    // the input of every pass since the battle in play started (its start pass first), the
    // generator's state at that start and what the start kept from the battles before it (the
    // item animation runs on, ...): what F6 plays again
    std::vector<PassInput> battle_input;
    std::string battle_start_chance;
    std::vector<std::pair<std::string, std::string>> battle_start_carried;
    // --watch
    bool watching = false;
    int reloads_on_change = 0;
    int settle_left = 0;
};
ReloadState reload;

PassInput InputOfThisPass() {
    PassInput input{{}, GetJoypadNum() >= 1, 0};
    char keys[256] = {};
    GetHitKeyStateAll(keys);
    for (int code = 0; code < 256; code++) {
        if (keys[code] == 1) input.keys.push_back(static_cast<unsigned char>(code));
    }
    if (input.pad_connected) input.pad_bits = GetJoypadInputState(1);
    return input;
}

// Plays the kept passes again through the battle's update, with the kept input only.
void ReplayBattleInput() {
    const platform::ScriptInput own = platform::CurrentScriptInput();
    platform::SetLiveInputEnabled(false);
    platform::SilenceSounds(true);
    platform::SetRandomState(reload.battle_start_chance);
    PutCarriedValues(reload.battle_start_carried);
    for (const PassInput& pass : reload.battle_input) {
        for (int code = 0; code < 256; code++) platform::SetScriptKey(code, false);
        for (const unsigned char code : pass.keys) platform::SetScriptKey(code, true);
        platform::SetScriptPadConnected(pass.pad_connected);
        platform::SetScriptPadBits(pass.pad_bits);
        UpdateKeyboard();
        UpdateBattle();
    }
    platform::SilenceSounds(false);
    platform::RestoreScriptInput(own);
    // this pass's own input is read again, as every pass reads it
    UpdateKeyboard();
}

// As a cold start: the loaders that keep what a second load does not name start from empty.
void LoadBattleData() {
    ClearLayouts();
    ClearEffectLooks();
    LoadFighters();
    LoadEnemies();
    LoadShotGraphics();
    LoadLayouts();
    LoadEffects();
    LoadPlusEffects();
}

// The first data file of the last load that cannot be read now; "" when every one can.
std::string UnreadableFile() {
    for (const std::string& path : reload.loaded_files) {
        std::string bytes;
        if (!ReadWholeFile(path.c_str(), &bytes)) return path;
    }
    return "";
}

std::vector<std::string> ReportLines(const std::string& label, const DataCheck& check) {
    std::vector<std::string> lines;
    const size_t count = check.findings.size() + (check.media_never_made ? 1 : 0);
    if (count == 0) {
        lines.push_back(label + ": the data is clean");
        return lines;
    }
    lines.push_back(label + ": " + std::to_string(count) + (count == 1 ? " finding" : " findings"));
    if (check.media_never_made) {
        lines.push_back("no picture or sound the data names is in the game folder");
    }
    for (const DataFinding& finding : check.findings) {
        if (static_cast<int>(lines.size()) > kFindingsListed) {
            lines.push_back("... " + std::to_string(count - lines.size() + 1) +
                            " more: telum --check-data lists them all");
            break;
        }
        lines.push_back(FormatFinding(finding));
    }
    return lines;
}

// The battle in play goes on with the new data: the same fighter, enemy and music, restarted.
void RestartWithNewData() {
    BattleStatus& battle = Battle();
    battle.fighter_count = FighterCount();
    battle.enemy_count = EnemyCount();
    ApplyDisplaySettings(DesignCount(), LayoutCount());
    // the layouts were read again: their overlays start again where the files put them
    RestartOverlays(&Hud());
    PrepareBurstRing();
    if (battle.phase < kPhaseStart) return;  // still choosing: the lists now hold the new data
    const bool fighter_ok = battle.chosen_fighter >= 0 && battle.chosen_fighter < FighterCount();
    const bool enemy_ok = battle.chosen_enemy >= 0 && battle.chosen_enemy < EnemyCount();
    if (!fighter_ok || !enemy_ok) {
        // the list lost the one in play: choose again
        battle.phase = kPhaseFighterSelect;
        return;
    }
    PrepareFighterInPlay(World().player, FighterSlot(battle.chosen_fighter));
    PrepareEnemyInPlay(World(), battle.chosen_enemy);
    battle.phase = kPhaseStart;
}

void WatchLoadedFiles() {
    std::vector<std::string> host_paths;
    for (const std::string& path : reload.loaded_files)
        host_paths.push_back(HostPath(path.c_str()));
    WatchFiles(host_paths);
}

void Reload(const std::string& label) {
    const std::string unreadable = UnreadableFile();
    if (!unreadable.empty()) {
        ShowTestReport(Screens().test_battle,
                       {"NOT " + label + ": " + unreadable +
                        " cannot be read now; the battle goes on with the data it had"},
                       kTestReportFrames);
        return;
    }
    const int old_first = reload.first_image;
    const int old_end = reload.end_image;
    StartCollectingFindings();
    MuteLoadLog(true);
    BeginBattleDataLoad();
    LoadBattleData();
    EndBattleDataLoad();
    MuteLoadLog(false);
    const DataCheck check = FinishCollectingFindings();
    for (int handle = old_first; handle < old_end; handle++) DeleteGraph(handle);
    RestartWithNewData();
    ShowTestReport(Screens().test_battle, ReportLines(label, check), kTestReportFrames);
}

// A watched file changed: reload once the saving is over.
void ReloadOnChange() {
    if (!reload.watching) return;
    if (WatchedFileChanged()) reload.settle_left = kSettlePasses;
    if (reload.settle_left == 0 || --reload.settle_left > 0) return;
    reload.reloads_on_change++;
    Reload("RELOADED (a file changed)");
}

}  // namespace

void BeginBattleDataLoad() {
    reload.loaded_files.clear();
    reload.first_image = NextGraphHandle();
    RecordOpenedDataFiles(&reload.loaded_files);
    reload.loading = true;
}

void EndBattleDataLoad() {
    if (!reload.loading) return;
    RecordOpenedDataFiles(nullptr);
    reload.loading = false;
    reload.end_image = NextGraphHandle();
    if (reload.watching) WatchLoadedFiles();
}

void WatchForChanges(bool on) {
    reload.watching = on;
    reload.settle_left = 0;
    if (!on) {
        StopWatching();
    } else if (!reload.loaded_files.empty()) {
        WatchLoadedFiles();
    }
}

int ReloadsOnChange() { return reload.reloads_on_change; }

void ReloadTestBattle() { Reload("RELOADED (F5)"); }

void ReloadAndReplayTestBattle() {
    const int phase = Battle().phase;
    const bool in_battle = phase > kPhaseStart && !reload.battle_input.empty();
    ReloadTestBattle();
    // nothing reloaded, or no battle to land back in
    if (!in_battle || Battle().phase != kPhaseStart) return;
    ReplayBattleInput();
    std::vector<std::string> report = Screens().test_battle.report;
    if (!report.empty() && report[0].rfind("RELOADED (F5)", 0) == 0) {
        report[0].replace(
            0, std::string("RELOADED (F5)").size(),
            "RELOADED AND REPLAYED " + std::to_string(reload.battle_input.size()) + " FRAMES (F6)");
    }
    ShowTestReport(Screens().test_battle, report, kTestReportFrames);
}

void ReloadOnRequest() {
    AdvanceTestReport(Screens().test_battle);
    ReloadOnChange();
    if (KeyCounter(kReloadKey) == 1) {
        ReloadTestBattle();
    } else if (KeyCounter(kReloadAndReplayKey) == 1) {
        ReloadAndReplayTestBattle();
    }
    if (Battle().phase == kPhaseStart) {
        reload.battle_input.clear();
        reload.battle_start_chance = platform::RandomState();
        reload.battle_start_carried = CarriedValuesNow();
    }
    if (Battle().phase >= kPhaseStart) reload.battle_input.push_back(InputOfThisPass());
}
