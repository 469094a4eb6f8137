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

struct DataCheck {
    // Without repeats; the files in the order the loading met them, each file's in line order.
    std::vector<DataFinding> findings;
    int media_named = 0;    // the pictures and sounds the data names
    int media_missing = 0;  // of them, those not in the folder at all
    // Not one of them is in the folder: they were never generated. Their findings are left out;
    // one line says so instead.
    bool media_never_made = false;
};

// Loads everything in the current folder as the game's start-up does. The platform must be
// configured headless first.
DataCheck CheckGameData();

// What the loaders report from StartCollectingFindings to FinishCollectingFindings: the findings
// --check-data would list for the files loaded in between (the test battle's reload shows them).
void StartCollectingFindings();
DataCheck FinishCollectingFindings();

// "path:line: message" (or "path: message" for the whole file).
std::string FormatFinding(const DataFinding& finding);

// The command: prints the findings and a summary to stdout. Exit status 0 when clean, 1 when
// anything was found.
int RunDataCheck();
