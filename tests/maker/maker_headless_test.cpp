// End to end: a fighter made in the maker is saved, and after a restart it can be chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "test_util.h"

namespace {

TEST(MakerHeadless, AFighterMadeInTheMakerCanBeChosenAfterARestart) {
    test::TempDir dir;
    std::filesystem::copy(std::filesystem::path(TELUM_FIXTURES) / "basic", dir.path(),
                          std::filesystem::copy_options::recursive);
    // title prompt, menu item 2 (the maker), name entry, next, next, next, next, save
    test::WriteFile(dir / "make.txt",
                    "10 press LSHIFT\n20 press DOWN\n24 press DOWN\n30 press LSHIFT\n"
                    "120 type my ship\n120 press LSHIFT\n"
                    "130 press UP\n134 press LSHIFT\n140 press UP\n144 press LSHIFT\n"
                    "150 press UP\n154 press LSHIFT\n160 press UP\n164 press LSHIFT\n"
                    "170 press DOWN\n174 press LSHIFT\n");
    const test::RunResult made =
        test::RunTelum({"--game-dir", dir.path().string(), "--headless", "--no-draw", "--frames",
                        "200", "--input", dir / "make.txt", "--dump-state", dir / "made.json"});
    ASSERT_EQ(made.status, 0) << made.output;
    const auto made_dump = nlohmann::json::parse(test::ReadFile(dir / "made.json"));
    EXPECT_EQ(made_dump["scene"], 0);
    EXPECT_EQ(test::ReadFile(dir / "data/jiki/my_ship.txt").rfind("name=my_ship\n", 0), 0u);
    EXPECT_EQ(test::ReadFile(dir / "data/load/jiki.txt"),
              "load=data\\jiki\\alpha.txt\nload=data\\jiki\\my_ship.txt\n");

    // battle, then the second fighter
    test::WriteFile(dir / "choose.txt",
                    "10 press LSHIFT\n30 press LSHIFT\n100 press DOWN\n110 press LSHIFT\n");
    const test::RunResult chosen =
        test::RunTelum({"--game-dir", dir.path().string(), "--headless", "--no-draw", "--frames",
                        "130", "--input", dir / "choose.txt", "--dump-state", dir / "chosen.json"});
    ASSERT_EQ(chosen.status, 0) << chosen.output;
    const auto dump = nlohmann::json::parse(test::ReadFile(dir / "chosen.json"));
    EXPECT_EQ(dump["loaded"]["fighters"], 2);
    EXPECT_EQ(dump["battle"]["fighter"], 1);
    EXPECT_EQ(dump["battle"]["phase"], 1);
}

}  // namespace
