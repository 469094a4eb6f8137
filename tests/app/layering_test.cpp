// The game's folders are layers: each includes only itself and the folders below it, SDL stays
// behind the platform, and the system's own calls stay in the platform and core.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers from the floor up; docs/architecture.md says what each holds.
const std::vector<std::string> kLayers = {
    "platform",     // window, pictures, text, sound, input, clock, chance: the only SDL
    "core",         // data-file reading, file I/O, settings, input counters, texts, scene ids
    "rankings",     // scores, the per-enemy ranking tables, kept replays and their summaries
    "design",       // the menu designs, their glides and levels, sound effects
    "world",        // the records of the battle in play, as one value
    "match",        // the scoring rules
    "effects",      // pooled explosions and sparks, the looping animations
    "projectiles",  // shot and bullet pools, bullet kinds, burst graphics, cancelling bullets
    "fighters",     // fighter definitions, control, options, bursts, drawing
    "enemies",      // enemy definitions, bullet patterns, movement, firing, breaking
    "hud",          // display layouts, gauges, the heads-up display, items
    "battle",       // the battle's flow, combat, motion, menus, selection, results, check.ini
    "screens",      // title, help, option screen, score viewer
    "maker",        // the fighter maker
    "tooling",      // headless runner, input scripts, replays, dump, hash, data check, reload
    "app",          // launch, command line, main loop, frame rate, scene table, F12 and F9
};

int LayerOf(const std::string& folder) {
    const auto it = std::find(kLayers.begin(), kLayers.end(), folder);
    return it == kLayers.end() ? -1 : static_cast<int>(it - kLayers.begin());
}

struct SourceLine {
    std::string where;  // file:line
    std::string folder;
    std::string text;
};

// Every line of every source file of the game, with the folder it lives in.
std::vector<SourceLine> GameSourceLines() {
    std::vector<SourceLine> lines;
    const fs::path src = fs::path(TELUM_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string folder = fs::relative(entry.path(), src).begin()->string();
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            number++;
            lines.push_back({entry.path().string() + ":" + std::to_string(number), folder, line});
        }
    }
    return lines;
}

}  // namespace

TEST(Layering, EveryFolderIsALayer) {
    const fs::path src = fs::path(TELUM_SOURCE_DIR) / "src";
    int folders = 0;
    for (const auto& entry : fs::directory_iterator(src)) {
        if (!entry.is_directory()) continue;
        folders++;
        EXPECT_GE(LayerOf(entry.path().filename().string()), 0)
            << entry.path() << " is not in the table of layers";
    }
    EXPECT_EQ(folders, static_cast<int>(kLayers.size()));
}

TEST(Layering, AFolderIncludesOnlyItselfAndTheLayersBelow) {
    const std::regex game_include(R"re(^\s*#\s*include\s*"([a-z_]+)/)re");
    int includes = 0;
    for (const SourceLine& line : GameSourceLines()) {
        std::smatch match;
        if (!std::regex_search(line.text, match, game_include)) continue;
        includes++;
        const int from = LayerOf(line.folder);
        const int to = LayerOf(match[1].str());
        EXPECT_GE(to, 0) << line.where << ": includes from an unknown folder: " << line.text;
        EXPECT_LE(to, from) << line.where << ": " << line.folder << " reaches up to "
                            << match[1].str() << ": " << line.text;
    }
    EXPECT_GT(includes, 0);
}

TEST(Layering, SdlAndTheSystemsCallsStayLow) {
    const std::regex sdl_include(R"(^\s*#\s*include\s*[<"]SDL)");
    const std::regex posix_include(R"(^\s*#\s*include\s*<(unistd|fcntl|dirent|sys/[a-z]+)\.h>)");
    for (const SourceLine& line : GameSourceLines()) {
        if (line.folder == "platform") continue;
        EXPECT_FALSE(std::regex_search(line.text, sdl_include)) << line.where << ": " << line.text;
        if (line.folder == "core") continue;
        EXPECT_FALSE(std::regex_search(line.text, posix_include))
            << line.where << ": " << line.text;
    }
}
