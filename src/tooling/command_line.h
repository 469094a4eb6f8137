// The command line: game folder, headless runs, input scripts, recordings, screenshots and dumps.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The pass number that names the "Now Loading..." picture in --screenshot.
constexpr long long kLoadingPass = -1;

struct RunOptions {
    std::string game_dir;  // empty: found as usual
    bool headless = false;
    bool no_draw = false;   // headless without any drawing
    long long frames = -1;  // passes to run; -1 no limit
    bool has_seed = false;
    unsigned int seed = 0;
    std::string input_script;                                    // replayed input
    std::string record_script;                                   // live input written here
    std::vector<std::pair<long long, std::string>> screenshots;  // pass, PNG path
    std::string dump_state;                                      // dump at the end
    std::vector<std::pair<long long, std::string>> dumps_at;     // pass, JSON path
    std::string frame_log;                                       // per-pass times written here
    bool title = false;       // open the title even when check.ini remembers a test battle
    bool watch = false;       // the test battle reloads when a file its data came from changes
    bool check_data = false;  // list what the data loaders swallow
    std::string sheet_enemy;  // --pattern-sheet: the enemy, by place or name
    std::string sheet_path;   // and the PNG it draws
    bool help = false;
    bool version = false;
};

// Parses argv. false with a message naming the problem for a bad command line.
bool ParseCommandLine(int argc, char** argv, RunOptions* options, std::string* error);

std::string UsageText();
