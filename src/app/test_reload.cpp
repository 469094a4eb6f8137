// The test battle's reload.
#include "app/test_reload.h"

#include <string>
#include <vector>

#include "app/check_data.h"
#include "battle/battle_flow.h"
#include "battle/test_overlay.h"
#include "core/data_files.h"
#include "core/file_io.h"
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
#include "match/battle_status.h"
#include "platform/platform.h"
#include "projectiles/shot_loader.h"

namespace {

// What the battle data was last loaded from, and the handles of its pictures.
std::vector<std::string> loaded_files;
std::vector<std::string>* recording = nullptr;
int first_image = 0;
int end_image = 0;

// At most this many findings are listed; the rest are counted.
constexpr int kFindingsListed = 6;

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
    for (const std::string& path : loaded_files) {
        std::string bytes;
        if (!ReadWholeFile(path.c_str(), &bytes)) return path;
    }
    return "";
}

std::vector<std::string> ReportLines(const DataCheck& check) {
    std::vector<std::string> lines;
    const size_t count = check.findings.size() + (check.media_never_made ? 1 : 0);
    if (count == 0) {
        lines.push_back("RELOADED (F5): the data is clean");
        return lines;
    }
    lines.push_back("RELOADED (F5): " + std::to_string(count) +
                    (count == 1 ? " finding" : " findings"));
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
    PrepareBurstRing();
    if (battle.phase < kPhaseStart) return;  // still choosing: the lists now hold the new data
    const bool fighter_ok = battle.chosen_fighter >= 0 && battle.chosen_fighter < FighterCount();
    const bool enemy_ok = battle.chosen_enemy >= 0 && battle.chosen_enemy < EnemyCount();
    if (!fighter_ok || !enemy_ok) {
        // the list lost the one in play: choose again
        battle.phase = kPhaseFighterSelect;
        return;
    }
    PrepareFighterInPlay(FighterSlot(battle.chosen_fighter));
    PrepareEnemyInPlay(battle.chosen_enemy);
    battle.phase = kPhaseStart;
}

}  // namespace

void BeginBattleDataLoad() {
    loaded_files.clear();
    first_image = NextGraphHandle();
    RecordOpenedDataFiles(&loaded_files);
    recording = &loaded_files;
}

void EndBattleDataLoad() {
    if (recording == nullptr) return;
    RecordOpenedDataFiles(nullptr);
    recording = nullptr;
    end_image = NextGraphHandle();
}

void ReloadTestBattle() {
    const std::string unreadable = UnreadableFile();
    if (!unreadable.empty()) {
        ShowTestReport({"NOT RELOADED (F5): " + unreadable +
                            " cannot be read now; the battle goes on with the data it had"},
                       kTestReportFrames);
        return;
    }
    const int old_first = first_image;
    const int old_end = end_image;
    StartCollectingFindings();
    MuteLoadLog(true);
    BeginBattleDataLoad();
    LoadBattleData();
    EndBattleDataLoad();
    MuteLoadLog(false);
    const DataCheck check = FinishCollectingFindings();
    for (int handle = old_first; handle < old_end; handle++) DeleteGraph(handle);
    RestartWithNewData();
    ShowTestReport(ReportLines(check), kTestReportFrames);
}

void UpdateTestBattleScene() {
    AdvanceTestReport();
    if (KeyCounter(kReloadKey) == 1) ReloadTestBattle();
    UpdateBattle();
}
