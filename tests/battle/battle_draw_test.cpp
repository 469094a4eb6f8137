// The battle picture: the scales it computes and what a few probes of the headless screen show.
#include "battle/battle_draw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/battle_definitions.h"
#include "core/settings.h"
#include "enemies/enemy_def.h"
#include "hud/disp_loader.h"
#include "hud/hud_draw.h"
#include "platform/headless_platform.h"
#include "world/battle_world.h"

namespace {

using platform_test::Near;
using platform_test::Picture;
using platform_test::Rgb;

// Two fixed points of the barrier scale: 128 against 64 gives 1.5, and equal arguments give 1.0.
TEST(BattleDraw, BarrierScaleFollowsPartZero) {
    EXPECT_DOUBLE_EQ(BarrierScale(128, 64), 1.5);
    EXPECT_DOUBLE_EQ(BarrierScale(64, 64), 1.0);
}

// Example from the first case: the size 64.9 is truncated to 64, and the ratios are 64/32 = 2 and
// 64/16 = 4, so the larger one gives 4.0. When a side is zero or below it is skipped, and with no
// usable side the scale stays 1.0.
TEST(BattleDraw, EnemyPictureFitsTheCursorWithoutDividingByZero) {
    struct Case {
        double size, width, height, expected;
    };
    const Case cases[] = {
        {64.9, 32, 16, 4.0},                    // the size is truncated; the larger ratio wins
        {64, 128, 64, 1.0},  {64, 0, 32, 2.0},  // a zero side does not count
        {64, 0, 0, 1.0},     {64, -5, 0, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(EnemyPictureScale(c.size, c.width, c.height), c.expected)
            << c.width << " x " << c.height;
    }
}

// Each pair is a value and the cells its figure takes: one for the sign plus one per digit, so 7
// gives 2 and 12345 gives 6. Six is the most, as 999999 shows. A negative value such as -4 also
// takes 2.
TEST(BattleDraw, BonusLevelFigureHasTheSignAndEachDigit) {
    const int cases[][2] = {{0, 2},    {7, 2},     {10, 3},    {99, 3},     {100, 4},
                            {9999, 5}, {10000, 6}, {12345, 6}, {999999, 6}, {-4, 2}};
    for (const auto& c : cases) EXPECT_EQ(BonusFigureCells(c[0]), c[1]) << c[0];
}

// Both SetUp and TearDown reset the shared layout 0 and the enemy table, so definitions filled by
// one test do not leak into the next.
class BattleDrawPicture : public platform_test::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Settings().current_layout = 0;
        ClearEnemies();
        LayoutToFill(0) = kEmptyLayout;
    }
    void TearDown() override {
        ClearEnemies();
        LayoutToFill(0) = kEmptyLayout;
        HeadlessTest::TearDown();
    }
    // Writes a w by h image of a single ARGB colour and loads it, returning the picture handle.
    static int Solid(const char* name, int w, int h, std::uint32_t argb) {
        const std::vector<std::uint32_t> pixels(static_cast<size_t>(w * h), argb);
        return LoadGraph(platform_test::WriteImage(name, w, h, pixels, false).c_str());
    }
    // Builds a 20 by 20 part with a block, using the given image, draw order, break threshold and
    // horizontal offset from the enemy's centre.
    static EnemyPart Part(int image, int order, double hp_break, int set_x) {
        EnemyPart part{};
        part.image = image;
        part.has_block = true;
        part.order = order;
        part.set_x = set_x;
        part.size_width = 20;
        part.size_height = 20;
        part.hp_break = hp_break;
        return part;
    }
    static inline const HudLayout kEmptyLayout{};
};

// The enemy stands at (300, 200) with 50 of its 100 hit points. Red sits at the centre with order
// 0. Blue sits 100 to the right with order 31, outside the layers, so that spot stays black. Green
// sits 100 to the left and breaks at 50, so it is drawn at half brightness.
TEST_F(BattleDrawPicture, PartsOutsideTheLayersAreNotDrawnAndBreakingPartsAreHalfSeen) {
    EnemyDef& enemy = EnemyToFill(0);
    enemy.hp_max = 100;
    Boss().state.hp = 50;
    Boss().state.x = 300;
    Boss().state.y = 200;
    enemy.parts[0] = Part(Solid("red.bmp", 20, 20, 0xFFFF0000), 0, 10, 0);
    enemy.parts[1] = Part(Solid("blue.bmp", 20, 20, 0xFF0000FF), 31, 10, 100);
    enemy.parts[2] = Part(Solid("green.bmp", 20, 20, 0xFF00FF00), 5, 50, -100);
    // Every part is present with tint 256 on each channel, so any dimming the probes see can only
    // come from breaking.
    for (int p = 0; p < 3; p++) Boss().parts[p] = PartInPlay{1, 256, 256, 256};
    Battle().chosen_enemy = 0;
    DrawBattleEnemy(World(), BattleDefinitions());
    const Picture picture;
    ASSERT_TRUE(picture.Valid());
    EXPECT_TRUE(Near(picture.At(300, 200), platform_test::kRedRgb));
    EXPECT_TRUE(Near(picture.At(400, 200), platform_test::kBlackRgb)) << "order 31";
    EXPECT_TRUE(Near(picture.At(200, 200), Rgb{0, 128, 0}, 3)) << "breaking at 50 percent";
}

// Each pass samples inside the first score digit and the first high-score digit. A test battle
// must leave both black. A gauge showing 2.5 cells rounds up, so the third cell is lit and the
// fourth is not.
TEST_F(BattleDrawPicture, ScoreIsDrawnOnlyOutsideTheTestBattleAndTheGaugeRoundsUp) {
    const int white = Solid("white.bmp", 10, 10, 0xFFFFFFFF);
    HudLayout& hud = LayoutToFill(0);
    Hud().gauge_fade = 255;
    for (int& cell : hud.digit_cells) cell = white;
    hud.digit_width = 10;
    hud.score_x = 300;
    hud.score_y = 100;
    hud.score_side = 1;
    hud.high_x = 300;
    hud.high_y = 300;
    hud.high_side = 1;
    hud.gauge_image = white;
    hud.gauge = CellRow{10, 10, 600, 400, 0};
    Hud().gauge_shown = 2.5;
    for (int test_battle : {0, 1}) {
        ClearDrawScreen();
        Battle().test_battle = test_battle;
        DrawBattleHud(World(), BattleDefinitions());
        const Picture picture;
        ASSERT_TRUE(picture.Valid());
        const Rgb score = test_battle ? platform_test::kBlackRgb : platform_test::kWhiteRgb;
        EXPECT_TRUE(Near(picture.At(305, 105), score)) << "test battle " << test_battle;
        EXPECT_TRUE(Near(picture.At(305, 305), score)) << "high score, " << test_battle;
        EXPECT_TRUE(Near(picture.At(605, 385), platform_test::kWhiteRgb)) << "third cell";
        EXPECT_TRUE(Near(picture.At(605, 375), platform_test::kBlackRgb)) << "no fourth cell";
    }
    // Sets the shared battle status back out of a test battle, since the fixture's TearDown does
    // not reset it.
    Battle().test_battle = 0;
}

}  // namespace
