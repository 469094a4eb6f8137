// Battle replays: every normal battle leaves replays/last.txt, which `--input` plays from the
// battle's own start (no menus) to the same state, whatever the rankings hold by then.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "battle/result_panel.h"
#include "integration/default_game.h"
#include "test_util.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Every file the game wrote under data/ (the rankings among them), by path.
std::map<std::string, std::string> WrittenData(const fs::path& game) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(game / "data")) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            files[entry.path().string()] = test::ReadFile(entry.path());
        }
    }
    return files;
}

test::RunResult RunHeadless(const test::TempDir& game, const std::string& script, long long passes,
                            const std::string& dump) {
    return test::RunTelum({"--game-dir", game.path().string(), "--headless", "--no-draw", "--input",
                           script, "--frames", std::to_string(passes), "--dump-state", dump});
}

struct PlayedBattle {
    const char* name;
    std::string script;  // the whole run, from the title
    long long passes;
    const char* end;  // how its replay's record line says it ended
};

// A game over that enters the ranking; a battle restarted from the pause menu (it starts with
// what the first left behind: the pause cursor, the animations) and cut off by the pass limit.
std::vector<PlayedBattle> PlayedBattles() {
    const fs::path heron = fs::path(TELUM_SOURCE_DIR) / "tests" / "replays" / "heron.txt";
    const std::string ranked = test::ReadFile(heron);
    return {
        {"game_over", ranked, test::LastPass(ranked) + 1, "game_over"},
        {"restarted",
         "5 press LSHIFT\n40 press LSHIFT\n80 press LSHIFT\n100 press LSHIFT\n120 press LSHIFT\n"
         "140 down LSHIFT\n200 down LEFT\n260 up LEFT\n300 press X\n320 up LSHIFT\n"
         "400 down RIGHT\n480 up RIGHT\n500 press C\n600 press ESCAPE\n620 press DOWN\n"
         "640 press Z\n660 down LSHIFT\n700 down LEFT\n760 up LEFT\n800 press X\n900 press C\n",
         1200, "left"},
    };
}

// Plays `battle` from the title in a fresh copy of the default game; its dump is played.json.
test::RunResult PlayInFreshGame(const PlayedBattle& battle, const test::TempDir& game) {
    test::CopyDefaultGame(game.path());
    test::WriteFile(game / "input.txt", battle.script);
    return RunHeadless(game, game / "input.txt", battle.passes, game / "played.json");
}

TEST(BattleReplay, TheLastBattlePlaysBackToTheSameEnd) {
    for (const PlayedBattle& battle : PlayedBattles()) {
        SCOPED_TRACE(battle.name);
        test::TempDir game;
        const test::RunResult played = PlayInFreshGame(battle, game);
        ASSERT_EQ(played.status, 0) << played.output;
        const fs::path last = game.path() / "replays" / "last.txt";
        ASSERT_TRUE(fs::exists(last));
        const std::string replay = test::ReadFile(last);
        ASSERT_EQ(replay.find("battle fighter="), replay.find('\n') + 1) << replay;
        // when it was played and how it ended, among the setup lines
        const std::regex record("\nrecord date=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d result=" +
                                std::string(battle.end) + "\n");
        EXPECT_TRUE(std::regex_search(replay.substr(0, replay.find("\n0 check") + 1), record))
            << replay.substr(0, 2000);

        // played where the battle's score is already in its ranking
        const std::map<std::string, std::string> data_before = WrittenData(game.path());
        const test::RunResult replayed =
            RunHeadless(game, last, test::LastPass(replay) + 1, game / "replayed.json");
        EXPECT_EQ(replayed.status, 0) << replayed.output;
        const json original = json::parse(test::ReadFile(game / "played.json"));
        const json again = json::parse(test::ReadFile(game / "replayed.json"));
        EXPECT_EQ(again["scene"], 1);
        for (const char* key : {"score", "phase", "fighter", "enemy", "music"}) {
            EXPECT_EQ(again["battle"][key], original["battle"][key]) << key;
        }
        EXPECT_EQ(again["player"], original["player"]);
        // a replay enters no ranking and is not recorded again
        EXPECT_EQ(WrittenData(game.path()), data_before);
        EXPECT_EQ(test::ReadFile(last), replay);
    }
}

// The ranked game over's replay is kept beside the row its score entered, and it is the battle's.
TEST(BattleReplay, ARankedScoreKeepsItsReplayBesideItsRow) {
    const PlayedBattle battle = PlayedBattles()[0];
    test::TempDir game;
    const test::RunResult played = PlayInFreshGame(battle, game);
    ASSERT_EQ(played.status, 0) << played.output;
    const json dump = json::parse(test::ReadFile(game / "played.json"));
    ASSERT_EQ(dump["battle"]["enemy"], 6) << "the recording fights the last boss";

    // the ranking row that holds the score: "Nth=a,b,c,d,e" with the score's groups
    const std::string score = dump["battle"]["score"];
    std::string groups;
    for (size_t g = 0; g < score.size(); g += 4) {
        groups += (groups.empty() ? "" : ",") + std::to_string(std::stoi(score.substr(g, 4)));
    }
    const fs::path enemy = game.path() / "data" / "enemy" / "heron";
    const std::string ranking = test::ReadFile(enemy / "score.txt");
    const size_t at = ranking.find("=" + groups + "\n");
    ASSERT_NE(at, std::string::npos) << ranking;
    const std::string row =
        ranking.substr(ranking.rfind('\n', at) + 1, at - ranking.rfind('\n', at) - 1);
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(enemy / "score-replays")) {
        kept.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(kept, std::vector<std::string>{row + ".txt"});
    EXPECT_EQ(test::ReadFile(enemy / "score-replays" / (row + ".txt")),
              test::ReadFile(game.path() / "replays" / "last.txt"));

    // the result screen's panel tells the same run: its score, its time, every life lost (the
    // default stock of 2 and the last one), and the row the score entered
    const json& panel = dump["result_panel"];
    ASSERT_EQ(panel.size(), 5u) << dump.dump();
    EXPECT_EQ(panel[0]["label"], "SCORE");
    const std::string digits = score.substr(score.find_first_not_of('0'));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); i++) {
        if (i != 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    EXPECT_EQ(panel[0]["value"], grouped);
    const int frames = dump["battle"]["battle_frames"];
    EXPECT_GT(frames, 0);
    EXPECT_EQ(panel[1]["value"], BattleTimeText(frames));
    EXPECT_EQ(dump["player"]["lives_lost"], 3);
    EXPECT_EQ(panel[2]["value"], "3");
    EXPECT_EQ(panel[3]["value"], std::to_string(dump["player"]["bombs_used"].get<int>()));
    EXPECT_EQ(panel[4]["value"], row == "1st" ? "1st  NEW RECORD" : row);
}

// A replay whose battle the game cannot set up, or with a broken setup line, is a bad script.
TEST(BattleReplay, ABattleTheGameLacksIsABadScript) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"battle fighter=0 enemy=99 music=-1\n", "fighter, enemy or tune"},
        {"battle fighter=0 enemy=0 music=-1\nrandom 1 2 3\n", "random line"},
        {"battle fighter=0 enemy=0\ncarry streams=1,2\n", "line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        test::WriteFile(game / "bad.txt", c.script);
        const test::RunResult run = RunHeadless(game, game / "bad.txt", 10, game / "bad.json");
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

}  // namespace
