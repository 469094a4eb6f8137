// Which screen runs (`Scene`) and which scene each of the title's items opens, the quit flag, the
// frame budget and the frame counter. Screens change scene through here; the table of their
// routines is the app's (app/scene_table.cpp).
#pragma once

enum SceneId {
    kSceneTitle = 0,
    kSceneBattle = 1,
    kSceneScore = 2,
    kSceneMaker = 3,
    kSceneTestBattle = 4,
    kSceneHelp = 5,
    kSceneOption = 6,
    kSceneQuit = 7,
};

// The scene each item of the title's menu opens, in the design's item order.
constexpr SceneId kTitleItemScenes[] = {
    kSceneBattle,      // battle
    kSceneScore,       // rankings
    kSceneMaker,       // fighter maker
    kSceneTestBattle,  // test battle
    kSceneHelp,        // help
    kSceneOption,      // options
    kSceneQuit,        // quit
};

int Scene();
// Takes effect on the next pass: the routine that writes it finishes its frame.
void SetScene(int scene);

// A screen going back to the title asks for its menu page, so that the first frame back shows the
// menu rather than the prompt; the title takes the request when it next draws.
void RequestTitleMenu();
// Whether a request is waiting, clearing it.
bool TakeTitleMenuRequest();

int QuitFlag();
void SetQuitFlag();

constexpr int kDefaultFrameBudget = 16;
int FrameBudget();
void SetFrameBudget(int milliseconds);

int FrameCounter();
void AdvanceFrameCounter();

// Back to the state before start-up (tests).
void ResetSceneState();
