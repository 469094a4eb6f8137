// End-to-end runs of the telum executable on small game folders through the headless runner.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/texts.h"
#include "integration/default_game.h"
#include "platform/platform.h"
#include "test_util.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A copy of a fixture game folder, since the game writes into it.
class GameFolder {
  public:
    // Each GameFolder gets its own temporary copy, so writes by one run never reach the fixture or
    // another test.
    explicit GameFolder(const char* fixture) {
        fs::copy(fs::path(TELUM_FIXTURES) / fixture, dir_.path(), fs::copy_options::recursive);
    }
    // Returns a string so that `game / "x"` can be placed straight into an argument list.
    std::string operator/(const std::string& relative) const { return dir_ / relative; }
    std::string path() const { return dir_.path().string(); }

    // Runs headless in this folder, without drawing; `extra` follows the common options.
    test::RunResult Run(std::vector<std::string> extra) const {
        // The final argument order is --game-dir, the folder, --headless, --no-draw, then the
        // caller's options.
        extra.insert(extra.begin(), "--no-draw");
        return RunWithPictures(extra);
    }
    // The same, drawing every picture (for screenshots).
    test::RunResult RunWithPictures(std::vector<std::string> extra) const {
        std::vector<std::string> args = {"--game-dir", path(), "--headless"};
        args.insert(args.end(), extra.begin(), extra.end());
        return test::RunTelum(args);
    }

    json Json(const std::string& relative) const {
        // json::parse throws on a missing or malformed dump, which fails the test.
        return json::parse(test::ReadFile(dir_ / relative));
    }

  private:
    test::TempDir dir_;
};

// The load log of a start in which every check passes, one ALL OK line per checked group.
const char kCleanLog[] =
    "Load error check\n\n"
    "JIKI ALL OK\nENEMY ALL OK\nSHOT ALL OK\nDISP ALL OK\nEFFECT ALL OK\nPLUS EFFECT ALL OK\n"
    "BGM ALL OK\n\nERROR_LIST MENU\n\nMENU ALL OK\n";

// The basic fixture has no system.ini, so the run must create one with the default values checked
// below.
TEST(HeadlessRun, CleanStartWritesTheLogTheSettingsAndTheDump) {
    GameFolder game("basic");
    const test::RunResult run = game.Run({"--frames", "120", "--dump-state", game / "out.json"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(test::ReadFile(game / "data/error.txt"), kCleanLog);
    EXPECT_EQ(test::ReadFile(game / "system.ini"),
              "window=1\nstock=2\nbomb=1\ndesign=0\nico=0\nbgm=80\nse=80\nposition=0\n"
              "shot=8\nbomber=3\nauto=4\nburst=1\npause=9\n");

    const json dump = game.Json("out.json");
    EXPECT_EQ(dump["frame"], 120);
    EXPECT_EQ(dump["scene"], 0);
    EXPECT_EQ(dump["quit"], 0);
    EXPECT_EQ(dump["frame_budget"], 16);
    EXPECT_EQ(dump["loaded"]["fighters"], 1);
    EXPECT_EQ(dump["loaded"]["designs"], 1);
    EXPECT_EQ(dump["loaded"]["enemies"], 0);
    EXPECT_EQ(dump["settings"]["active"]["bgm"], 80);
    EXPECT_EQ(dump["settings"]["edit"]["pause"], 9);
    // One entry per key, matching the 13 lines of the system.ini checked above.
    EXPECT_EQ(dump["settings"]["file"].size(), 13u);
    EXPECT_EQ(dump["buttons"]["shot"], 0);
}

TEST(HeadlessRun, AStartRemovesWhatKilledWritesLeftAndNothingElse) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    // Each leftover ends in ".tmp-" plus exactly six letters or digits and lies in a folder the
    // game writes. The start must delete all of them.
    const std::vector<std::string> leftovers = {".telum.tmp-a1B2c3",
                                                "system.ini.tmp-Ab3dE9",
                                                "data/error.txt.tmp-zzzzzz",
                                                "data/load/jiki.txt.tmp-QWERTY",
                                                "data/jiki/mine.txt.tmp-000000",
                                                "data/enemy/corvid/score.txt.tmp-abcdef"};
    const std::vector<std::string> kept = {
        "notes.tmp-abcde",                   // five, not six
        "keep.tmp-abcdef.txt",               // not at the end
        "odd.tmp-abc_ef",                    // not a letter or digit
        "data/shot/picture.png.tmp-abcdef",  // a folder the game does not write
    };
    // Holds data/jiki/mine.txt.tmp-000000, which the default content may not provide a folder for.
    std::filesystem::create_directories(game.path() / "data/jiki");
    for (const auto& name : leftovers) test::WriteFile(game / name, "half");
    for (const auto& name : kept) test::WriteFile(game / name, "mine");
    std::filesystem::create_directories(game.path() / "folder.tmp-abcdef");
    // A relative link to notes.tmp-abcde. Together with the folder above, it checks that only
    // regular files are removed, even when their names match.
    std::filesystem::create_symlink("notes.tmp-abcde", game.path() / "link.tmp-abcdef");
    const test::RunResult run =
        test::RunTelum({"--game-dir", game.path().string(), "--headless", "--frames", "1"});
    ASSERT_EQ(run.status, 0) << run.output;
    for (const auto& name : leftovers) EXPECT_FALSE(test::FileExists(game / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(test::ReadFile(game / name), "mine") << name;
    EXPECT_TRUE(std::filesystem::is_directory(game.path() / "folder.tmp-abcdef"));
    EXPECT_TRUE(std::filesystem::is_symlink(game.path() / "link.tmp-abcdef"));
}

// The default content as a content maker on Windows would ship it: folders and names in other
// letter cases, '\' paths, a picture named in Japanese stored under its UTF-8 name (what unzip
// makes) and one under its raw Shift-JIS bytes (older tools), CRLF line ends and a byte-order
// mark. It loads with a clean log and plays.
TEST(HeadlessRun, AFolderMadeOnWindowsLoadsCleanAndPlays) {
    namespace fs = std::filesystem;
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    const fs::path root = game.path();
    // Searching again from past the inserted text keeps a replacement that contains `from` from
    // being found again. Example: in "a\nb", "\n" is found at 1 and the text becomes "a\r\nb". The
    // search resumes at 1 + 2 = 3, finds nothing and ends.
    auto replace = [](std::string* text, const std::string& from, const std::string& to) {
        for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at)) {
            text->replace(at, from.size(), to);
            at += to.size();
        }
    };
    // On a case-sensitive file system data/jiki no longer exists, so the lists' lower-case paths
    // resolve only if the loader ignores case.
    fs::rename(root / "data/jiki", root / "data/Jiki");
    fs::rename(root / "data/Jiki/aegis.txt", root / "data/Jiki/Aegis.TXT");
    const std::string jiki_sjis = "\x8E\xA9\x8B\x40";  // 自機
    const std::string jiki_utf8 = "\xE8\x87\xAA\xE6\xA9\x9F";
    const std::string kitai_sjis = "\x8B\x40\x91\xCC";  // 機体
    // The aegis picture is stored under one byte form of its name while Aegis.TXT refers to it by
    // the other. The vesper picture is stored and referred to in the same bytes, but vesper.txt
    // spells the folders and the extension in other cases.
    fs::rename(root / "data/Jiki/img/aegis_body.png",
               root / ("data/Jiki/img/" + jiki_utf8 + ".png"));
    fs::rename(root / "data/Jiki/img/vesper_body.png",
               root / ("data/Jiki/img/" + kitai_sjis + ".png"));

    std::string list = test::ReadFile(root / "data/load/jiki.txt");
    // The list's entries become upper-case, backslash-separated paths.
    replace(&list, "load=data/jiki/", "load=DATA\\JIKI\\");
    replace(&list, "\n", "\r\n");
    // Only the two load lists and Aegis.TXT get CRLF. vesper.txt and enemy.txt keep LF, so both
    // line ends are read in one run.
    test::WriteFile(root / "data/load/jiki.txt", "\xEF\xBB\xBF" + list);
    std::string aegis = test::ReadFile(root / "data/Jiki/Aegis.TXT");
    replace(&aegis, "image=data/jiki/img/aegis_body.png",
            "image=data\\jiki\\img\\" + jiki_sjis + ".png");
    replace(&aegis, "\n", "\r\n");
    test::WriteFile(root / "data/Jiki/Aegis.TXT", aegis);
    std::string vesper = test::ReadFile(root / "data/Jiki/vesper.txt");
    replace(&vesper, "image=data/jiki/img/vesper_body.png",
            "image=Data\\Jiki\\Img\\" + kitai_sjis + ".PNG");
    test::WriteFile(root / "data/Jiki/vesper.txt", vesper);
    std::string enemies = test::ReadFile(root / "data/load/enemy.txt");
    replace(&enemies, "load=data/enemy/", "load=Data\\Enemy\\");
    test::WriteFile(root / "data/load/enemy.txt", enemies);
    test::WriteFile(root / "check.ini", "jiki=0\nenemy=0\nbgm=0\n");

    const test::RunResult run =
        test::RunTelum({"--game-dir", root.string(), "--headless", "--frames", "300",
                        "--dump-state", (root / "dump.json").string()});
    ASSERT_EQ(run.status, 0) << run.output;
    // The clean log proves that every renamed or re-spelt path resolved.
    EXPECT_EQ(test::ReadFile(root / "data/error.txt"), kCleanLog);
    EXPECT_EQ(run.output.find("cannot load"), std::string::npos) << run.output;
    const json dump = json::parse(test::ReadFile(root / "dump.json"));
    EXPECT_EQ(dump["scene"], 4) << "in the test battle";
    // The counts of the default content, so every fighter and enemy file loaded.
    EXPECT_EQ(dump["loaded"]["fighters"], 4);
    EXPECT_EQ(dump["loaded"]["enemies"], 7);
}

// Files named on the command line are the player's exact names, never resolved like a data
// file's path (which would find out.json for OUT.json).
TEST(HeadlessRun, ADumpGoesToTheExactNameGiven) {
    GameFolder game("basic");
    test::WriteFile(game / "out.json", "mine");
    // On a case-sensitive file system OUT.json is a new file, and out.json must keep "mine".
    const test::RunResult run = game.Run({"--frames", "2", "--dump-state", game / "OUT.json"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(test::ReadFile(game / "out.json"), "mine");
    EXPECT_EQ(game.Json("OUT.json")["frame"], 2);
}

// Each case removes one file from a fresh copy of basic. A missing load list for fighters, designs
// or the menu ends the start with status 1, and the log stops at its FILE NAME line. A missing
// bgm.txt takes the place of BGM ALL OK, and a missing fighter file is logged with backslashes
// ahead of JIKI ALL OK; both starts go on with status 0.
TEST(HeadlessRun, MissingFilesAreLoggedInPlaceOrEndTheStart) {
    struct Case {
        const char* remove;
        int expected_status;
        const char* expected_log;
    };
    // a start that cannot go on says so on the terminal too: what is missing, where the game
    // looked and where its log is
    const Case cases[] = {
        {"data/load/jiki.txt", 1, "Load error check\n\nFILE NAME -> data/load/jiki.txt\n"},
        {"data/load/design.txt", 1,
         "Load error check\n\nJIKI ALL OK\nENEMY ALL OK\nSHOT ALL OK\nDISP ALL OK\n"
         "EFFECT ALL OK\nPLUS EFFECT ALL OK\nBGM ALL OK\n\nERROR_LIST MENU\n\n"
         "FILE NAME -> data/load/design.txt\n"},
        {"data/load/sample.ini", 1,
         "Load error check\n\nJIKI ALL OK\nENEMY ALL OK\nSHOT ALL OK\nDISP ALL OK\n"
         "EFFECT ALL OK\nPLUS EFFECT ALL OK\nBGM ALL OK\n\nERROR_LIST MENU\n\nMENU ALL OK\n"
         "FILE NAME -> data/load/sample.ini\n"},
        {"data/load/bgm.txt", 0,
         "Load error check\n\nJIKI ALL OK\nENEMY ALL OK\nSHOT ALL OK\nDISP ALL OK\n"
         "EFFECT ALL OK\nPLUS EFFECT ALL OK\nFILE NAME -> data/load/bgm.txt\n\n"
         "ERROR_LIST MENU\n\nMENU ALL OK\n"},
        {"data/jiki/alpha.txt", 0,
         "Load error check\n\nFILE NAME -> data\\jiki\\alpha.txt\nJIKI ALL OK\nENEMY ALL OK\n"
         "SHOT ALL OK\nDISP ALL OK\nEFFECT ALL OK\nPLUS EFFECT ALL OK\nBGM ALL OK\n\n"
         "ERROR_LIST MENU\n\nMENU ALL OK\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remove);
        GameFolder game("basic");
        fs::remove(game / c.remove);
        const test::RunResult run = game.Run({"--frames", "3", "--dump-state", game / "s.json"});
        EXPECT_EQ(run.status, c.expected_status) << run.output;
        EXPECT_EQ(test::ReadFile(game / "data/error.txt"), c.expected_log);
        // The messages name the folder in canonical form, so a temporary path that runs through
        // symlinks must be resolved before comparing.
        const std::string folder = fs::canonical(game.path()).string();
        const bool says_why = run.output.find("telum: cannot start: " + std::string(c.remove) +
                                              " is missing from the game folder " + folder +
                                              "\n") != std::string::npos &&
                              run.output.find("telum: the load log is " + folder +
                                              "/data/error.txt\n") != std::string::npos;
        // Both terminal messages appear exactly when the start fails, and never on a status-0
        // start.
        EXPECT_EQ(says_why, c.expected_status == 1) << run.output;
    }
}

// Without a data folder error.txt cannot be written, yet system.ini in the folder root still is,
// and the failure is reported on the terminal.
TEST(HeadlessRun, AFolderWithoutDataStillEndsWithStatusOne) {
    test::TempDir empty;
    const test::RunResult run = test::RunTelum(
        {"--game-dir", empty.path().string(), "--headless", "--no-draw", "--frames", "2"});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_FALSE(test::FileExists(empty / "data/error.txt"));
    EXPECT_TRUE(test::FileExists(empty / "system.ini"));
    const std::string folder = fs::canonical(empty.path()).string();
    EXPECT_NE(run.output.find("telum: cannot start: data/load/jiki.txt is missing from the game "
                              "folder " +
                              folder + "\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(
        run.output.find("telum: no load log could be written (" + folder + "/data/error.txt)\n"),
        std::string::npos)
        << run.output;
}

// Script lines are "pass action key". LSHIFT drives shot and X drives bomber; a press lasts one
// pass.
TEST(HeadlessRun, ScriptedKeysDriveTheButtonCounters) {
    GameFolder game("basic");
    test::WriteFile(game / "in.txt", "0 down LSHIFT\n10 up LSHIFT\n12 press X\n");
    const test::RunResult run =
        game.Run({"--frames", "20", "--input", game / "in.txt", "--dump-at", "4:" + game / "a.json",
                  "--dump-at", "10:" + game / "b.json", "--dump-at", "12:" + game / "c.json",
                  "--dump-at", "13:" + game / "d.json"});
    // A dump at pass 4 is taken after that pass, so frame is 5. LSHIFT is released at 10, so shot
    // reads 0 there. The press of X shows as 1 at pass 12 and is gone at 13.
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(game.Json("a.json")["buttons"]["shot"], 5);  // held in passes 0..4
    EXPECT_EQ(game.Json("a.json")["frame"], 5);
    EXPECT_EQ(game.Json("b.json")["buttons"]["shot"], 0);
    EXPECT_EQ(game.Json("c.json")["buttons"]["bomber"], 1);
    EXPECT_EQ(game.Json("d.json")["buttons"]["bomber"], 0);
}

TEST(HeadlessRun, ScriptedJoypadUsesTheAssignedButtons) {
    GameFolder game("basic");
    // position=1 and shot=2 assign the pad buttons this test relies on.
    test::WriteFile(game / "system.ini",
                    "window=1\nstock=2\nbomb=1\ndesign=0\nico=0\nbgm=80\nse=80\nposition=1\n"
                    "shot=2\nbomber=3\nauto=4\nburst=1\npause=9\n");
    // Both buttons are held from pass 0, but the pad connects only at pass 3.
    test::WriteFile(game / "in.txt", "0 down PAD2\n0 down PADUP\n3 pad connect\n");
    const test::RunResult run =
        game.Run({"--frames", "6", "--input", game / "in.txt", "--dump-state", game / "s.json"});
    ASSERT_EQ(run.status, 0) << run.output;
    const json dump = game.Json("s.json");
    EXPECT_EQ(dump["buttons"]["shot"], 3);  // only once the pad is connected, passes 3..5
    EXPECT_EQ(dump["buttons"]["up"], 3);
    EXPECT_EQ(dump["settings"]["active"]["position"], 1);
}

// The average is reported from pass 59, the 60th pass. Then 58 passes measured 16 ms and two
// measured 0, so (58 × 16) / 60 = 15.47, kept as 15. By pass 119 the passes it covers all measured
// 16, so the two zeros no longer count.
TEST(HeadlessRun, FrameRateAverageExistsFromTheSixtiethFrame) {
    GameFolder game("basic");
    const test::RunResult run =
        game.Run({"--frames", "121", "--dump-at", "58:" + game / "a.json", "--dump-at",
                  "59:" + game / "b.json", "--dump-at", "119:" + game / "c.json"});
    ASSERT_EQ(run.status, 0) << run.output;
    // the virtual clock advances 16 ms per paced pass; the first two passes measure 0
    EXPECT_EQ(game.Json("a.json")["frame_time_average"], 0);
    EXPECT_EQ(game.Json("b.json")["frame_time_average"], 15);
    EXPECT_EQ(game.Json("c.json")["frame_time_average"], 16);
}

// Status 2 marks an input or command-line error, distinct from a failed start (status 1).
TEST(HeadlessRun, BadScriptOrCommandLineIsStatusTwoWithAMessage) {
    GameFolder game("basic");
    test::WriteFile(game / "in.txt", "0 down LSHIFT\n7 down NOPE\n");
    test::RunResult run = game.Run({"--input", game / "in.txt"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("NOPE"), std::string::npos) << run.output;
    EXPECT_FALSE(test::FileExists(game / "data/error.txt")) << "nothing starts on a bad script";

    // A non-numeric count and an unreadable input file are rejected the same way.
    run = game.Run({"--frames", "many"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--frames"), std::string::npos);
    run = game.Run({"--input", game / "missing.txt"});
    EXPECT_EQ(run.status, 2);
}

TEST(HeadlessRun, RecordingReplaysTheSameRun) {
    GameFolder game("basic");
    // The seed line is echoed into the recording, so the replay starts from the same random state.
    test::WriteFile(
        game / "in.txt",
        "seed 5\n2 down LEFT\n4 press RIGHT\n6 pad connect\n7 down PADDOWN\n9 up LEFT\n");
    test::RunResult run = game.Run({"--frames", "12", "--input", game / "in.txt", "--record",
                                    game / "rec.txt", "--dump-state", game / "first.json"});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string recording = test::ReadFile(game / "rec.txt");
    EXPECT_NE(recording.find("seed 5\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("7 down PADDOWN\n"), std::string::npos) << recording;

    run = game.Run(
        {"--frames", "12", "--input", game / "rec.txt", "--dump-state", game / "second.json"});
    ASSERT_EQ(run.status, 0) << run.output;
    // The whole dumps must match, not only the button counters.
    EXPECT_EQ(game.Json("first.json"), game.Json("second.json"));
    EXPECT_EQ(game.Json("second.json")["buttons"]["down"], 5);  // held in passes 7..11
}

// Pixels brighter than mid-grey inside [x1, x2) x [y1, y2) of a PNG; -1 when it cannot be read.
int BrightPixels(const std::string& png, int x1, int y1, int x2, int y2) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) return -1;
    // RGBA32 fixes the byte order in memory as R, G, B, A, so the offsets below hold on any
    // endianness.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (image == nullptr) return -1;
    int bright = 0;
    // Bounds are clipped to the image, so a region past its edge counts only the pixels that
    // exist.
    for (int y = y1; y < y2 && y < image->h; y++) {
        // Rows are stepped by pitch, because a row can be wider than w × 4 bytes.
        const Uint8* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        for (int x = x1; x < x2 && x < image->w; x++) {
            // A pixel counts only when all three colour channels are above 128, whatever its
            // alpha.
            if (row[x * 4] > 128 && row[x * 4 + 1] > 128 && row[x * 4 + 2] > 128) bright++;
        }
    }
    SDL_FreeSurface(image);
    return bright;
}

TEST(HeadlessRun, ScreenshotsShowLoadingTextThenTheFrameRateFromTheSixtiethFrame) {
    GameFolder game("basic");
    // "loading:" captures the loading screen, and a number captures that pass.
    const test::RunResult run = game.RunWithPictures(
        {"--frames", "61", "--screenshot", "loading:" + game / "loading.png", "--screenshot",
         "58:" + game / "p58.png", "--screenshot", "59:" + game / "p59.png"});
    ASSERT_EQ(run.status, 0) << run.output;
    // "Now Loading..." at (500, 440), nothing anywhere else
    EXPECT_GT(BrightPixels(game / "loading.png", 500, 440, 640, 460), 40);
    EXPECT_EQ(BrightPixels(game / "loading.png", 0, 0, 640, 440), 0);
    // the loading text is cleared; the frame-rate figures appear in pass 59, the 60th frame
    EXPECT_EQ(BrightPixels(game / "p58.png", 0, 0, 640, 480), 0);
    // At a 15 ms average, 1000 / 15 gives the 66.7 shown.
    EXPECT_GT(BrightPixels(game / "p59.png", 0, 0, 80, 16), 20);   // "66.7FPS"
    EXPECT_GT(BrightPixels(game / "p59.png", 0, 20, 80, 36), 10);  // "15ms"
    // Nothing below the two figures, so only they are drawn.
    EXPECT_EQ(BrightPixels(game / "p59.png", 0, 40, 640, 480), 0);
}

TEST(HeadlessRun, ZeroFramesEndsAtOnce) {
    GameFolder game("basic");
    // With zero passes the dump is still written, reporting frame 0.
    const test::RunResult run = game.Run({"--frames", "0", "--dump-state", game / "s.json"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(game.Json("s.json")["frame"], 0);
}

}  // namespace

namespace {

TEST(HeadlessRun, FrameLogHasOneLineOfFiveCountsPerPass) {
    GameFolder game("basic");
    const test::RunResult run =
        game.RunWithPictures({"--frames", "90", "--frame-log", game / "frames.txt"});
    ASSERT_EQ(run.status, 0) << run.output;
    std::istringstream lines(test::ReadFile(game / "frames.txt"));
    std::string line;
    long long expected_pass = 0;
    long long drawn = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        long long pass = -1;
        long long update_us = -1;
        long long draw_us = -1;
        long long present_us = -1;
        long long wait_us = -1;
        std::string rest;
        // ASSERT stops at the first malformed line rather than reporting every later one.
        ASSERT_TRUE(fields >> pass >> update_us >> draw_us >> present_us >> wait_us) << line;
        EXPECT_FALSE(fields >> rest) << "five counts only: " << line;
        // Pass numbers start at 0 and rise by one, with no gaps or repeats.
        EXPECT_EQ(pass, expected_pass++);
        for (long long us : {update_us, draw_us, present_us, wait_us}) EXPECT_GE(us, 0) << line;
        drawn += draw_us;
    }
    EXPECT_EQ(expected_pass, 90) << "one line per pass";
    EXPECT_GT(drawn, 0) << "the drawing is timed";

    const test::RunResult bad =
        game.Run({"--frames", "1", "--frame-log", game / "no/such/folder/frames.txt"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("frame log"), std::string::npos) << bad.output;
}

}  // namespace

namespace {

// The window's caption carries the version; --version must name the same one.
TEST(HeadlessRun, VersionIsTheCaptionsVersion) {
    const test::RunResult run = test::RunTelum({"--version"});
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.output.rfind("telum ", 0), 0u) << run.output;
    ASSERT_EQ(run.output.back(), '\n');
    // Strips the six-character prefix and the final newline. For "telum 1.2\n" (10 characters),
    // substr(6, 3) gives "1.2".
    const std::string version = run.output.substr(6, run.output.size() - 7);
    ConvertBuiltinTexts();
    // The built-in texts are converted before use, and the caption is held in Shift-JIS, so it is
    // turned into UTF-8 before comparing.
    const std::string caption = platform::SjisToUtf8(BuiltinText(kTextCaption));
    const std::string ending = " ver." + version;
    // Guards the substr below, which would throw if the caption were shorter than the ending.
    ASSERT_GE(caption.size(), ending.size());
    EXPECT_EQ(caption.substr(caption.size() - ending.size()), ending) << caption;
}

}  // namespace

namespace {

// A live start on a machine without a sound device says so in one line, without the audio
// libraries' own page of errors.
TEST(LiveRun, NoSoundDeviceIsOneQuietLine) {
    GameFolder game("basic");
    // A live start (no --headless) with the dummy video driver and ALSA aimed at a device that is
    // absent.
    const test::RunResult run =
        test::RunTelum({"--game-dir", game.path(), "--frames", "2"},
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=alsa", "AUDIODEV=hw:99,0"});
    // A missing sound device does not fail the start.
    EXPECT_EQ(run.status, 0) << run.output;
    std::istringstream lines(run.output);
    std::string line;
    int silent_lines = 0;
    while (std::getline(lines, line)) {
        // No line from the audio library may reach the output, and exactly one line reports the
        // silent run.
        EXPECT_NE(line.rfind("ALSA lib", 0), 0u) << line;
        if (line.find("running silent") != std::string::npos) silent_lines++;
    }
    EXPECT_EQ(silent_lines, 1) << run.output;
}

}  // namespace
