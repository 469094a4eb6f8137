// End to end with the default content: a battle from the first shot to the game over, a bomb
// turning the bullets into items that the fighter collects, the result entering the enemy's
// ranking file, and the score viewer showing it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "integration/default_game.h"
#include "test_util.h"

using nlohmann::json;

namespace {

// A copy of the default game folder without the files a player's runs leave behind.
class DefaultGame {
  public:
    DefaultGame() { test::CopyDefaultGame(dir_.path()); }
    std::string operator/(const std::string& relative) const { return dir_ / relative; }

    // Plays `script` for `frames` passes, dumping the state after each pass of `dumps`.
    void Run(const std::string& script, int frames, const std::vector<int>& dumps) const {
        test::WriteFile(dir_ / "script.txt", script);
        std::vector<std::string> args = {
            "--game-dir", dir_.path().string(), "--headless", "--no-draw",           "--seed", "7",
            "--input",    dir_ / "script.txt",  "--frames",   std::to_string(frames)};
        for (const int pass : dumps) {
            args.push_back("--dump-at");
            args.push_back(std::to_string(pass) + ":" + Dump(pass));
        }
        const test::RunResult run = test::RunTelum(args);
        ASSERT_EQ(run.status, 0) << run.output;
    }
    json At(int pass) const { return json::parse(test::ReadFile(Dump(pass))); }

  private:
    std::string Dump(int pass) const { return dir_ / ("dump" + std::to_string(pass) + ".json"); }
    test::TempDir dir_;
};

// Title prompt, "battle", the first fighter, enemy and tune; automatic fire from pass 150 and a
// bomb at pass 480 while the screen is full of bullets. The fighter never moves, so it runs out
// (the first enemy is the gentlest: that takes it about a minute).
const char kBattle[] =
    "5 press LSHIFT\n40 press LSHIFT\n80 press LSHIFT\n90 press LSHIFT\n100 press LSHIFT\n"
    "150 down Z\n480 press X\n";
constexpr int kBomb = 480;

// The ranking file's form of a 20-digit score: five groups, the highest first, without zeros.
std::string RankingFields(const std::string& digits) {
    std::string fields;
    for (int group = 0; group < 5; group++) {
        if (group > 0) fields += ",";
        fields += std::to_string(std::stoi(digits.substr(4 * group, 4)));
    }
    return fields;
}

TEST(BattleFullRun, BombItemsGameOverRankingAndScoreViewer) {
    DefaultGame game;
    std::vector<int> dumps = {kBomb - 1, kBomb + 2};
    for (int pass = kBomb + 10; pass <= kBomb + 120; pass += 10) dumps.push_back(pass);
    constexpr int kLast = 4500;
    for (int pass = 800; pass <= kLast; pass += 50) dumps.push_back(pass);
    game.Run(kBattle, kLast + 1, dumps);

    // the bomb turns every bullet into an item
    const json before = game.At(kBomb - 1);
    ASSERT_EQ(before["battle"]["phase"], 4) << "the battle is playing";
    ASSERT_GT(before["counts"]["bullets"].get<int>(), 0);
    // the dump writes flags as 1 and 0, never as true and false
    for (const json& flag :
         {before["player"]["alive"], before["enemy"]["entry"], before["enemy"]["parts_present"][0],
          before["battle"]["test_battle"]}) {
        EXPECT_TRUE(flag.is_number_integer()) << flag;
    }
    EXPECT_EQ(before["player"]["alive"], 1);
    EXPECT_EQ(before["enemy"]["entry"], 0);
    EXPECT_EQ(before["enemy"]["parts_present"][0], 1);
    const json after = game.At(kBomb + 2);
    EXPECT_EQ(after["counts"]["bullets"], 0);
    EXPECT_GT(after["counts"]["items"].get<int>(), 0);
    EXPECT_EQ(after["player"]["bombs"].get<int>(), before["player"]["bombs"].get<int>() - 1);

    // the items rise, fall and home in on the fighter, which collects them
    bool collected = false;
    for (int pass = kBomb + 10; pass <= kBomb + 120; pass += 10) {
        collected = collected || game.At(pass)["battle"]["items_taken"].get<int>() > 0;
    }
    EXPECT_TRUE(collected);
    EXPECT_GT(std::stoull(game.At(kBomb + 120)["battle"]["score"].get<std::string>()),
              std::stoull(before["battle"]["score"].get<std::string>()));

    // standing still, the fighter runs out of lives
    int game_over = 0;
    for (int pass = 800; pass <= kLast && game_over == 0; pass += 50) {
        if (game.At(pass)["battle"]["phase"] == 6) game_over = pass;
    }
    ASSERT_NE(game_over, 0) << "no game over by pass " << kLast;
    const std::string score = game.At(game_over)["battle"]["score"];
    ASSERT_NE(score, std::string(20, '0'));

    // The same run again (same seed, same input up to there), then out of the result by its
    // second item, and into the score viewer for the first enemy.
    const int out = game_over + 20;
    std::ostringstream script;
    script << kBattle << game_over << " up Z\n"
           << out << " press DOWN\n"
           << out + 10 << " press LSHIFT\n"
           << out + 80 << " press DOWN\n"
           << out + 100 << " press LSHIFT\n"
           << out + 160 << " press LSHIFT\n";
    game.Run(script.str(), out + 200, {out + 50, out + 199});
    EXPECT_EQ(game.At(out + 50)["scene"], 0) << "back at the title's menu";
    const json viewer = game.At(out + 199);
    EXPECT_EQ(viewer["scene"], 2);
    EXPECT_EQ(viewer["score_viewer"]["cursor"], 0);
    EXPECT_EQ(viewer["score_viewer"]["showing"], 1);
    EXPECT_EQ(viewer["score_viewer"]["rows"][0], score) << "the only real score is the best";

    const std::string ranking = test::ReadFile(game / "data/enemy/corvid/score.txt");
    EXPECT_EQ(ranking.substr(0, ranking.find('\n')), "1st=" + RankingFields(score));
}

}  // namespace
