// Watching a ranked row's replay from the score viewer: it plays its battle to the same score
// whatever the player presses but Pause, Pause offers leaving, the player's game comes back as it
// was, a replay that no longer matches the game stops with the message, and a shared recording
// made by --record plays the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "integration/default_game.h"
#include "test_util.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// The title, the score viewer, the last boss's ranking (its one kept row is the 9th, chosen as
// the ranking opens); Shot at pass 170 starts its replay, whose battle runs from pass 171.
const char kToTheReplay[] =
    "seed 1\n5 press LSHIFT\n40 press DOWN\n60 press LSHIFT\n110 press DOWN\n130 press LSHIFT\n"
    "170 press LSHIFT\n";
constexpr int kReplayStart = 171;
constexpr int kRankedRow = 8;

struct Ranked {
    test::TempDir game;
    std::string score;  // the ranked battle's
    fs::path row_replay;
};

// A default game where the last boss's ranking holds a score with its replay.
void PlayRankedBattle(Ranked* ranked) {
    test::CopyDefaultGame(ranked->game.path());
    const fs::path script = fs::path(TELUM_SOURCE_DIR) / "tests" / "replays" / "heron.txt";
    const fs::path dump = ranked->game / "ranked.json";
    const test::RunResult run = test::RunTelum(
        {"--game-dir", ranked->game.path().string(), "--headless", "--no-draw", "--input",
         script.string(), "--frames", std::to_string(test::LastPass(test::ReadFile(script)) + 1),
         "--dump-state", dump.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    ranked->score = json::parse(test::ReadFile(dump))["battle"]["score"];
    ranked->row_replay =
        ranked->game.path() / "data" / "enemy" / "heron" / "score-replays" / "9th.txt";
    ASSERT_TRUE(fs::exists(ranked->row_replay));
}

// Runs `script` for `passes`, with a dump after each pass of `dump_passes`; the dumps by pass.
std::vector<json> Watch(const Ranked& ranked, const std::string& script, int passes,
                        const std::vector<int>& dump_passes) {
    test::WriteFile(ranked.game / "watch.txt", script);
    std::vector<std::string> args = {
        "--game-dir", ranked.game.path().string(), "--headless", "--no-draw",
        "--input",    ranked.game / "watch.txt",   "--frames",   std::to_string(passes)};
    for (int pass : dump_passes) {
        args.push_back("--dump-at");
        args.push_back(std::to_string(pass) + ":" +
                       ranked.game / ("at" + std::to_string(pass) + ".json"));
    }
    const test::RunResult run = test::RunTelum(args);
    EXPECT_EQ(run.status, 0) << run.output;
    std::vector<json> dumps;
    for (int pass : dump_passes) {
        dumps.push_back(
            json::parse(test::ReadFile(ranked.game / ("at" + std::to_string(pass) + ".json"))));
    }
    return dumps;
}

// The row's replay as the game kept it, and the same battle recorded by --record from a
// playback of it (what players share): both play to the ranked score in the battle screen, in the
// player's own screen design, whatever the player presses but Pause, and the viewer comes back
// on that row with the player's own settings.
TEST(ReplayWatch, ARankedRowPlaysItsBattleToTheSameScore) {
    Ranked ranked;
    PlayRankedBattle(&ranked);
    if (HasFatalFailure()) return;
    const fs::path shared = ranked.game / "shared.txt";
    const test::RunResult recorded = test::RunTelum(
        {"--game-dir", ranked.game.path().string(), "--headless", "--no-draw", "--input",
         ranked.row_replay.string(), "--frames", "1100", "--record", shared.string()});
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    const std::string kept = test::ReadFile(ranked.row_replay);

    // the player plays with five lives and the English design; the replay's battle had the
    // default two lives and design 0, whose look changes nothing of the battle
    std::string ini = test::ReadFile(ranked.game / "system.ini");
    ini.replace(ini.find("stock=2"), 7, "stock=5");
    ini.replace(ini.find("design=0"), 8, "design=2");
    test::WriteFile(ranked.game / "system.ini", ini);

    const std::pair<const char*, std::string> files[] = {{"kept", kept},
                                                         {"recorded", test::ReadFile(shared)}};
    for (const auto& [name, replay] : files) {
        SCOPED_TRACE(name);
        test::WriteFile(ranked.row_replay, replay);
        const std::string data_before = test::ReadFile(ranked.game / "data/enemy/heron/score.txt");
        const std::string last_before = test::ReadFile(ranked.game / "replays/last.txt");
        // the player's Shot, Bomber, Auto, Burst and arrows do nothing to it
        const std::string script = std::string(kToTheReplay) +
                                   "300 down X\n310 up X\n400 down LSHIFT\n500 press C\n"
                                   "520 press Z\n530 down LEFT\n600 up LSHIFT\n610 up LEFT\n";
        const std::vector<json> dumps =
            Watch(ranked, script, kReplayStart + 1301,
                  {kReplayStart + 200, kReplayStart + 1030, kReplayStart + 1300});
        const json& during = dumps[0];
        EXPECT_EQ(during["scene"], 1);
        EXPECT_EQ(during["watch"]["state"], "playing");
        EXPECT_EQ(during["watch"]["passes"], 201);
        EXPECT_EQ(during["battle"]["enemy"], 6);
        EXPECT_EQ(during["settings"]["active"]["stock"], 2);
        EXPECT_EQ(during["settings"]["current_design"], 2);
        EXPECT_EQ(dumps[1]["battle"]["score"], ranked.score);
        // the defeat is shown a little, then the viewer is back on the row
        const json& after = dumps[2];
        EXPECT_EQ(after["scene"], 2);
        EXPECT_EQ(after["watch"]["state"], "off");
        EXPECT_EQ(after["score_viewer"]["cursor"], 6);
        EXPECT_EQ(after["score_viewer"]["showing"], 1);
        EXPECT_EQ(after["score_viewer"]["row"], kRankedRow);
        EXPECT_EQ(after["settings"]["active"]["stock"], 5);
        EXPECT_EQ(after["battle"]["enemy"], 0);
        // watching enters nothing in the ranking and is not kept as the last battle
        EXPECT_EQ(test::ReadFile(ranked.game / "data/enemy/heron/score.txt"), data_before);
        EXPECT_EQ(test::ReadFile(ranked.game / "replays/last.txt"), last_before);
    }
}

// Pause holds the replay (its passes wait) and opens the menu; Pause again goes on; Down and
// Shot leave for the viewer at once.
TEST(ReplayWatch, PauseHoldsTheReplayAndOffersLeaving) {
    Ranked ranked;
    PlayRankedBattle(&ranked);
    if (HasFatalFailure()) return;
    const std::string script = std::string(kToTheReplay) +
                               "300 press ESCAPE\n340 press ESCAPE\n400 press ESCAPE\n"
                               "420 press DOWN\n440 press LSHIFT\n";
    const std::vector<json> dumps = Watch(ranked, script, 460, {310, 330, 350, 430, 450});
    EXPECT_EQ(dumps[0]["watch"]["state"], "paused");
    EXPECT_EQ(dumps[1]["watch"]["passes"], dumps[0]["watch"]["passes"]);
    EXPECT_EQ(dumps[1]["watch"]["menu_cursor"], 0);
    EXPECT_EQ(dumps[2]["watch"]["state"], "playing");
    EXPECT_EQ(dumps[2]["watch"]["passes"], 350 - kReplayStart + 1 - (340 - 300 + 1));
    EXPECT_EQ(dumps[3]["watch"]["menu_cursor"], 1);
    EXPECT_EQ(dumps[4]["scene"], 2);
    EXPECT_EQ(dumps[4]["watch"]["state"], "off");
    EXPECT_EQ(dumps[4]["score_viewer"]["row"], kRankedRow);
}

// A pattern changed since the battle was kept: the replay stops where it leaves its recording,
// with the message, and any key goes back to the viewer.
TEST(ReplayWatch, AChangedPatternStopsTheReplayWithTheMessage) {
    Ranked ranked;
    PlayRankedBattle(&ranked);
    if (HasFatalFailure()) return;
    const fs::path patterns = ranked.game.path() / "data" / "enemy" / "heron" / "danmaku.txt";
    std::string text = test::ReadFile(patterns);
    text.replace(text.find("set=16"), 6, "set=17");
    test::WriteFile(patterns, text);

    const std::vector<json> dumps =
        Watch(ranked, std::string(kToTheReplay) + "1000 press LSHIFT\n", 1010, {990, 1005});
    EXPECT_EQ(dumps[0]["scene"], 1);
    EXPECT_EQ(dumps[0]["watch"]["state"], "stopped");
    EXPECT_NE(dumps[0]["battle"]["score"], ranked.score);
    EXPECT_EQ(dumps[1]["scene"], 2);
    EXPECT_EQ(dumps[1]["watch"]["state"], "off");
}

// A row file that is no battle replay (a recording from the title) is not played: a notice says
// so and the viewer stays.
TEST(ReplayWatch, AFileThatIsNoBattleReplayIsNotPlayed) {
    Ranked ranked;
    PlayRankedBattle(&ranked);
    if (HasFatalFailure()) return;
    test::WriteFile(ranked.row_replay,
                    test::ReadFile(fs::path(TELUM_SOURCE_DIR) / "tests/replays/heron.txt"));
    const std::vector<json> dumps = Watch(ranked, kToTheReplay, 180, {175});
    EXPECT_EQ(dumps[0]["scene"], 2);
    EXPECT_EQ(dumps[0]["watch"]["state"], "off");
    EXPECT_NE(dumps[0]["notice"].get<std::string>().find("no battle replay"), std::string::npos);
}

}  // namespace
