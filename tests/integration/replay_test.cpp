// Verified replays: recordings carry check lines with the state hash every 60 passes, and playing
// one back stops with exit status 3 at the first pass whose state differs. The recorded battles of
// tests/replays/ must still play exactly as they were recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "integration/default_game.h"
#include "test_util.h"

namespace fs = std::filesystem;

namespace {

const fs::path kReplays = fs::path(TELUM_SOURCE_DIR) / "tests" / "replays";

std::vector<std::string> RecordedBattles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kReplays)) {
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

test::RunResult Play(const test::TempDir& game, const std::string& script_path,
                     std::vector<std::string> extra = {}) {
    const long long passes = test::LastPass(test::ReadFile(script_path)) + 1;
    std::vector<std::string> args = {
        "--game-dir", game.path().string(), "--headless", "--no-draw",
        "--input",    script_path,          "--frames",   std::to_string(passes)};
    args.insert(args.end(), extra.begin(), extra.end());
    return test::RunTelum(args);
}

class RecordedBattle : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedBattle, PlaysExactlyAsRecorded) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    const std::string script = (kReplays / (GetParam() + ".txt")).string();
    ASSERT_NE(test::ReadFile(script).find(" check "), std::string::npos)
        << "a recorded battle needs its check lines";
    const test::RunResult run = Play(game, script);
    EXPECT_EQ(run.status, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Replays, RecordedBattle, ::testing::ValuesIn(RecordedBattles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

// A battle of a few hundred passes: menus, then firing, weaving, a bomb and a burst.
const char kShortBattle[] =
    "5 press LSHIFT\n40 press LSHIFT\n80 press LSHIFT\n100 press LSHIFT\n120 press LSHIFT\n"
    "140 down LSHIFT\n200 down LEFT\n260 up LEFT\n300 press X\n400 down RIGHT\n480 up RIGHT\n"
    "500 press C\n";

// Plays kShortBattle for `passes` passes in `game` and records it into `recording`.
test::RunResult Record(const test::TempDir& game, const std::string& recording, int passes) {
    test::WriteFile(game / "input.txt", kShortBattle);
    return test::RunTelum({"--game-dir", game.path().string(), "--headless", "--no-draw", "--input",
                           game / "input.txt", "--record", recording, "--frames",
                           std::to_string(passes)});
}

// One check line changed: the replay stops there and names the pass.
TEST(VerifiedReplay, AChangedStateIsCaughtAtItsPass) {
    test::TempDir recorder;
    test::CopyDefaultGame(recorder.path());
    const std::string recording = recorder / "recording.txt";
    ASSERT_EQ(Record(recorder, recording, 700).status, 0);
    std::string script = test::ReadFile(recording);
    const size_t at = script.find("\n600 check ");
    ASSERT_NE(at, std::string::npos) << script;
    char& digit = script[at + std::string("\n600 check ").size()];
    digit = digit == '0' ? '1' : '0';

    test::TempDir game;
    test::CopyDefaultGame(game.path());
    const std::string tampered = game / "tampered.txt";
    test::WriteFile(tampered, script);
    const test::RunResult run = Play(game, tampered, {"--dump-state", game / "end.json"});
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("differs from its recording at pass 600 "), std::string::npos)
        << run.output;
    // it stopped right after the pass that differed
    EXPECT_NE(test::ReadFile(game / "end.json").find("\"frame\": 601"), std::string::npos);
}

// A recording made while a script plays holds the played input and a check line every 60 passes;
// it replays cleanly, and the same input with another seed is caught at the first check.
TEST(VerifiedReplay, RecordingAScriptWritesItsInputAndCheckLines) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    const std::string recording = game / "recording.txt";
    const test::RunResult recorded = Record(game, recording, 600);
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    const std::string text = test::ReadFile(recording);
    for (const char* line : {"seed 0\n", "5 down LSHIFT\n", "6 up LSHIFT\n", "200 down LEFT\n",
                             "300 down X\n", "301 up X\n", "500 down C\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    for (int pass = 0; pass < 600; pass += 60) {
        EXPECT_NE(text.find("\n" + std::to_string(pass) + " check "), std::string::npos)
            << pass << "\n"
            << text;
    }

    // a fresh folder, as the recording started from
    test::TempDir fresh;
    test::CopyDefaultGame(fresh.path());
    const test::RunResult replay =
        test::RunTelum({"--game-dir", fresh.path().string(), "--headless", "--no-draw", "--input",
                        recording, "--frames", "600"});
    EXPECT_EQ(replay.status, 0) << replay.output;

    test::TempDir other;
    test::CopyDefaultGame(other.path());
    const test::RunResult reseeded =
        test::RunTelum({"--game-dir", other.path().string(), "--headless", "--no-draw", "--input",
                        recording, "--frames", "600", "--seed", "7"});
    EXPECT_EQ(reseeded.status, 3) << reseeded.output;
    EXPECT_NE(reseeded.output.find("at pass 0 "), std::string::npos) << reseeded.output;
}

}  // namespace
