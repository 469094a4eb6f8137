// The maker's samples: every name in its place, the per-key scratch buffers of lines that do not
// read, and the missing file.
#include "maker/sample_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "maker/maker_test_util.h"

namespace {

using maker_test::MakerTest;

class SampleLoader : public MakerTest {};

TEST_F(SampleLoader, EveryNameLandsInItsTable) {
    const SampleData& s = Samples();
    EXPECT_STREQ(s.body_names[0][0], "s/body0_0.png");
    EXPECT_STREQ(s.body_names[2][9], "s/body2_9.png");
    EXPECT_STREQ(s.solid_names[4], "s/solid4.png");
    EXPECT_STREQ(s.beam_names[9], "s/beam9.png");
    EXPECT_STREQ(s.bomb_name, "s/bomb.png");
    EXPECT_STREQ(s.laser_names[1][3], "s/laser1_3.png");
    EXPECT_STREQ(s.bottom_names[2][0], "s/bottom2_0.png");
    EXPECT_STREQ(s.top_names[2][9], "s/top2_9.png");
    EXPECT_STREQ(s.option_names[2], "s/option2.png");
}

TEST_F(SampleLoader, OnlyBodyLinesLeaveTheOtherTablesEmpty) {
    std::string bodies = maker_test::SampleIni().substr(0);
    bodies = bodies.substr(0, bodies.find("solid="));
    test::WriteFile(Path("data/load/sample.ini"), bodies);
    ASSERT_TRUE(LoadSamples());
    const SampleData& s = Samples();
    EXPECT_STREQ(s.body_names[2][9], "s/body2_9.png");
    EXPECT_STREQ(s.solid_names[0], "");
    EXPECT_STREQ(s.top_names[2][9], "");
    EXPECT_STREQ(s.option_names[0], "");
    EXPECT_EQ(s.option[0], -1);
    // the maker still runs and draws
    Frames(3);
}

TEST_F(SampleLoader, ALineThatDoesNotReadTakesTheKeysLastName) {
    std::string text = maker_test::SampleIni();
    const std::string line = "solid=s/solid3.png\n";
    text.replace(text.find(line), line.size(), "wrong\n");
    test::WriteFile(Path("data/load/sample.ini"), text);
    ASSERT_TRUE(LoadSamples());
    EXPECT_STREQ(Samples().solid_names[3], "s/solid2.png");
}

TEST_F(SampleLoader, AMissingFileIsLoggedAndRefused) {
    std::filesystem::remove(Path("data/load/sample.ini"));
    test::WriteFile(Path("data/error.txt"), "");
    EXPECT_FALSE(LoadSamples());
    EXPECT_EQ(test::ReadFile(Path("data/error.txt")), "FILE NAME -> data/load/sample.ini\n");
}

TEST_F(SampleLoader, LoadingResetsTheWorkingState) {
    M().stock = 0;
    M().stage = kStageSave;
    ASSERT_TRUE(LoadSamples());
    EXPECT_EQ(M().stock, 3);
    EXPECT_EQ(M().stage, kStageBody);
}

}  // namespace
