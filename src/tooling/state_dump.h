// The state dump of the headless runner: one JSON object with the game's state.
#pragma once

#include <string>

// The frame-rate display's average in milliseconds, as the main loop last measured it (0 until
// the first average exists): the loop reports it each pass, the dump shows it.
void NoteFrameTimeAverage(int ms);

std::string StateDumpJson();
// Written atomically; false when it cannot be written.
bool WriteStateDump(const char* path);
