// From the command line to a running game: options, game folder, input script, seed.
#include "app/launch.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/frame_log.h"
#include "app/frame_loop.h"
#include "core/file_io.h"
#include "core/player_folder.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "tooling/battle_replay.h"
#include "tooling/check_data.h"
#include "tooling/command_line.h"
#include "tooling/headless_runner.h"
#include "tooling/input_script.h"
#include "tooling/pattern_sheet.h"
#include "tooling/test_reload.h"

namespace fs = std::filesystem;

static constexpr int kExitBadCommandLine = 2;

// Paths on the command line are the caller's, taken before we move into the game folder.
static void MakeAbsolute(std::string* path) {
    if (path->empty()) return;
    std::error_code ec;
    const fs::path absolute = fs::absolute(platform::FsPath(*path), ec);
    if (!ec) *path = platform::FsString(absolute);
}

static bool HoldsAGame(const std::string& folder) {
    std::error_code ec;
    return fs::is_regular_file(platform::FsPath(folder) / "data/load/jiki.txt", ec);
}

// The game folder: --game-dir, else the current folder when it holds a game, else the player's
// own folder, made from the default one: the installed one (played in ~/.local/share/telum), or
// in a build tree the checkout's game/ (played in the build's play/), so playing never writes
// where the game was installed or checked out.
static bool ChooseGameDir(const std::string& requested, std::string* dir, std::string* message) {
    if (!requested.empty()) {
        *dir = requested;
        return true;
    }
    if (HoldsAGame(".")) {
        *dir = ".";
        return true;
    }
    // a zip unpacked where the player may write plays in its own folder; one put somewhere
    // read-only (Program Files) is copied to the player's folder as an installed game is
    std::string source = GameFolderBesideProgram();
    if (!source.empty() && FolderWritable(source)) {
        *dir = source;
        return true;
    }
    if (source.empty()) source = InstalledGameFolder();
    std::string player;
    if (!source.empty()) {
        player = PlayerFolderPath();
        if (player.empty()) {
            *message =
                "no home folder to keep the game in (set HOME or XDG_DATA_HOME, or give "
                "--game-dir)";
            return false;
        }
    } else {
        source = TELUM_DEFAULT_GAME_DIR;
        player = TELUM_PLAYER_GAME_DIR;
        if (!HoldsAGame(source)) {
            *message = "no game folder: " + source +
                       "/data/load/jiki.txt is missing (build the game first, or give --game-dir)";
            return false;
        }
    }
    std::string error;
    if (!UpdatePlayerFolder(source, player, &error)) {
        if (!HoldsAGame(player)) {
            *message = "cannot make the game folder " + player + " from " + source + ": " + error;
            return false;
        }
        // the folder is playable as it stands
        std::fprintf(stderr, "telum: %s; playing %s as it is\n", error.c_str(), player.c_str());
    }
    *dir = player;
    return true;
}

static int BadCommandLine(const std::string& message) {
    std::fprintf(stderr, "telum: %s\n", message.c_str());
    std::fprintf(stderr, "try 'telum --help'\n");
    return kExitBadCommandLine;
}

int TelumMain(int argc, char** argv) {
    RunOptions options;
    std::string error;
    if (!ParseCommandLine(argc, argv, &options, &error)) return BadCommandLine(error);
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("telum %s\n", TELUM_VERSION);
        return 0;
    }

    MakeAbsolute(&options.input_script);
    MakeAbsolute(&options.record_script);
    MakeAbsolute(&options.dump_state);
    MakeAbsolute(&options.frame_log);
    MakeAbsolute(&options.sheet_path);
    for (auto& shot : options.screenshots) MakeAbsolute(&shot.second);
    for (auto& dump : options.dumps_at) MakeAbsolute(&dump.second);

    InputScript script;
    if (!options.input_script.empty()) {
        std::string text;
        if (!ReadNamedFile(options.input_script.c_str(), &text)) {
            return BadCommandLine("cannot read the input script " + options.input_script);
        }
        if (!ParseInputScript(text, &script, &error)) {
            return BadCommandLine("input script " + options.input_script + " " + error);
        }
    }

    std::string game_dir;
    if (!ChooseGameDir(options.game_dir, &game_dir, &error)) {
        std::fprintf(stderr, "telum: %s\n", error.c_str());
        return 1;
    }
    if (!EnterFolder(game_dir)) {
        return BadCommandLine("cannot enter the game folder " + game_dir);
    }

    if (options.check_data) {
        platform::Configure({.headless = true});
        return RunDataCheck();
    }
    if (!options.sheet_enemy.empty()) {
        return RunPatternSheet(options.sheet_enemy, options.sheet_path);
    }

    // --seed wins over the script's seed; a headless run without either is still repeatable
    unsigned int seed = 0;
    if (options.has_seed) {
        seed = options.seed;
    } else if (script.has_seed) {
        seed = script.seed;
    } else if (!options.headless) {
        seed =
            static_cast<unsigned int>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    SRand(static_cast<int>(seed));
    SetReplayedBattle(script.battle);

    platform::Configure({.headless = options.headless, .no_draw = options.no_draw});
    if (!StartRunner(options, options.input_script.empty() ? nullptr : &script, seed, &error)) {
        return BadCommandLine(error);
    }
    if (!options.frame_log.empty() && !OpenFrameLog(options.frame_log, &error)) {
        return BadCommandLine(error);
    }
    WatchForChanges(options.watch);
    return RunGame(options.title);
}
