// Which screen runs (`Scene`), the quit flag, the frame budget and the frame counter, and the
// table of screen routines the main loop calls.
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

int Scene();
// Takes effect on the next pass: the routine that writes it finishes its frame.
void SetScene(int scene);

int QuitFlag();
void SetQuitFlag();

constexpr int kDefaultFrameBudget = 16;
int FrameBudget();
void SetFrameBudget(int milliseconds);

int FrameCounter();
void AdvanceFrameCounter();

// Runs the routines of the current scene for one frame; any other value runs nothing.
void RunSceneRoutines();

// Back to the state before start-up (tests).
void ResetSceneState();
