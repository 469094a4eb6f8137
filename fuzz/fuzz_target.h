// The reader fuzz targets: each hands the fuzzer's bytes to one reader of outside input, the way
// the game reads that input (a file of a scratch game folder, or text in memory).
#pragma once

#include <string>

struct FuzzTarget {
    const char* name;
    // where the bytes are written in the scratch game folder before `run`; null: in memory only
    const char* input_path;
    // once, inside the scratch game folder, before the first input (may be null)
    void (*prepare)();
    void (*run)(const std::string& bytes);
};

// The target called `name`; null when there is none.
const FuzzTarget* FindFuzzTarget(const char* name);

// A copy of the text files of the default game folder and the test fixtures in a fresh folder
// under /dev/shm (or /tmp), which becomes the current folder; removed when the process ends normally.
void EnterScratchGameFolder(const char* source_dir);

// Replaces the file at `path` (relative to the scratch folder) with `bytes`, making its folders.
void PutFile(const char* path, const std::string& bytes);
std::string GetFile(const char* path);
