// The enemy's entry, movement patterns, sweep and the glide back while a part breaks.
#include <algorithm>
#include <cmath>

#include "enemies/enemy_behaviour_fixture.h"

namespace enemy_behaviour_test {
namespace {

// `in` picks the entry direction (0 rises from below, 1 comes down). `frames` and `target` are the
// frame that ends the entry and the height it ends at.
struct EntryCase {
    int in;
    double start_y;
    double spd;
    int r_vertical;
    int frames;  // the frame on which the entry ends
    double target;
};

class EnemyBehaviourEntryTest : public EnemyBehaviourTest,
                                public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EnemyBehaviourEntryTest, EndsAtTheTargetHeightOnTheExpectedFrame) {
    const EntryCase& c = GetParam();
    AddPart(0);
    Enemy().in = c.in;
    Enemy().start_x = 300.0;
    Enemy().start_y = c.start_y;
    Enemy().spd = c.spd;
    Enemy().r_vertical = c.r_vertical;
    Enemy().move = 3;
    Enemy().r_horizontal = 10;
    ResetEnemyForBattle(World(), BattleDefinitions());
    // Nonzero values here show that entering clears both the phase pause and the next threshold.
    Battle().phase_pause = 7;
    Battle().next_threshold = 55;

    RunFrames(c.frames - 1);
    EXPECT_EQ(Boss().state.entering, 1);
    EXPECT_DOUBLE_EQ(Boss().state.x, 300.0) << "nothing but y moves while entering";
    EXPECT_EQ(Boss().state.move_angle, 0);
    EXPECT_EQ(Battle().phase_pause, 0);
    EXPECT_EQ(Battle().next_threshold, 0);

    RunFrames(1);
    EXPECT_EQ(Boss().state.entering, 0);
    EXPECT_DOUBLE_EQ(Boss().state.y, c.target);
    EXPECT_DOUBLE_EQ(Boss().state.base_y, c.target);
    EXPECT_DOUBLE_EQ(Boss().state.base_x, 300.0);
    EXPECT_EQ(Boss().state.move_angle, 0) << "the entry's last frame moves nothing else";
}

// Rising from 400 at speed 3 to 130 takes 270 / 3 = 90 frames. From 401 the 91st step passes 130
// and is snapped to it. Falling from -50 takes 180 / 3 = 60 frames.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyBehaviourEntryTest,
    ::testing::Values(EntryCase{0, 400.0, 3.0, 10, 90, 130.0},   // upward, target 10 x 3 + 100
                      EntryCase{0, 401.0, 3.0, 10, 91, 130.0},   // overshoot snaps to the target
                      EntryCase{1, -50.0, 3.0, 10, 60, 130.0},   // downward
                      EntryCase{1, 0.0, 0.0, 10, 100, 100.0}));  // no speed: steps of 1

// `in` 2 matches neither direction, so y stays at the start of 200, and the enemy, still entering,
// never fires.
TEST_F(EnemyBehaviourTest, EntryWithAnUnknownDirectionNeverEndsAndNeverFires) {
    AddPart(0);
    AddEntry(0);
    Enemy().in = 2;
    Enemy().spd = 2.0;
    ResetEnemyForBattle(World(), BattleDefinitions());
    RunFrames(500);
    EXPECT_EQ(Boss().state.entering, 1);
    EXPECT_DOUBLE_EQ(Boss().state.y, 200.0);
    EXPECT_EQ(AllLiveBullets(), 0);
}

struct PatternCase {
    int move;
    double x;
    double y;
};

class EnemyBehaviourPatternTest : public EnemyBehaviourTest,
                                  public ::testing::WithParamInterface<PatternCase> {};

// Speed 2, horizontal r 10, vertical r 5, base (320, 200): after 16 frames the last position was
// taken at a movement angle of 30 degrees.
TEST_P(EnemyBehaviourPatternTest, PositionAfterSixteenFrames) {
    const PatternCase& c = GetParam();
    AddPart(0);
    Enemy().spd = 2.0;
    Enemy().move = c.move;
    Enemy().r_horizontal = 10;
    Enemy().r_vertical = 5;
    StartAfterEntry();
    RunFrames(16);
    EXPECT_NEAR(Boss().state.x, c.x, 1e-9);
    EXPECT_NEAR(Boss().state.y, c.y, 1e-9);
    EXPECT_EQ(Boss().state.move_angle, 32);
}

const double kSqrt3 = std::sqrt(3.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyBehaviourPatternTest,
    ::testing::Values(PatternCase{0, 320.0, 200.0}, PatternCase{1, 330.0, 200.0},
                      PatternCase{2, 320.0, 200.0 + 5.0 * kSqrt3 - 10.0},
                      PatternCase{3, 330.0, 200.0 + 5.0 * kSqrt3 - 10.0},
                      // 16 steps of 2 to the left; y lifts by H, not H x speed
                      PatternCase{4, 288.0, 200.0 + 10.0 * kSqrt3 - 10.0},
                      PatternCase{5, 330.0, 200.0 - 5.0 * kSqrt3 - 10.0},  // cos 150
                      PatternCase{6, 330.0, 190.0},                        // cos 90
                      PatternCase{7, 320.0, 200.0}));

// With speed 1 the angle still grows by 2 a frame: 180 frames make 360, which wraps to 0, and the
// next frame gives 2.
TEST_F(EnemyBehaviourTest, MovementAngleWrapsAndStandsStillWithoutSpeed) {
    AddPart(0);
    Enemy().spd = 1.0;
    StartAfterEntry();
    RunFrames(180);
    EXPECT_EQ(Boss().state.move_angle, 0);
    RunFrames(1);
    EXPECT_EQ(Boss().state.move_angle, 2);

    // A part weight of 5 above `spd` 1 leaves a speed of 0, and then the angle does not move.
    AddPart(1, -1.0, 5.0);  // heavier than the enemy is fast
    StartAfterEntry();
    EXPECT_DOUBLE_EQ(Boss().state.speed, 0.0);
    RunFrames(10);
    EXPECT_EQ(Boss().state.move_angle, 0);
}

// Move 4 sweeps between 240 and 400, 80 pixels either side of the start of 320.
TEST_F(EnemyBehaviourTest, SweepTurnsAtEightyPixelsEitherSideOfTheStart) {
    AddPart(0);
    Enemy().spd = 2.0;
    Enemy().move = 4;
    StartAfterEntry();
    double lowest = 1e9;
    double highest = -1e9;
    for (int f = 0; f < 400; f++) {
        UpdateEnemy(World(), BattleDefinitions());
        lowest = std::min(lowest, Boss().state.x);
        highest = std::max(highest, Boss().state.x);
    }
    // the frame that reaches 240 already starts back to the right
    EXPECT_DOUBLE_EQ(lowest, 242.0);
    EXPECT_DOUBLE_EQ(highest, 400.0);
}

// Breaking part 1 at 50 hit points sets angle_mode 1, which runs the movement angle back to 0 by 4
// a frame. From 40: 9 frames reach 4 and the 10th reaches 0, where it stays.
TEST_F(EnemyBehaviourTest, BreakingEnemyGlidesBackToTheStartOfItsPattern) {
    AddPart(0);
    AddPart(1, 50.0);
    Enemy().spd = 1.0;
    Enemy().move = 1;
    Enemy().r_horizontal = 10;
    StartAfterEntry();
    Boss().state.move_angle = 40;
    DamageEnemy(World(), BattleDefinitions(), 50);
    EXPECT_EQ(Boss().state.angle_mode, 1);
    RunFrames(9);
    EXPECT_EQ(Boss().state.move_angle, 4);
    RunFrames(1);
    EXPECT_EQ(Boss().state.move_angle, 0);
    RunFrames(5);
    EXPECT_EQ(Boss().state.move_angle, 0);

    // From 300 the angle climbs instead: 14 frames reach 356, then 360, which wraps to 0.
    Boss().state.move_angle = 300;
    RunFrames(14);
    EXPECT_EQ(Boss().state.move_angle, 356);
    RunFrames(1);
    EXPECT_EQ(Boss().state.move_angle, 360);
    RunFrames(1);
    EXPECT_EQ(Boss().state.move_angle, 0);
}

}  // namespace
}  // namespace enemy_behaviour_test
