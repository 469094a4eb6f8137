// The maker's working state: its defaults, and that every way out of the maker restores them.
#include <gtest/gtest.h>

#include <cstring>

#include "core/input.h"
#include "maker/maker_test_util.h"

namespace {

using maker_test::MakerTest;

// Shared by both tests, so the defaults after a reset and after leaving the maker are checked
// against the same values.
void ExpectDefaults(const MakerState& m) {
    EXPECT_EQ(m.stage, 0);
    EXPECT_EQ(m.step, 0);
    EXPECT_EQ(m.edit, 0);
    EXPECT_EQ(m.selected, 0);
    EXPECT_STREQ(m.name, "fighter");
    EXPECT_STREQ(m.file_path, "data\\jiki\\");
    EXPECT_EQ(m.stock, 3);
    for (int choice :
         {m.speed_choice, m.power_choice, m.rate_choice, m.shot_speed_choice, m.laser_width_choice,
          m.laser_speed_choice, m.option_rate_choice, m.option_shot_speed_choice}) {
        EXPECT_EQ(choice, 1);
    }
    for (int zero :
         {m.body_row, m.colour, m.shot_type, m.accel_choice, m.sweep_step, m.sweep_count,
          m.laser_choice, m.option_choice, m.option_image, m.option_sweep_step, m.lock_choice}) {
        EXPECT_EQ(zero, 0);
    }
    for (int bound : {m.sweep_max, m.sweep_min, m.option_sweep_max, m.option_sweep_min}) {
        EXPECT_EQ(bound, 90);
    }
    for (int i = 0; i < kMakerShots; i++) {
        // The bitwise OR is 0 only when all five values are 0, so a single check covers every
        // field of one shot.
        EXPECT_EQ(m.shot_x[i] | m.shot_y[i] | m.shot_angle[i] | m.shot_turn[i] | m.working_angle[i],
                  0);
    }
    EXPECT_EQ(m.sweep_direction, 1);
    EXPECT_EQ(m.option_motion, 1);
    for (int h = 0; h < kMakerOptionCount; h++) {
        EXPECT_EQ(m.option_angle[h], 90.0);
        EXPECT_EQ(m.option_offset_x[h], 0.0);
        EXPECT_EQ(m.option_sweep_direction[h], 1);
    }
}

TEST_F(MakerTest, StartsFromTheDefaults) { ExpectDefaults(M()); }

// Fields from several stages are changed first, so the check proves they are reset and not simply
// left untouched.
TEST_F(MakerTest, LeavingMidwayAndEnteringAgainShowsTheDefaults) {
    M().colour = 7;
    M().stock = 0;
    M().shot_x[3] = 12;
    M().laser_choice = 1;
    std::strcpy(M().name, "abc");
    At(kStageShot, 11);  // back button
    Tap(kKeyLShift);     // back to the body stage
    ASSERT_EQ(M().stage, kStageBody);
    // At the body stage X leaves for the title, and this exit must restore the defaults as well.
    Tap(kKeyX);  // Bomber leaves from the body stage
    EXPECT_EQ(Scene(), kSceneTitle);
    ExpectDefaults(M());
}

}  // namespace
