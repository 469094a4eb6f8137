// The scene switch: one update/draw pair per screen, indexed by Scene.
#include "app/scene_table.h"

#include "app/frame_log.h"
#include "battle/battle_definitions.h"
#include "battle/battle_draw.h"
#include "battle/battle_flow.h"
#include "battle/practice.h"
#include "battle/test_overlay.h"
#include "core/scene.h"
#include "maker/maker_flow.h"
#include "maker/maker_screen.h"
#include "screens/help_screen.h"
#include "screens/menu_screens.h"
#include "screens/option_screen.h"
#include "screens/score_viewer.h"
#include "tooling/battle_replay.h"
#include "tooling/replay_watch.h"
#include "tooling/test_reload.h"
#include "world/battle_world.h"

static void QuitScene() { SetQuitFlag(); }

// Scene 1: the replay being watched, or the battle with its recording.
static void UpdateBattleScene() {
    if (Watching() != WatchState::kOff) {
        UpdateWatchedBattle();
        return;
    }
    RecordBattleInput();
    UpdateBattle();
}

static void DrawBattleScene() {
    DrawBattle(World(), BattleDefinitions());
    DrawWatchOverlay();
}

// Scene 2: the viewer, then the watch it asked for.
static void UpdateScoreScene() {
    UpdateScoreViewer(Screens().score);
    WatchAskedRow(Screens().score);
}

// Scene 4: a watched change, F5 and F6, then the battle.
static void UpdateTestBattleScene() {
    UpdatePracticeKeys(World(), BattleDefinitions());
    ReloadOnRequest();
    UpdateBattle();
}

struct SceneRoutines {
    void (*update)();
    void (*draw)();
    bool draw_first;  // the title draws first; every other screen updates first
};

static const SceneRoutines kSceneTable[] = {
    // 0 title: draw, then update
    {[] { UpdateTitle(Screens().title); }, [] { DrawTitle(Screens().title); }, true},
    {UpdateBattleScene, DrawBattleScene, false},  // 1 battle (recorded, or watched)
    {UpdateScoreScene, [] { DrawScoreViewer(Screens().score); },
     false},                          // 2 score viewer (starts a watch)
    {UpdateMaker, DrawMaker, false},  // 3 fighter maker
    {UpdateTestBattleScene, [] { DrawTestBattle(Screens().test_battle); },
     false},  // 4 test battle (F5 reloads; overlays)
    {[] { UpdateHelp(Screens().help); }, [] { DrawHelp(Screens().help); }, false},  // 5 help
    // 6 option
    {[] { UpdateOption(Screens().option); }, [] { DrawOption(Screens().option); }, false},
    {QuitScene, nullptr, false},  // 7 quit: nothing is drawn
};

// Runs one routine and adds the real time it took to `spent`.
static void Timed(void (*routine)(), long long* spent) {
    if (routine == nullptr) return;
    const long long start = RealMicros();
    routine();
    *spent += RealMicros() - start;
}

void RunSceneRoutines(PassTimes* times) {
    const int count = static_cast<int>(sizeof kSceneTable / sizeof kSceneTable[0]);
    const int scene = Scene();
    if (scene < 0 || scene >= count) return;
    const SceneRoutines& routines = kSceneTable[scene];
    PassTimes unused;
    if (times == nullptr) times = &unused;
    if (routines.draw_first) Timed(routines.draw, &times->draw_us);
    Timed(routines.update, &times->update_us);
    if (!routines.draw_first) Timed(routines.draw, &times->draw_us);
}
