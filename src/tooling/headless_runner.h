// The headless runner's side of a run: scripted input, recording, screenshots, state dumps and
// the pass limit, hooked into the main loop.
#pragma once

#include <string>

#include "tooling/command_line.h"
#include "tooling/input_script.h"

// Takes the options (paths already absolute) and the parsed script (may be empty). Opens the
// recording; false with a message when it cannot be written.
bool StartRunner(const RunOptions& options, const InputScript* script, unsigned int seed,
                 std::string* error);
// Start of pass `pass`: applies the script's events of this pass and records the input.
void RunnerBeginPass(int pass);
// The "Now Loading..." picture was just presented.
void RunnerAfterLoadingScreen();
// Applies the script's input of the first pass before the game loads: what it holds from the
// start is held while the game loads.
void RunnerApplyStartInput();
// Pass `pass` was just presented.
void RunnerAfterPresent(int pass);
// Pass `pass` has ended (the frame counter has moved on).
void RunnerAfterPass(int pass);
// true once `frames_done` passes reach the --frames limit, or once a replay's state differed
// from a check line of its script.
bool RunnerFramesDone(int frames_done);
// The process exit status: 3 when a replay differed from its recording, else the game's.
int RunnerExitStatus(int game_status);
// The program ends: the final dump and the end of the recording.
void FinishRunner();
