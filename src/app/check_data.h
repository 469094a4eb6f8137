// telum --check-data: loads the game folder's content with the game's own loaders and lists what
// the game would take without a word (keys that did not match, values it clamps or cannot use,
// entries beyond a capacity, images and sounds that do not load, cells that do not fit).
#pragma once

#include <string>
#include <vector>

// One finding: the file (as the data names it), the line (0 for the whole file) and the message.
struct DataFinding {
    std::string path;
    int line;
    std::string message;
};

// Loads everything in the current folder as the game's start-up does and returns the findings in
// the order they were made, without repeats. The platform must be configured headless first.
std::vector<DataFinding> CheckGameData();

// "path:line: message" (or "path: message" for the whole file).
std::string FormatFinding(const DataFinding& finding);

// The command: prints the findings and a summary to stdout. Exit status 0 when clean, 1 when
// anything was found.
int RunDataCheck();
