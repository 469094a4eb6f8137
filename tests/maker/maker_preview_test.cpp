// The maker's live preview: firing frames, the main-shot sweep, option motion, sweep and
// lock-on, and the laser slots. Driven through the preview step alone, as the update drives it.
#include "maker/maker_preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "maker/maker_test_util.h"

namespace {

using maker_test::MakerTest;

// Resets the preview on top of the maker state, so the shot pool and the preview's counters start
// empty for every test.
class MakerPreview : public MakerTest {
  protected:
    void SetUp() override {
        MakerTest::SetUp();
        ResetMakerPreview();
    }
    // One preview frame as the update runs it: counter + 1, then the step.
    static void Step() {
        // The counter goes up before the step, so the first Step runs with frame 1, which matches
        // FiringFrames counting from 1.
        M().frame++;
        StepMakerPreview();
    }
    static int LiveShots() {
        int live = 0;
        for (const PoolSlot& slot : MakerShotPool().slots) live += slot.live;
        return live;
    }
    // The frames, of the first `frames`, on which the live count grew.
    static std::vector<int> FiringFrames(int frames) {
        // Only net growth is recorded: a frame whose new shots are matched by as many shots going
        // out would not be listed.
        std::vector<int> fired;
        for (int f = 1; f <= frames; f++) {
            const int before = LiveShots();
            Step();
            if (LiveShots() > before) fired.push_back(f);
        }
        return fired;
    }
};

TEST_F(MakerPreview, MainShotVolleysFollowTheRateChoice) {
    struct Case {
        int rate;
        std::vector<int> frames;
    };
    // Within ten frames, rate 0 fires every 6 frames (1, 7), rate 1 every 4 (1, 5, 9) and rate 2
    // every 2.
    const Case cases[] = {
        {0, {1, 7}},
        {1, {1, 5, 9}},
        {2, {1, 3, 5, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // Both resets run for each case, so the frame counter and live shots of one rate do not
        // carry into the next.
        ResetMakerState();
        ResetMakerPreview();
        At(kStageShot, 0);
        M().rate_choice = c.rate;
        EXPECT_EQ(FiringFrames(10), c.frames);
    }
}

// At step 0 of the shot stage, one step puts out all kMakerShots shots: slot i comes from shot i,
// and every shot starts at (320, 400) with angle 90 and speed 24.
TEST_F(MakerPreview, DefaultVolleyIsSixteenStackedShotsStraightUp) {
    At(kStageShot, 0);
    Step();
    ASSERT_EQ(LiveShots(), kMakerShots);
    for (int i = 0; i < kMakerShots; i++) {
        const PoolSlot& slot = MakerShotPool().slots[i];
        EXPECT_EQ(slot.source, i);
        EXPECT_EQ(slot.angle, 90.0);
        EXPECT_EQ(slot.speed, 24.0);
        EXPECT_EQ(slot.x, 320.0);
        EXPECT_EQ(slot.y, 400.0);
    }
}

// The angles are read after 20 frames, once they have come to rest at the bound: the first eight
// end at -90 and the last eight at +90.
TEST_F(MakerPreview, FullSweepTurnsTheFirstEightLeftAndTheLastEightRight) {
    At(kStageShot, 10);
    M().sweep_count = 8;
    M().sweep_step = 10;
    M().sweep_min = 0;
    M().sweep_max = 180;
    M().sweep_direction = -1;  // the first frame turns it to the outward half
    for (int f = 0; f < 20; f++) Step();
    for (int i = 0; i < 8; i++) EXPECT_EQ(M().working_angle[i], -90) << i;
    for (int i = 8; i < 16; i++) EXPECT_EQ(M().working_angle[i], 90) << i;
}

TEST_F(MakerPreview, NoSweepCountOrStepKeepsEveryAngle) {
    // Variant 0 zeroes the count and variant 1 zeroes the step; either one alone must leave all
    // working angles at 0 for 100 frames.
    for (int variant = 0; variant < 2; variant++) {
        ResetMakerState();
        At(kStageShot, 8);
        M().sweep_count = variant == 0 ? 0 : 8;
        M().sweep_step = variant == 0 ? 10 : 0;
        M().sweep_min = 0;
        M().sweep_max = 180;
        for (int f = 0; f < 100; f++) Step();
        for (int i = 0; i < kMakerShots; i++) EXPECT_EQ(M().working_angle[i], 0);
    }
}

// Frames 1 to 32 are the moving-back phase (motion -1) with no shots; frames 33 to 37 move option
// 0 out to its offset of 1. Option 1 stays at (0, 0) and fires 5 shots on each of those five
// frames, and option 0 adds 5 at frame 37, giving 30. Frames 129 to 133 bring it back to 0
// exactly.
TEST_F(MakerPreview, OptionReachesItsPlaceInFiveFramesAndComesBackExactly) {
    At(kStageOption, 0);
    M().option_x[0] = 1;
    M().option_rate_choice = 2;
    for (int f = 1; f <= 32; f++) Step();  // moving back: nothing to do from (0, 0)
    EXPECT_EQ(M().option_motion, -1);
    EXPECT_EQ(LiveShots(), 0);
    for (int f = 33; f <= 37; f++) Step();
    EXPECT_EQ(M().option_offset_x[0], 1.0);
    EXPECT_EQ(M().option_offset_y[0], 0.0);
    // option 1 sits at (0, 0) and fires on every frame of the out phase; option 0 joins at 37
    EXPECT_EQ(LiveShots(), 5 * 5 + 5);
    const int before = LiveShots();
    Step();
    EXPECT_GE(LiveShots(), before + 10);  // option rate 2 fires every frame
    for (int f = 39; f <= 128; f++) Step();
    for (int f = 129; f <= 133; f++) Step();
    EXPECT_EQ(M().option_motion, -1);
    EXPECT_EQ(M().option_offset_x[0], 0.0);
}

// Option 0, 40 pixels to the left, turns past 90 toward the point above the fighter, while option
// 1 at offset 0 stays at 90.
TEST_F(MakerPreview, LockOnAimsAtThePointAboveTheFighter) {
    At(kStageOption, 10);
    M().option_x[0] = -40;
    M().option_offset_x[0] = -40.0;
    M().frame = 40;
    Step();
    EXPECT_NEAR(M().option_angle[0], 97.125, 1e-3);
    EXPECT_EQ(M().option_angle[1], 90.0);
}

// With a step of 10, the options swing 10 degrees a frame in opposite directions: the left one
// goes 80, 70, 60 and turns back at 60, and the right one mirrors it up to 120.
TEST_F(MakerPreview, OptionSweepSwingsBetweenNinetyAndItsBound) {
    At(kStageOption, 7);
    M().lock_choice = 1;
    M().option_sweep_step = 10;
    M().option_sweep_min = 60;
    M().option_sweep_max = 120;
    M().frame = 40;
    std::vector<double> left;
    std::vector<double> right;
    for (int f = 0; f < 4; f++) {
        Step();
        left.push_back(M().option_angle[0]);
        right.push_back(M().option_angle[1]);
    }
    EXPECT_EQ(left, (std::vector<double>{80, 70, 60, 70}));
    EXPECT_EQ(right, (std::vector<double>{100, 110, 120, 110}));
}

// At speed choice 2 the head starts at 400, rises 60 a frame and stops at -10; a new laser starts
// 64 frames after the first.
TEST_F(MakerPreview, LaserHeadStopsAtTheTopAfterSevenFrames) {
    At(kStageLaser, 2);
    M().laser_speed_choice = 2;
    Step();
    EXPECT_EQ(LaserPreview(2).y, 400);
    std::vector<int> heads;
    for (int f = 2; f <= 9; f++) {
        Step();
        heads.push_back(LaserPreview(2).y);
    }
    EXPECT_EQ(heads, (std::vector<int>{340, 280, 220, 160, 100, 40, -10, -10}));
    for (int f = 10; f <= 65; f++) Step();
    EXPECT_EQ(LaserPreview(2).y, 400);  // a new laser every 64 frames
}

// With laser_choice 1 no laser slot may become active, checked on each of five frames at each of
// the three stages.
TEST_F(MakerPreview, WithoutALaserNoSlotStaysActive) {
    for (int stage : {kStageBody, kStageLaser, kStageOption}) {
        ResetMakerState();
        At(stage, 0);
        M().laser_choice = 1;
        for (int f = 0; f < 5; f++) {
            Step();
            for (int i = 0; i < kLaserPreviewSlots; i++) EXPECT_EQ(LaserPreview(i).active, 0);
        }
    }
}

}  // namespace
