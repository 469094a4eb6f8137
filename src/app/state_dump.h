// The state dump of the headless runner: one JSON object with the game's state.
#pragma once

#include <string>

std::string StateDumpJson();
// Written atomically; false when it cannot be written.
bool WriteStateDump(const char* path);
