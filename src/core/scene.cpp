// The scene in play, the quit flag, the frame budget and the frame counter.
#include "core/scene.h"

static int scene;
static bool title_menu_requested;
static int quit_flag;
static int frame_budget = kDefaultFrameBudget;
static int frame_counter;

int Scene() { return scene; }
void SetScene(int value) { scene = value; }
void RequestTitleMenu() { title_menu_requested = true; }
// Reads and clears in one call, so each RequestTitleMenu is answered once: a second call in the
// same frame returns false until another request is made.
bool TakeTitleMenuRequest() {
    const bool requested = title_menu_requested;
    title_menu_requested = false;
    return requested;
}
int QuitFlag() { return quit_flag; }
void SetQuitFlag() { quit_flag = 1; }
int FrameBudget() { return frame_budget; }
void SetFrameBudget(int milliseconds) { frame_budget = milliseconds; }
int FrameCounter() { return frame_counter; }
void AdvanceFrameCounter() { frame_counter++; }

// Puts every value back to its static starting value, including the 16 ms frame budget rather than
// 0, so a test starts as the program does.
void ResetSceneState() {
    scene = 0;
    title_menu_requested = false;
    quit_flag = 0;
    frame_budget = kDefaultFrameBudget;
    frame_counter = 0;
}
