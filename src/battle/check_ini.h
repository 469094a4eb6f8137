// check.ini: the fighter, enemy and music of the test battle, remembered so that every later
// program start goes straight back into the same battle.
#pragma once

#include <string>

constexpr const char* kCheckIniPath = "check.ini";

struct CheckIni {
    int fighter;
    int enemy;
    int music;  // -1: no music
};

// The three lines of the file.
std::string FormatCheckIni(const CheckIni& values);
// Reads the file; false when it cannot be opened. A line that is missing or does not match its
// format leaves that value 0.
bool ReadCheckIni(const char* path, CheckIni* out);
// Replaces the file in one step; false (old file kept) when it cannot be written.
bool WriteCheckIni(const char* path, const CheckIni& values);
