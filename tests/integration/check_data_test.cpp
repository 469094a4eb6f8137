// telum --check-data on the default content and on fixtures made for each kind of problem: each
// fixture is laid over a copy of the default content, so every finding comes from the fixture.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "integration/default_game.h"
#include "test_util.h"

namespace fs = std::filesystem;

namespace {

test::RunResult CheckData(const test::TempDir& game) {
    return test::RunTelum({"--check-data", "--game-dir", game.path().string()});
}

// The findings part of the output: the checker's lines on standard output, without the
// platform's own messages about pictures it could not open.
std::vector<std::string> FindingLines(const std::string& output) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        if (line.rfind("data/", 0) == 0 || line.rfind("(empty", 0) == 0) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

TEST(CheckData, TheDefaultContentIsClean) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    const test::RunResult run = CheckData(game);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "telum: the data is clean\n");
}

struct FixtureCase {
    const char* fixture;
    std::vector<std::string> findings;  // every line the checker must print, in order
};

// Test names show the fixture rather than the bytes of the case.
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.fixture; }

class CheckDataFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(CheckDataFixture, FindsExactlyTheProblemsOfItsFixture) {
    const FixtureCase& c = GetParam();
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    test::OverlayFixture((std::string("check_data/") + c.fixture).c_str(), game.path());
    const test::RunResult run = CheckData(game);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(FindingLines(run.output), c.findings) << run.output;
    const std::string summary = "telum: " + std::to_string(c.findings.size()) + " finding" +
                                (c.findings.size() == 1 ? "" : "s") + "\n";
    EXPECT_NE(run.output.find(summary), std::string::npos) << run.output;
}

const FixtureCase kFixtureCases[] = {
    // a key that does not match stops every read after it; a line one value short keeps the last
    {"misspelt_key",
     {"data/jiki/vesper.txt:4: expected \"pow=\", found \"Pow=5\": its value is carried over "
      "from an earlier read",
      "data/jiki/vesper.txt:4: the next 36 reads stop here too (\"scount=\", \"spd=\", "
      "\"accel=\", \"sx=\", \"sy=\", \"theta=\", ...): their values are carried over from "
      "earlier reads",
      // the line is shown up to 40 characters
      "data/jiki/zephyr.txt:8: expected \"sx=\", found \"sx=-12,-12,-8,-8,-4,-4,-2,-2,2,2,4,4,8,"
      "8\": value 16 is carried over from an earlier read",
      "data/jiki/zephyr.txt:8: the next 32 reads stop here too (\"sy=\", \"theta=\", "
      "\"theta_move=\", \"theta_plus=\", \"theta_min=\", \"theta_max=\", ...): their values are "
      "carried over from earlier reads"}},
    // values the game clamps or cannot use
    {"out_of_range",
     {"data/jiki/kestrel.txt:3: spd 0 is outside 1..10: the game clamps it",
      "data/jiki/kestrel.txt:19: stock 9 is outside 0..6: the game clamps it",
      "data/jiki/kestrel.txt:21: option 2 is outside 0..1: the block is read but no options are "
      "built",
      "data/enemy/lantern.txt:3: hp 0 is below 1: the game takes 1",
      "data/enemy/lantern.txt:13: order 31 is outside 0..30: the part is never drawn"}},
    // in loading order: the layouts come before the effects
    {"strip_periods",
     {"data/disp/vertical.txt:45: count 7 is not a multiple of 5: the last cell shows longer",
      "data/load/effect.txt:1: lifetime 3 is below 5: the game takes 5",
      "data/load/effect.txt:2: lifetime 12 is not a multiple of 5: the last cell shows longer",
      "data/load/plus.txt:3: period 12 is not a multiple of 5: the last cell shows longer"}},
    {"danmaku",
     {"data/enemy/corvid/danmaku.txt:3: type 15 is outside 0..14: the entry never fires",
      "data/enemy/corvid/danmaku.txt:29: set_on 30 names no part (0..29): the entry never fires",
      "data/enemy/corvid/danmaku.txt:40: set_on -5 points before the first entry: the entry "
      "never fires",
      "data/enemy/corvid/danmaku.txt:51: set_on -1 points at entry 3 of another step (no 0): it "
      "never fires",
      "data/enemy/corvid/danmaku.txt:62: set_on 7 names a part this enemy does not have",
      "data/danmaku/never.txt:4: count 0 is below 1: the entry never fires"}},
    {"missing_part0",
     {"data/enemy/hollow.txt: no part 0: the enemy is defeated on its first frame"}},
    {"media",
     {"data/enemy/corvid.txt:20: image data/enemy/corvid/nothere.png does not load: it shows or "
      "plays nothing",
      "data/load/bgm.txt:4: sound data/bgm/silence.wav does not load: it shows or plays "
      "nothing"}},
    {"cells",
     {"data/load/effect.txt:2: image data/effect/bomb.png: 5x1 cells of 50x48 do not divide the "
      "240x48 image",
      "data/load/effect.txt:3: image data/effect/spark0.png: cell size 0x24 is not positive, so "
      "no cell is cut"}},
    {"capacity",
     {"data/load/shot.txt:17: only 15 bullet kinds are read; this line and the ones after it "
      "are ignored"}},
    // a design's texts.txt: what the game ignores; the lines it takes are no finding
    {"design_texts",
     {"data/design/nocturne/texts.txt:3: unknown key \"titel2\": the line is ignored",
      "data/design/nocturne/texts.txt:4: unknown key \"title8\" (title1..title7): the line is "
      "ignored",
      "data/design/nocturne/texts.txt:5: no \"=\" on the line: it is ignored"}},
    {"list_ending",
     {"data/load/jiki.txt:4: no line break at the end: the next fighter the maker saves joins "
      "this line"}},
    {"missing_file", {"data/enemy/ghost.txt: cannot be opened (data/error.txt names it too)"}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, CheckDataFixture, ::testing::ValuesIn(kFixtureCases),
                         [](const ::testing::TestParamInfo<FixtureCase>& info) {
                             return std::string(info.param.fixture);
                         });

TEST(CheckData, ListEntriesBeyondTheCapacityAreFound) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    std::string list;
    for (int i = 0; i < 257; i++) list += "load=data/jiki/aegis.txt\n";
    test::WriteFile(game / "data/load/jiki.txt", list);
    const test::RunResult run = CheckData(game);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(FindingLines(run.output),
              std::vector<std::string>{"data/load/jiki.txt:257: only 256 entries are read; this "
                                       "line and the ones after it are ignored"})
        << run.output;
}

// A downloaded boss naming a ranking file outside its folder: found, and nothing is written there.
TEST(CheckData, ARankingOutsideTheGameFolderIsFoundAndNeverCreated) {
    test::TempDir root;
    const fs::path game = root.path() / "packs/game";
    test::CopyDefaultGame(game);
    const fs::path enemy = game / "data/enemy/corvid.txt";
    std::string text = test::ReadFile(enemy);
    const size_t score = text.find("score=");
    ASSERT_NE(score, std::string::npos);
    text.replace(score, text.find('\n', score) - score, "score=../../outside_ranking.txt");
    test::WriteFile(enemy, text);
    const test::RunResult run = test::RunTelum({"--check-data", "--game-dir", game.string()});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(FindingLines(run.output),
              std::vector<std::string>{"data/enemy/corvid.txt:2: score=../../outside_ranking.txt "
                                       "leads outside the game folder: the ranking is never "
                                       "written"})
        << run.output;
    EXPECT_FALSE(fs::exists(root.path() / "outside_ranking.txt"));
}

// A list written on Windows in another letter case loads, and the checker names the path so that
// the folder can be tidied.
TEST(CheckData, APathFoundOnlyByLetterCaseLoadsAndIsNamed) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    std::string list = test::ReadFile(game / "data/load/enemy.txt");
    const std::string from = "load=data/enemy/corvid.txt";
    ASSERT_EQ(list.rfind(from, 0), 0u);
    list.replace(0, from.size(), "load=Data\\Enemy\\Corvid.TXT");
    test::WriteFile(game / "data/load/enemy.txt", list);
    const test::RunResult run = CheckData(game);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(FindingLines(run.output),
              std::vector<std::string>{"data/load/enemy.txt:1: path Data\\Enemy\\Corvid.TXT is "
                                       "found only without regard to letter case: "
                                       "data/enemy/corvid.txt"})
        << run.output;
}

// Like the game, the loading of the game data stops there; the menus are still checked.
TEST(CheckData, AMissingRequiredListIsFound) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    std::filesystem::remove(game / "data/load/jiki.txt");
    std::filesystem::remove(game / "data/load/sample.ini");
    const test::RunResult run = CheckData(game);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(FindingLines(run.output),
              (std::vector<std::string>{
                  "data/load/jiki.txt: cannot be opened (data/error.txt names it too)",
                  "data/load/jiki.txt: the fighter list is missing: the game does not start",
                  "data/load/sample.ini: cannot be opened (data/error.txt names it too)",
                  "data/load/sample.ini: a required list is missing: the game does not start"}))
        << run.output;
}

// A folder whose pictures and sounds were never generated gets one line saying so, not one line
// per picture; and a file's findings come in line order, whatever order the loading met them in.
TEST(CheckData, MediaNeverGeneratedIsOneLine) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    for (const auto& entry : fs::recursive_directory_iterator(game.path())) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".png" || ext == ".wav") fs::remove(entry.path());
    }
    const test::RunResult run = CheckData(game);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(run.output.rfind("telum: none of the ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("they were never generated"), std::string::npos) << run.output;
    EXPECT_EQ(FindingLines(run.output), std::vector<std::string>{}) << run.output;
    EXPECT_EQ(run.output.find("cannot load"), std::string::npos) << run.output;
}

TEST(CheckData, AFilesFindingsComeInLineOrderOnce) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    for (const auto& entry : fs::directory_iterator(game / "data/jiki/img")) {
        if (entry.path().filename().string().rfind("aegis_", 0) == 0) fs::remove(entry.path());
    }
    const test::RunResult run = CheckData(game);
    EXPECT_EQ(run.status, 1) << run.output;
    std::vector<int> lines;
    for (const std::string& finding : FindingLines(run.output)) {
        ASSERT_EQ(finding.rfind("data/jiki/aegis.txt:", 0), 0u) << run.output;
        lines.push_back(std::stoi(finding.substr(std::string("data/jiki/aegis.txt:").size())));
    }
    ASSERT_GE(lines.size(), 5u) << run.output;
    for (size_t i = 1; i < lines.size(); i++) EXPECT_LT(lines[i - 1], lines[i]) << run.output;
    // the checker names each picture once, the platform's own line is not repeated beside it
    EXPECT_EQ(run.output.find("cannot load"), std::string::npos) << run.output;
}

}  // namespace
