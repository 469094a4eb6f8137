// End-to-end: the test battle entered from the title writes check.ini, the next start goes
// straight back into it, and leaving it ends the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "test_util.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The basic game with the two enemies of enemies_basic.
class BattleGameFolder {
  public:
    BattleGameFolder() {
        const fs::path fixtures(TELUM_FIXTURES);
        const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(fixtures / "basic", dir_.path(), options);
        fs::copy(fixtures / "enemies_basic", dir_.path(), options);
    }
    std::string operator/(const std::string& relative) const { return dir_ / relative; }

    // Runs the script headless, without drawing; `extra` follows the common options.
    test::RunResult Run(const std::string& script, std::vector<std::string> extra) const {
        extra.insert(extra.begin(), "--no-draw");
        return RunDrawing(script, extra);
    }
    // The same, drawing every frame.
    test::RunResult RunDrawing(const std::string& script, std::vector<std::string> extra) const {
        test::WriteFile(dir_ / "script.txt", script);
        std::vector<std::string> args = {"--game-dir", dir_.path().string(), "--headless",
                                         "--input", dir_ / "script.txt"};
        args.insert(args.end(), extra.begin(), extra.end());
        return test::RunTelum(args);
    }
    json Json(const std::string& relative) const {
        return json::parse(test::ReadFile(dir_ / relative));
    }

  private:
    test::TempDir dir_;
};

// Title prompt, three Downs to the test battle item, confirm; after the fade the test battle
// opens on the fighter selection. Then fighter 0, enemy 0 and, with no tunes, "RANDAM".
const char kEnterTestBattle[] =
    "2 press LSHIFT\n"
    "5 press DOWN\n7 press DOWN\n9 press DOWN\n"
    "13 press LSHIFT\n"
    "60 press LSHIFT\n62 press LSHIFT\n64 press LSHIFT\n";

// Pause, Up to the back-to-title item, confirm.
const char kLeaveFromPause[] = "5 press ESCAPE\n8 press UP\n11 press LSHIFT\n";

TEST(BattleFlowHeadless, TestBattleWritesCheckIniAndTheNextStartReturnsToIt) {
    BattleGameFolder game;
    test::RunResult run =
        game.Run(kEnterTestBattle, {"--frames", "80", "--dump-at", "59:" + (game / "select.json"),
                                    "--dump-state", game / "first.json"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(game.Json("select.json")["scene"], 4);
    EXPECT_EQ(game.Json("first.json")["scene"], 4);
    EXPECT_EQ(test::ReadFile(game / "check.ini"), "jiki=0\nenemy=0\nbgm=-1\n");

    run = game.Run(kLeaveFromPause, {"--frames", "60", "--dump-at", "0:" + (game / "start.json"),
                                     "--dump-state", game / "second.json"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(game.Json("start.json")["scene"], 4) << "straight into the test battle";
    const json end = game.Json("second.json");
    EXPECT_EQ(end["quit"], 1) << "leaving the test battle ends the program";
    EXPECT_LT(end["frame"].get<int>(), 60);
    EXPECT_EQ(test::ReadFile(game / "check.ini"), "jiki=0\nenemy=0\nbgm=-1\n");
}

TEST(BattleFlowHeadless, ACheckIniNamingNoFighterOpensTheTestBattleSelection) {
    BattleGameFolder game;
    test::WriteFile(game / "check.ini", "jiki=99\nenemy=0\nbgm=5\n");
    const test::RunResult run =
        game.Run("2 press LSHIFT\n4 press LSHIFT\n6 press LSHIFT\n",
                 {"--frames", "10", "--dump-at", "0:" + (game / "start.json")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(game.Json("start.json")["scene"], 4);
    EXPECT_EQ(test::ReadFile(game / "check.ini"), "jiki=0\nenemy=0\nbgm=-1\n")
        << "the selection's first start writes a usable file";
}

// The way out of a remembered test battle: --title, or Pause held while the game loads, opens
// the title (which takes the held Pause for nothing, rather than as its own press that ends the
// game) and leaves check.ini as it is; Pause pressed later is the test battle's own pause.
TEST(BattleFlowHeadless, TitleOrPauseHeldAtStartLeavesTheTestBattleAndKeepsCheckIni) {
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> options;
        int scene;
    };
    const Case cases[] = {
        {"remembered", "", {}, 4},
        {"--title", "", {"--title"}, 0},
        {"pause held", "0 down ESCAPE\n20 up ESCAPE\n", {}, 0},
        {"pause pressed later", "3 press ESCAPE\n", {}, 4},
        {"--title, then the menu", "20 press LSHIFT\n", {"--title"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleGameFolder game;
        test::WriteFile(game / "check.ini", "jiki=0\nenemy=1\nbgm=-1\n");
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--frames", "30", "--dump-at", "0:" + (game / "start.json"),
                                       "--dump-state", game / "end.json"});
        const test::RunResult run = game.Run(c.script, options);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(game.Json("start.json")["scene"], c.scene);
        const json end = game.Json("end.json");
        EXPECT_EQ(end["scene"], c.scene);
        EXPECT_EQ(end["quit"], 0);
        EXPECT_EQ(end["frame"], 30);
        if (c.scene == 0) {
            EXPECT_EQ(end["battle"]["test_battle"], 0);
        }
        EXPECT_EQ(test::ReadFile(game / "check.ini"), "jiki=0\nenemy=1\nbgm=-1\n");
    }
}

// Without drawing, every draw routine still runs and the game plays exactly the same battle:
// shooting, a burst, a pause and its menu, the same state at every dump.
TEST(BattleFlowHeadless, ABattleWithoutDrawingPlaysExactlyAsOneDrawn) {
    const std::string script = std::string(kEnterTestBattle) +
                               "70 down LSHIFT\n130 press C\n160 down Z\n200 press ESCAPE\n"
                               "203 press DOWN\n206 press ESCAPE\n";
    BattleGameFolder drawn;
    BattleGameFolder undrawn;
    auto with_paths = [&](const BattleGameFolder& game) {
        return std::vector<std::string>{"--frames",     "240",
                                        "--dump-at",    "100:" + (game / "a.json"),
                                        "--dump-at",    "204:" + (game / "b.json"),
                                        "--dump-state", game / "c.json"};
    };
    ASSERT_EQ(drawn.RunDrawing(script, with_paths(drawn)).status, 0);
    ASSERT_EQ(undrawn.Run(script, with_paths(undrawn)).status, 0);
    for (const char* dump : {"a.json", "b.json", "c.json"}) {
        SCOPED_TRACE(dump);
        EXPECT_EQ(drawn.Json(dump), undrawn.Json(dump));
    }
    EXPECT_EQ(drawn.Json("a.json")["battle"]["phase"], 4) << "the battle is being fought";
    EXPECT_GT(drawn.Json("a.json")["counts"]["shots"].get<int>(), 0);
    EXPECT_EQ(drawn.Json("b.json")["battle"]["phase"], 5) << "paused";
}

}  // namespace
