// The menus' shared mechanics: glide elements, highlight and half levels, cover scale.
#include "design/menu_mechanics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MenuMechanics, GlideMovesATenthPerFrameAndLandsOnSetAfterTen) {
    // The braces fill x, y, then the starting pair GlideOut returns to, then the set pair GlideIn
    // lands on; here x runs 700 to 400 and y 50 to 80, so a tenth of each distance is 30 and 3 per
    // frame.
    GlideElement item{700, 50, 700, 50, 400, 80};
    for (int frame = 1; frame <= 10; frame++) {
        GlideIn(&item);
        EXPECT_EQ(item.x, 700 - 30 * frame) << frame;
        EXPECT_DOUBLE_EQ(item.y, 50 + 3 * frame) << frame;
    }
    EXPECT_EQ(item.y, 80);
    GlideIn(&item);
    EXPECT_EQ(item.x, 400) << "a landed element stays";
    // Ten GlideOut calls must retrace the ten GlideIn steps and end exactly on the starting pair.
    for (int frame = 1; frame <= 10; frame++) GlideOut(&item);
    EXPECT_EQ(item.x, 700);
    EXPECT_EQ(item.y, 50);
}

TEST(MenuMechanics, TenTenthsThatFallShortStillLandExactlyOnTheTenthFrame) {
    // 0.1 added ten times is 0.9999999999999999
    struct Case {
        double ini;
        double set;
    };
    // The last case spans 2e9, so each step is 2e8 and the rounding error of ten added tenths is
    // largest there.
    for (const Case& c : {Case{0, 1}, Case{0, 7}, Case{-3, 0.3}, Case{1e9, -1e9}}) {
        GlideElement e{c.ini, 0, c.ini, 0, c.set, 0};
        for (int frame = 1; frame <= 9; frame++) {
            GlideIn(&e);
            // Frames 1 to 9 must still be short of the target, so the element cannot land early.
            EXPECT_NE(e.x, c.set) << c.ini << " -> " << c.set << " frame " << frame;
        }
        GlideIn(&e);
        EXPECT_EQ(e.x, c.set) << c.ini << " -> " << c.set;
    }
}

TEST(MenuMechanics, LevelsStepBy50WithinTheirBounds) {
    std::vector<int> seen;
    int level = 0;
    for (int i = 0; i < 7; i++) {
        StepHighlight(&level, true);
        seen.push_back(level);
    }
    // From 0 the level rises by 50 until 250; the next step would reach 300 and is held at 255.
    EXPECT_EQ(seen, (std::vector<int>{50, 100, 150, 200, 250, 255, 255}));
    seen.clear();
    for (int i = 0; i < 7; i++) {
        StepHighlight(&level, false);
        seen.push_back(level);
    }
    // Falling from 255 keeps the odd 5 (205, 155, ..., 5); the step after 5 would go below zero
    // and is held at 0.
    EXPECT_EQ(seen, (std::vector<int>{205, 155, 105, 55, 5, 0, 0}));

    // a cap below the level pulls it down to the cap
    level = 200;
    RaiseLevel(&level, 120);
    EXPECT_EQ(level, 120);
    level = 0;
    // From 0, a raise toward a cap of 30 stops at the cap instead of taking a full step of 50.
    RaiseLevel(&level, 30);
    EXPECT_EQ(level, 30);

    // towards 128: down by 50 from above, at once from below
    level = 255;
    SettleLevelAtHalf(&level);
    EXPECT_EQ(level, 205);
    SettleLevelAtHalf(&level);
    // 205 falls to 155, and the next step of 50 would pass 128 (105), so the level stops at 128.
    SettleLevelAtHalf(&level);
    EXPECT_EQ(level, 128);
    level = 5;
    SettleLevelAtHalf(&level);
    EXPECT_EQ(level, 128);
}

TEST(MenuMechanics, CoverScaleIsTheLargerRatioAndNeverDividesByZero) {
    struct Case {
        double width;
        double height;
        double scale;
    };
    // The values fit the larger of 640/width and 480/height; a zero or negative side drops out of
    // the choice, and with both gone the scale is 1.0.
    const Case cases[] = {
        {320, 240, 2.0}, {800, 480, 1.0}, {640, 240, 2.0}, {1280, 960, 0.5},
        {0, 240, 2.0},   {320, 0, 2.0},   {0, 0, 1.0},     {-640, -480, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(CoverScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
    }
}

TEST(MenuMechanics, PixelsTruncateTowardZeroAndHoldAbsurdPositionsOffScreen) {
    EXPECT_EQ(ToPixel(12.9), 12);
    EXPECT_EQ(ToPixel(-12.9), -12);
    // Values far beyond the screen are held at plus or minus one billion instead of overflowing an
    // int.
    EXPECT_EQ(ToPixel(1e300), 1000000000);
    EXPECT_EQ(ToPixel(-1e300), -1000000000);
}

}  // namespace
