// The start-up's loading steps, in their order.
#include "tooling/game_data.h"

#include <string>

#include "battle/battle_flow.h"
#include "battle/bgm_loader.h"
#include "core/data_files.h"
#include "core/file_io.h"
#include "design/design_loader.h"
#include "effects/effect_loader.h"
#include "enemies/enemy_loader.h"
#include "fighters/jiki_loader.h"
#include "hud/disp_loader.h"
#include "maker/sample_loader.h"
#include "projectiles/shot_loader.h"
#include "tooling/test_reload.h"
#include "world/battle_world.h"

// Only a failing fighter list stops the load, and even then the bracket opened above is closed
// before returning false, so BeginBattleDataLoad and EndBattleDataLoad stay paired.
bool LoadGameData(bool remembered_test_battle) {
    NewWorld();
    // what the test battle's reload (F5) reads again
    BeginBattleDataLoad();
    if (!LoadFighters()) {
        EndBattleDataLoad();
        return false;
    }
    LoadEnemies();
    LoadShotGraphics();
    LoadLayouts();
    LoadEffects();
    LoadPlusEffects();
    EndBattleDataLoad();
    // Music and the start-up hook come after EndBattleDataLoad, outside the bracket.
    LoadBgm();
    StartupBattle(remembered_test_battle);
    return true;
}

bool LoadMenusAndMaker() {
    // A missing design list returns before the samples are tried.
    if (!LoadDesigns()) return false;
    if (!LoadSamples()) return false;
    return true;
}

const char* MissingRequiredList() {
    // Lists are tried in the order fighters, designs, samples. The bytes are read only to test
    // readability and are then dropped.
    for (const char* list : {kFighterListPath, kDesignListPath, kSampleListPath}) {
        std::string bytes;
        if (!ReadWholeFile(list, &bytes)) return list;
    }
    return nullptr;
}
