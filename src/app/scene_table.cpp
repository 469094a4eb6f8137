// The scene switch: one update/draw pair per screen, indexed by Scene.
#include "app/scene_table.h"

#include "battle/battle_draw.h"
#include "battle/battle_flow.h"
#include "battle/test_overlay.h"
#include "core/scene.h"
#include "maker/maker_flow.h"
#include "maker/maker_screen.h"
#include "screens/help_screen.h"
#include "screens/option_screen.h"
#include "screens/score_viewer.h"
#include "screens/title_screen.h"

static void QuitScene() { SetQuitFlag(); }

struct SceneRoutines {
    void (*first)();   // the title draws first; every other screen updates first
    void (*second)();
};

static const SceneRoutines kSceneTable[] = {
    {DrawTitle, UpdateTitle},        // 0 title: draw, then update
    {UpdateBattle, DrawBattle},      // 1 battle: update, then draw
    {UpdateScoreViewer, DrawScoreViewer},  // 2 score viewer
    {UpdateMaker, DrawMaker},        // 3 fighter maker: update, then draw
    {UpdateBattle, DrawTestBattle},  // 4 test battle (overlays while playing)
    {UpdateHelp, DrawHelp},          // 5 help
    {UpdateOption, DrawOption},      // 6 option
    {QuitScene, nullptr},            // 7 quit: nothing is drawn
};

void RunSceneRoutines() {
    const int count = static_cast<int>(sizeof kSceneTable / sizeof kSceneTable[0]);
    const int scene = Scene();
    if (scene < 0 || scene >= count) return;
    const SceneRoutines& routines = kSceneTable[scene];
    if (routines.first != nullptr) routines.first();
    if (routines.second != nullptr) routines.second();
}
