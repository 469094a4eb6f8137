// The scene switch: one update/draw pair per screen, indexed by Scene.
#include "app/scene.h"

#include "app/input.h"
#include "battle/battle_draw.h"
#include "battle/battle_flow.h"
#include "maker/maker_flow.h"
#include "maker/maker_screen.h"
#include "battle/score_viewer.h"
#include "fighters/test_overlay.h"
#include "screens/help_screen.h"
#include "screens/option_screen.h"
#include "screens/title_screen.h"

static int scene;
static int quit_flag;
static int frame_budget = kDefaultFrameBudget;
static int frame_counter;

int Scene() { return scene; }
void SetScene(int value) { scene = value; }
int QuitFlag() { return quit_flag; }
void SetQuitFlag() { quit_flag = 1; }
int FrameBudget() { return frame_budget; }
void SetFrameBudget(int milliseconds) { frame_budget = milliseconds; }
int FrameCounter() { return frame_counter; }
void AdvanceFrameCounter() { frame_counter++; }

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
    if (scene < 0 || scene >= count) return;
    const SceneRoutines& routines = kSceneTable[scene];
    if (routines.first != nullptr) routines.first();
    if (routines.second != nullptr) routines.second();
}

void ResetSceneState() {
    scene = 0;
    quit_flag = 0;
    frame_budget = kDefaultFrameBudget;
    frame_counter = 0;
}
