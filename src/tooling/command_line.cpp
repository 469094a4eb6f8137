// Parsing of telum's command line.
#include "tooling/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

// Every option this text lists has a branch of its own in ParseCommandLine, and -h is also
// accepted there as a short form of --help.
std::string UsageText() {
    return "usage: telum [--game-dir DIR] [--title] [--watch] [--headless [--no-draw]]\n"
           "             [--frames N] [--seed N] [--input FILE] [--record FILE]\n"
           "             [--screenshot N:FILE]... [--dump-state FILE] [--dump-at N:FILE]...\n"
           "             [--frame-log FILE] [--help] [--version]\n"
           "       telum --check-data [--game-dir DIR]\n"
           "       telum --pattern-sheet ENEMY OUT.png [--game-dir DIR]\n"
           "\n"
           "  --game-dir DIR        the game folder (default: the current folder when it holds\n"
           "                        data/load/jiki.txt, else the player's own folder,\n"
           "                        ~/.local/share/telum, made from the installed one)\n"
           "  --title               open the title even when check.ini remembers a test battle\n"
           "                        (check.ini stays; holding Esc while the game loads does\n"
           "                        the same)\n"
           "  --watch               the test battle reloads by itself when a data file it was\n"
           "                        loaded from is saved (as F5 does)\n"
           "  --headless            no window, silent, virtual clock\n"
           "  --no-draw             with --headless: run every draw routine but put nothing on\n"
           "                        the picture (faster; no --screenshot)\n"
           "  --frames N            end after N passes of the main loop\n"
           "  --seed N              seed of the random numbers\n"
           "  --input FILE          play an input script\n"
           "  --record FILE         write this run's input as an input script\n"
           "  --screenshot N:FILE   save the picture presented by pass N as PNG\n"
           "                        (N = loading: the picture shown while the data loads)\n"
           "  --dump-state FILE     write the state dump when the program ends\n"
           "  --dump-at N:FILE      write the state dump after pass N\n"
           "  --frame-log FILE      write one line per pass: pass update_us draw_us present_us\n"
           "                        wait_us (microseconds of the real clock)\n"
           "  --check-data          load the game folder's content and list, per file and line,\n"
           "                        what the game would take silently; exit 1 when anything\n"
           "                        was found\n"
           "  --pattern-sheet ENEMY OUT.png\n"
           "                        draw a contact sheet of an enemy's patterns (ENEMY: its place\n"
           "                        in the enemy list, 0 first, or its name), without a window\n"
           "  --help                show this text\n"
           "  --version             show the version\n";
}

// Reads a non-negative decimal count no greater than max into out, leaving out untouched on
// failure. A leading sign is turned away before strtoll, which would otherwise accept "-0" or
// "+5".
static bool ParseCount(const std::string& text, long long max, long long* out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    // strtoll sets errno only on failure, so it is cleared first; a value left over from an
    // earlier call would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // end must reach the terminator, so "12x" fails. A number too large for long long sets ERANGE
    // and fails, and so does any value above max, e.g. 4294967296 for --seed.
    if (errno != 0 || *end != '\0' || value < 0 || value > max) return false;
    *out = value;
    return true;
}

// "N:FILE" with N a pass number.
static bool ParsePassAndPath(const std::string& text, std::pair<long long, std::string>* out) {
    // The first colon splits the pass from the file, so the file may hold colons of its own:
    // "7:a:b.png" gives pass 7 and file a:b.png. A colon as the last character leaves no file and
    // fails, as does a missing colon.
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 >= text.size()) return false;
    long long pass;
    // "loading" names the picture shown while the data loads, before pass 0
    if (text.substr(0, colon) == "loading") {
        pass = kLoadingPass;
    } else if (!ParseCount(text.substr(0, colon), 1LL << 40, &pass)) {
        return false;
    }
    *out = {pass, text.substr(colon + 1)};
    return true;
}

// Starts from default RunOptions and walks argv once, returning false at the first bad argument
// with error set; options may then be partly filled. A value is given either as --opt=VALUE or as
// the next argument. The checks after the loop concern pairs of options, so the order they appear
// in does not matter.
bool ParseCommandLine(int argc, char** argv, RunOptions* options, std::string* error) {
    *options = RunOptions{};
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        std::string value;
        bool has_inline_value = false;
        // Only arguments starting with -- are split, at their first '=', so "--input=a=b" takes
        // the file "a=b", and -h never carries a value.
        if (arg.rfind("--", 0) == 0) {
            const size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                has_inline_value = true;
            }
        }
        // Without an inline value the next argv entry is consumed and i advances past it, so
        // "--input --frames" takes "--frames" as the script's name.
        auto take_value = [&](std::string* out) {
            if (has_inline_value) {
                *out = value;
                return true;
            }
            if (i + 1 >= argc) {
                *error = "option " + arg + " needs a value";
                return false;
            }
            *out = argv[++i];
            return true;
        };
        // Flags reject the --flag=VALUE form; "--headless=1" is an error, not true.
        auto no_value = [&]() {
            if (has_inline_value) {
                *error = "option " + arg + " takes no value";
                return false;
            }
            return true;
        };

        if (arg == "--headless") {
            if (!no_value()) return false;
            options->headless = true;
        } else if (arg == "--no-draw") {
            if (!no_value()) return false;
            options->no_draw = true;
        } else if (arg == "--help" || arg == "-h") {
            if (!no_value()) return false;
            options->help = true;
        } else if (arg == "--check-data") {
            if (!no_value()) return false;
            options->check_data = true;
        } else if (arg == "--pattern-sheet") {
            // The sheet needs two values, which one '=' cannot give, so the inline form is refused
            // outright.
            if (has_inline_value) {
                *error = "option --pattern-sheet takes ENEMY OUT.png";
                return false;
            }
            // Any message take_value set is replaced by one naming both values. When only ENEMY
            // follows, sheet_enemy has already been stored before false is returned.
            if (!take_value(&options->sheet_enemy) || !take_value(&options->sheet_path)) {
                *error = "option --pattern-sheet needs ENEMY OUT.png";
                return false;
            }
        } else if (arg == "--watch") {
            if (!no_value()) return false;
            options->watch = true;
        } else if (arg == "--title") {
            if (!no_value()) return false;
            options->title = true;
        } else if (arg == "--version") {
            if (!no_value()) return false;
            options->version = true;
        } else if (arg == "--game-dir") {
            if (!take_value(&options->game_dir)) return false;
            // "--game-dir=" passes take_value with an empty inline value; it is caught here.
            if (options->game_dir.empty()) {
                *error = "--game-dir needs a folder";
                return false;
            }
        } else if (arg == "--frames") {
            std::string text;
            if (!take_value(&text)) return false;
            if (!ParseCount(text, 1LL << 40, &options->frames)) {
                *error = "--frames needs a number of passes, not '" + text + "'";
                return false;
            }
        } else if (arg == "--seed") {
            std::string text;
            long long seed;
            if (!take_value(&text)) return false;
            // The bound is the range the message states, so the cast to unsigned int below keeps
            // the value as given.
            if (!ParseCount(text, 0xFFFFFFFFLL, &seed)) {
                *error = "--seed needs a number from 0 to 4294967295, not '" + text + "'";
                return false;
            }
            options->has_seed = true;
            options->seed = static_cast<unsigned int>(seed);
        } else if (arg == "--input") {
            // These paths are taken as they stand; a later option of the same name replaces the
            // earlier one.
            if (!take_value(&options->input_script)) return false;
        } else if (arg == "--record") {
            if (!take_value(&options->record_script)) return false;
        } else if (arg == "--frame-log") {
            if (!take_value(&options->frame_log)) return false;
        } else if (arg == "--dump-state") {
            if (!take_value(&options->dump_state)) return false;
        } else if (arg == "--screenshot" || arg == "--dump-at") {
            std::string text;
            std::pair<long long, std::string> entry;
            if (!take_value(&text)) return false;
            if (!ParsePassAndPath(text, &entry)) {
                *error = arg + " needs PASS:FILE, not '" + text + "'";
                return false;
            }
            (arg == "--screenshot" ? options->screenshots : options->dumps_at).push_back(entry);
        } else {
            *error = "unknown option '" + std::string(argv[i]) + "'";
            return false;
        }
    }
    // --no-draw only changes how the headless run draws, so on its own it is refused.
    if (options->no_draw && !options->headless) {
        *error = "--no-draw needs --headless";
        return false;
    }
    // --no-draw puts nothing on the picture, so a screenshot would have nothing to save.
    if (options->no_draw && !options->screenshots.empty()) {
        *error = "--no-draw draws no pictures for --screenshot";
        return false;
    }
    return true;
}
