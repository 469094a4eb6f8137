// What the selections say of the item under the cursor, on the default game: a fighter's values
// as its file gives them, an enemy's best score and whether a kept replay ends in its defeat.
#include "battle/selection_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "hud/disp_loader.h"
#include "integration/default_game.h"
#include "platform/headless_platform.h"
#include "rankings/replay_summary.h"
#include "test_util.h"
#include "tooling/game_data.h"

namespace {

class SelectionInfo : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(platform_test::StartHeadlessPlatform());
        test::CopyDefaultGame(dir_.path());
        chdir_ = std::make_unique<test::ScopedChdir>(dir_.path());
        ResetSceneState();
        SettingsState& s = Settings();
        s.file = s.active = s.edit = DefaultSystemIni();
        ASSERT_TRUE(LoadGameData(false));
        ASSERT_TRUE(LoadMenusAndMaker());
        ApplyDisplaySettings(DesignCount(), LayoutCount());
    }
    void TearDown() override {
        ForgetEnemyRecords();
        ResetSceneState();
        chdir_.reset();
    }
    test::TempDir dir_;
    std::unique_ptr<test::ScopedChdir> chdir_;
};

TEST_F(SelectionInfo, AFighterShowsItsSpeedsPowerBombsLaserAndOptions) {
    // data/jiki/aegis.txt: spd=4, pow=6, stock=3, laser=1, option=1; focus is half the speed
    EXPECT_EQ(SelectionInfoLines(kBlockFighter, 0),
              (std::vector<std::string>{"SPEED 4   FOCUS 2", "POWER 6   BOMBS 3",
                                        "LASER yes   OPTIONS yes"}));
    EXPECT_TRUE(SelectionInfoLines(kBlockFighter, -1).empty());
    EXPECT_TRUE(SelectionInfoLines(kBlockFighter, 999).empty());
    EXPECT_TRUE(SelectionInfoLines(kBlockMusic, 0).empty());
}

TEST_F(SelectionInfo, AnEnemyShowsItsBestScoreAndWhetherAReplayRecordsItsDefeat) {
    EXPECT_EQ(SelectionInfoLines(kBlockEnemy, 1),
              (std::vector<std::string>{"BEST 100,000,000", "not yet defeated"}));
    ASSERT_TRUE(MakeGameFolder(kReplayFolder));
    test::WriteFile(kLastReplayPath,
                    "battle fighter=0 enemy=1 music=-1\nrecord result=defeated\n0 check 0\n");
    ForgetEnemyRecords();
    EXPECT_EQ(SelectionInfoLines(kBlockEnemy, 1)[1], "DEFEATED");
    EXPECT_EQ(SelectionInfoLines(kBlockEnemy, 0)[1], "not yet defeated");
    EXPECT_TRUE(SelectionInfoLines(kBlockEnemy, 999).empty());
}

}  // namespace
