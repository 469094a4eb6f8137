// End to end: a fighter made in the maker is saved, and can be chosen at once and after a
// restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "test_util.h"

namespace {

// title prompt, menu item 2 (the maker), name entry, next, next, next, next, save
const char kMakeAndSave[] =
    "10 press LSHIFT\n20 press DOWN\n24 press DOWN\n30 press LSHIFT\n"
    "120 type my ship\n120 press LSHIFT\n"
    "130 press UP\n134 press LSHIFT\n140 press UP\n144 press LSHIFT\n"
    "150 press UP\n154 press LSHIFT\n160 press UP\n164 press LSHIFT\n"
    "170 press DOWN\n174 press LSHIFT\n";

// Two separate runs share one game folder: the first makes and saves a fighter, and the second
// starts a new process that has only the saved files to learn of it from.
TEST(MakerHeadless, AFighterMadeInTheMakerCanBeChosenAfterARestart) {
    test::TempDir dir;
    // The fixture game is copied into the temporary folder, so the maker's writes land in the copy
    // and each test starts from the same basic game.
    std::filesystem::copy(std::filesystem::path(TELUM_FIXTURES) / "basic", dir.path(),
                          std::filesystem::copy_options::recursive);
    test::WriteFile(dir / "make.txt", kMakeAndSave);
    // 200 frames outlast the script's last press at 174, so the run ends after the save has been
    // made.
    const test::RunResult made =
        test::RunTelum({"--game-dir", dir.path().string(), "--headless", "--no-draw", "--frames",
                        "200", "--input", dir / "make.txt", "--dump-state", dir / "made.json"});
    ASSERT_EQ(made.status, 0) << made.output;
    const auto made_dump = nlohmann::json::parse(test::ReadFile(dir / "made.json"));
    EXPECT_EQ(made_dump["scene"], 0);
    // rfind with position 0 matches only at the start, so this checks that the file begins with
    // the name line; the typed "my ship" is saved as "my_ship", in both the name and the file
    // name.
    EXPECT_EQ(test::ReadFile(dir / "data/jiki/my_ship.txt").rfind("name=my_ship\n", 0), 0u);
    // The list keeps the fixture's fighter first and adds the new file after it, with backslash
    // separators and a newline after each line.
    EXPECT_EQ(test::ReadFile(dir / "data/load/jiki.txt"),
              "load=data\\jiki\\alpha.txt\nload=data\\jiki\\my_ship.txt\n");

    // battle, then the second fighter
    test::WriteFile(dir / "choose.txt",
                    "10 press LSHIFT\n30 press LSHIFT\n100 press DOWN\n110 press LSHIFT\n");
    // The presses at 10 and 30 pass the title prompt and start a battle; DOWN at 100 moves to the
    // second fighter and LSHIFT at 110 picks it.
    const test::RunResult chosen =
        test::RunTelum({"--game-dir", dir.path().string(), "--headless", "--no-draw", "--frames",
                        "130", "--input", dir / "choose.txt", "--dump-state", dir / "chosen.json"});
    ASSERT_EQ(chosen.status, 0) << chosen.output;
    const auto dump = nlohmann::json::parse(test::ReadFile(dir / "chosen.json"));
    EXPECT_EQ(dump["loaded"]["fighters"], 2);
    // Index 1 is the second entry of the list, the fighter made in the first run.
    EXPECT_EQ(dump["battle"]["fighter"], 1);
    EXPECT_EQ(dump["battle"]["phase"], 1);
}

// A single run, with no restart: the fighter saved at frame 174 must already be in the selection
// later in that same run.
TEST(MakerHeadless, AFighterSavedInTheMakerCanBeFlownAtOnce) {
    test::TempDir dir;
    std::filesystem::copy(std::filesystem::path(TELUM_FIXTURES) / "basic", dir.path(),
                          std::filesystem::copy_options::recursive);
    // after the save, back on the title's menu: battle, then the second fighter
    test::WriteFile(dir / "make.txt", std::string(kMakeAndSave) +
                                          "200 press LSHIFT\n270 press DOWN\n280 press LSHIFT\n");
    // "--dump-at 180:path" writes a dump six frames after the save press, and "--dump-state"
    // writes another when the 300 frames end.
    const test::RunResult run = test::RunTelum(
        {"--game-dir", dir.path().string(), "--headless", "--no-draw", "--frames", "300", "--input",
         dir / "make.txt", "--dump-at", "180:" + (dir / "saved.json"), "--dump-state",
         dir / "chosen.json"});
    ASSERT_EQ(run.status, 0) << run.output;
    const auto saved = nlohmann::json::parse(test::ReadFile(dir / "saved.json"));
    EXPECT_EQ(saved["scene"], 0);
    // The count is already 2 at frame 180, so the list is reloaded within the run.
    EXPECT_EQ(saved["loaded"]["fighters"], 2);
    EXPECT_EQ(saved["notice"], "Saved as data/jiki/my_ship.txt: it is in the fighter selection now");
    const auto chosen = nlohmann::json::parse(test::ReadFile(dir / "chosen.json"));
    EXPECT_EQ(chosen["battle"]["fighter"], 1);
    EXPECT_EQ(chosen["battle"]["phase"], 1);
}

// A Japanese name whose Shift-JIS form holds the byte of '\\' (0x5C): the file, the list line and
// the notice all keep it, and the state dump shows the notice as UTF-8.
TEST(MakerHeadless, AJapaneseNameIsSavedListedAndShownInTheDump) {
    // Each name gets its own folder and run; SCOPED_TRACE tags any failure with the name being
    // tried.
    for (const std::string name : {"表示", "ソフト"}) {
        SCOPED_TRACE(name);
        test::TempDir dir;
        std::filesystem::copy(std::filesystem::path(TELUM_FIXTURES) / "basic", dir.path(),
                              std::filesystem::copy_options::recursive);
        std::string script = kMakeAndSave;
        // Only the typed text changes; every other press and frame of the script stays as in
        // kMakeAndSave.
        script.replace(script.find("my ship"), std::string("my ship").size(), name);
        test::WriteFile(dir / "make.txt", script);
        const test::RunResult run = test::RunTelum(
            {"--game-dir", dir.path().string(), "--headless", "--no-draw", "--frames", "200",
             "--input", dir / "make.txt", "--dump-at", "180:" + (dir / "saved.json"),
             "--dump-state", dir / "end.json"});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(test::FileExists(dir / ("data/jiki/" + name + ".txt")));
        const auto saved = nlohmann::json::parse(test::ReadFile(dir / "saved.json"));
        EXPECT_EQ(saved["notice"],
                  "Saved as data/jiki/" + name + ".txt: it is in the fighter selection now");
        EXPECT_EQ(saved["loaded"]["fighters"], 2);
        // Only the final dump's validity as JSON is checked here.
        EXPECT_NO_THROW(nlohmann::json::parse(test::ReadFile(dir / "end.json")));
    }
}

}  // namespace
