// The enemy's phases, steps and volleys: cadence, set, chained origins, aimed angles and fans.
#include <cmath>
#include <vector>

#include "enemies/enemy_behaviour_fixture.h"
#include "enemies/enemy_firing.h"
#include "enemies/enemy_test_util.h"
#include "test_util.h"

namespace enemy_behaviour_test {
namespace {

// The step frames (counted from 1 after the entry) on which pool 0 gained bullets.
std::vector<int> VolleyFrames(int frames) {
    // Records frame f only when pool 0's live total grew since the frame before, so a frame on
    // which as many bullets vanish as appear would not be listed.
    std::vector<int> fired;
    int before = 0;
    for (int f = 1; f <= frames; f++) {
        UpdateEnemy(World(), BattleDefinitions());
        int now = 0;
        for (const PoolSlot& slot : EnemyBulletPool(0)->slots) now += slot.live;
        if (now > before) fired.push_back(f);
        before = now;
    }
    return fired;
}

// Volley timing for entry 0: `stay`, `count` and `set` go straight onto the entry, `frames` is how
// many frames to run, and `expected` is the list VolleyFrames should return.
struct CadenceCase {
    int stay;
    int count;
    int set;
    int frames;
    std::vector<int> expected;
};

class EnemyBehaviourCadenceTest : public EnemyBehaviourTest,
                                  public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(EnemyBehaviourCadenceTest, FiresOnTheExpectedStepFrames) {
    const CadenceCase& c = GetParam();
    AddPart(0);
    PatternDef& entry = AddEntry(0);
    entry.stay = c.stay;
    entry.count = c.count;
    entry.set = c.set;
    // Only entry 0 stays listed, so every new bullet in pool 0 comes from it.
    DisableOtherEntries(1);
    StartAfterEntry();
    // With stay 60 and count 30 the first volley waits out 60 frames and lands on 61, then one
    // every 30 frames: 91 and 121 within 130 frames.
    EXPECT_EQ(VolleyFrames(c.frames), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyBehaviourCadenceTest,
    ::testing::Values(CadenceCase{0, 1, 0, 4, {1, 2, 3, 4}},
                      CadenceCase{60, 30, 0, 130, {61, 91, 121}},
                      // three volleys, 150 frames of waiting, then the only step starts again
                      CadenceCase{0, 5, 3, 170, {1, 6, 11, 162, 167}}));

// Set 0 leaves entry 0 running for good, so step 0 never ends even though entry 1 waits on step 1.
TEST_F(EnemyBehaviourTest, SetZeroNeverFinishesAndHoldsItsStep) {
    AddPart(0);
    AddEntry(0).set = 0;
    AddEntry(1, 1);
    DisableOtherEntries(2);
    StartAfterEntry();
    RunFrames(1000);
    EXPECT_EQ(Boss().entries[0].running, 1);
    // Count 1 fires one volley per frame, so 1000 frames give 1000 volleys.
    EXPECT_EQ(Boss().entries[0].volley_count, 1000);
    EXPECT_EQ(Battle().step, 0);
    EXPECT_EQ(Battle().step_frame, 1000);
}

// Each step holds one entry that fires a single volley; a step moves on 151 frames after it
// starts, step_frame restarts at 0, and entry 0 is running again for its next turn.
TEST_F(EnemyBehaviourTest, StepsAdvanceAfterTheWaitAndCycleBackToZero) {
    AddPart(0);
    AddEntry(0, 0).set = 1;
    AddEntry(1, 1).set = 1;
    PatternDef& broken = AddEntry(2, 0);  // as the loader marks a `count` of 0
    broken.count = 0;
    // Count 0 with can_fire 0 is the shape the loader gives an entry it rejects.
    broken.can_fire = 0;
    DisableOtherEntries(3);
    StartAfterEntry();
    RunFrames(150);
    EXPECT_EQ(Battle().step, 0);
    RunFrames(1);  // the broken entry does not hold the step up
    EXPECT_EQ(Battle().step, 1);
    EXPECT_EQ(Battle().step_frame, 0);
    EXPECT_EQ(Boss().entries[0].running, 1);
    RunFrames(151);
    EXPECT_EQ(Battle().step, 0);
    // The two bullets are entry 0's first volley and entry 1's single volley; the frame that wraps
    // back to step 0 fires nothing new.
    EXPECT_EQ(LiveBullets(0), 2);
}

// Hit-point windows 100-70, 70-40 and 40-0 split the entries into three phases, and only the first
// fires at the start.
TEST_F(EnemyBehaviourTest, PhaseChangeAtSeventyPercentPausesAndCancelsBullets) {
    AddPart(0);
    PatternDef& first = AddEntry(0);
    first.hp_lower = 70.0;
    // Count 10 fires on frames 1, 11 and 21, which is the 3 bullets checked after 25 frames.
    first.count = 10;
    PatternDef& second = AddEntry(1);
    second.hp_upper = 70.0;
    second.hp_lower = 40.0;
    second.type = 4;
    PatternDef& third = AddEntry(2);
    third.hp_upper = 40.0;
    third.hp_lower = 0.0;
    DisableOtherEntries(3);
    StartAfterEntry();
    RunFrames(25);
    ASSERT_EQ(LiveBullets(0), 3);

    DamageEnemy(World(), BattleDefinitions(), 29);
    RunFrames(1);
    EXPECT_EQ(Battle().phase_pause, 0) << "71 % is still above the threshold";
    EXPECT_EQ(Battle().next_threshold, 70);

    // Reaching exactly 70 crosses the threshold: the pause starts, and the frame that starts it
    // already counts down by one. The step restarts, and every bullet turns into a spark.
    DamageEnemy(World(), BattleDefinitions(), 1);
    RunFrames(1);
    EXPECT_EQ(Battle().phase_pause, kPhaseChangePause - 1);
    EXPECT_EQ(Battle().step, 0);
    EXPECT_EQ(Battle().step_frame, 0);
    EXPECT_EQ(AllLiveBullets(), 0);
    EXPECT_EQ(LiveEffects(kShotEffect0), 3) << "pool 0 sparks into shot pool 0";

    // No entry fires while the pause runs down.
    RunFrames(kPhaseChangePause - 1);
    EXPECT_EQ(AllLiveBullets(), 0);
    EXPECT_EQ(Battle().phase_pause, 0);
    RunFrames(1);
    // Entry 1's type 4 sends its bullet to pool 4; entry 0 is outside its window and stays silent.
    EXPECT_EQ(LiveBullets(4), 1) << "the 70-40 window fires";
    EXPECT_EQ(LiveBullets(0), 0);
}

// Part 3 sits at (10, -20) with its muzzle 3 right and 4 down. Entry 5 fires from it into pool 2
// because its type is 2.
TEST_F(EnemyBehaviourTest, VolleyFromAPartStartsAtItsMuzzleInWholePixels) {
    EnemyPart& part = AddPart(3);
    AddPart(0);
    part.set_x = 10;
    part.set_y = -20;
    part.shot_x = 3;
    part.shot_y = 4;
    PatternDef& entry = AddEntry(5);
    entry.set_on = 3;
    entry.type = 2;
    entry.direction = -90.0;
    DisableOtherEntries(6);
    // Entries 0-4 are disabled so that entry 5 is the only shooter.
    for (int l = 0; l < 5; l++) PatternToFill(0, l).no = -1;
    Enemy().start_x = 100.75;
    Enemy().start_y = 50.5;
    StartAfterEntry();
    RunFrames(1);
    const PoolSlot& bullet = EnemyBulletPool(2)->slots[0];
    EXPECT_EQ(bullet.live, 1);
    EXPECT_EQ(bullet.source, 5);
    // The start position is cut to whole pixels before the offsets are added: x 100.75 → 100 + 10
    // + 3 = 113, y 50.5 → 50 - 20 + 4 = 34.
    EXPECT_DOUBLE_EQ(bullet.x, 113.0);
    EXPECT_DOUBLE_EQ(bullet.y, 34.0);
    EXPECT_DOUBLE_EQ(bullet.angle, -90.0);
    // The speed 2 comes from the fixture's `spd`, and the source 5 is the entry's index.
    EXPECT_DOUBLE_EQ(bullet.speed, 2.0);
    EXPECT_EQ(bullet.life, kSpawnLife);

    Boss().parts[3].present = 0;  // a broken-off muzzle fires nothing
    RunFrames(1);
    EXPECT_EQ(LiveBullets(2), 1);
}

// Entry 0 fires one bullet from part 0. Chained entry 1 (set_on -1) fires into pool 1, from each
// live pool-0 bullet whose source is 0.
TEST_F(EnemyBehaviourTest, ChainedEntryFiresFromTheSourceBulletsAndStopsWhenTheyAreGone) {
    AddPart(0);
    AddEntry(0).set = 1;  // one bullet, angle 0
    PatternDef& chained = AddEntry(1);
    chained.set_on = -1;
    chained.type = 1;
    chained.stay = 1;
    chained.direction = 10.0;
    DisableOtherEntries(2);
    StartAfterEntry();
    RunFrames(1);
    ASSERT_EQ(LiveBullets(0), 1);
    SpawnShot(EnemyBulletPool(0), 0, 200, 150, 30.0, 1.0);  // another bullet of the source
    SpawnShot(EnemyBulletPool(0), 7, 250, 150, 30.0, 1.0);  // someone else's
    // The second source bullet sits at a fractional x to show the chained origin is cut to whole
    // pixels: 200.7 → 200.
    EnemyBulletPool(0)->slots[1].x = 200.7;

    RunFrames(1);
    ASSERT_EQ(LiveBullets(1), 2);
    const PoolSlot* out = EnemyBulletPool(1)->slots;
    // Entry 0's bullet is still read at the muzzle, (320, 200).
    EXPECT_DOUBLE_EQ(out[0].x, 320.0);
    EXPECT_DOUBLE_EQ(out[0].y, 200.0);
    EXPECT_DOUBLE_EQ(out[0].angle, -10.0) << "the source's angle minus the entry's direction";
    EXPECT_DOUBLE_EQ(out[1].x, 200.0);
    // Source angle 30 minus direction 10 gives 20. The bullet at x 250 has source 7, so it spawns
    // nothing.
    EXPECT_DOUBLE_EQ(out[1].angle, 20.0);
    EXPECT_EQ(out[1].source, 1);
    EXPECT_EQ(Boss().entries[1].running, 1) << "its source's bullets still fly";

    // With both of source 0's bullets gone, the entry still runs because any live bullet in pool 0
    // keeps it going. It fires no more, though.
    for (int s = 0; s < 2; s++) EnemyBulletPool(0)->slots[s].live = 0;
    RunFrames(1);
    EXPECT_EQ(Boss().entries[1].running, 1) << "someone else's bullet keeps the pool busy";
    EnemyBulletPool(0)->slots[2].live = 0;
    RunFrames(1);
    EXPECT_EQ(LiveBullets(1), 2);
    // Once pool 0 is empty the chained entry stops, and pool 1 keeps only the two bullets from
    // before.
    EXPECT_EQ(Boss().entries[1].running, 0);
}

// Entry 0 is disabled for the start, then re-listed with no 0 so its bullets can feed the chained
// entry without it firing a volley.
TEST_F(EnemyBehaviourTest, ChainedEntryAimsOnlyWithLockOne) {
    AddPart(0);
    PatternDef& chained = AddEntry(1);
    chained.set_on = -1;
    chained.type = 1;
    chained.direction = -90.0;
    DisableOtherEntries(2);
    PatternToFill(0, 0).no = -1;
    StartAfterEntry();
    PatternToFill(0, 0).no = 0;  // a source that never fires itself
    SpawnShot(EnemyBulletPool(0), 0, 320, 100, 0.0, 1.0);

    // Lock 2 makes the chained entry fire no bullet at all. With lock 1 it turns each bullet
    // toward the fighter.
    chained.lock = 2;
    RunFrames(1);
    EXPECT_EQ(LiveBullets(1), 0);
    chained.lock = 1;
    RunFrames(1);
    ASSERT_EQ(LiveBullets(1), 1);
    // The source at (320, 100) is straight above the fighter at (320, 400), and straight down
    // comes out as -90 degrees.
    EXPECT_DOUBLE_EQ(EnemyBulletPool(1)->slots[0].angle, -90.0) << "straight down at the fighter";
}

// Origins spread around the fighter: above, beside, below, and level on either side, where a
// vertical component of 0 must not yield NaN.
struct AimCase {
    double origin_x;
    double origin_y;
};

class EnemyBehaviourAimTest : public ::testing::TestWithParam<AimCase> {};

// With a `theta` of 0 the aimed bullet flies straight at the fighter at (320, 400).
TEST_P(EnemyBehaviourAimTest, ThetaZeroPointsAtTheFighter) {
    const AimCase& c = GetParam();
    const double angle = AimedAngle(-90.0, c.origin_x, c.origin_y, 320.0, 400.0);
    ASSERT_FALSE(std::isnan(angle));
    const double r = angle * kPi / 180.0;
    const double length = std::hypot(320.0 - c.origin_x, 400.0 - c.origin_y);
    // The angle convention points along (-cos, -sin). For the origin (320, 100) the unit vector to
    // the fighter is (0, 1), which needs sin r = -1, that is -90 degrees.
    EXPECT_NEAR(-std::cos(r), (320.0 - c.origin_x) / length, 1e-6);
    EXPECT_NEAR(-std::sin(r), (400.0 - c.origin_y) / length, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyBehaviourAimTest,
                         ::testing::Values(AimCase{320.0, 100.0}, AimCase{220.0, 300.0},
                                           AimCase{400.0, 350.0}, AimCase{320.0, 450.0},
                                           AimCase{100.0, 470.0},
                                           AimCase{500.0, 400.0},    // level, to the right
                                           AimCase{150.0, 400.0}));  // level, to the left

// With zero distance there is no direction to aim at, so the base direction comes back with its
// sign flipped: -90 gives 90 and -60 gives 60.
TEST(EnemyBehaviourAimOnTheFighterTest, GivesTheMirroredBaseDirection) {
    EXPECT_DOUBLE_EQ(AimedAngle(-90.0, 320.0, 400.0, 320.0, 400.0), 90.0);
    EXPECT_DOUBLE_EQ(AimedAngle(-60.0, 10.0, 10.0, 10.0, 10.0), 60.0);
}

// The fighter stands on the muzzle, so the aim falls back to the mirrored base of 90. theta_plus1
// then turns the fan's second bullet 10 further, to 100.
TEST_F(EnemyBehaviourTest, LockedEntryAimsTheWholeFanFromThePart) {
    AddPart(0);
    PatternDef& entry = AddEntry(0);
    entry.lock = 1;
    entry.direction = -90.0;
    entry.num1 = 2;
    entry.theta_plus1 = 10.0;
    DisableOtherEntries(1);
    StartAfterEntry();
    Player().state.x = 320.0;
    Player().state.y = 200.0;  // right on the muzzle
    RunFrames(1);
    const PoolSlot* out = EnemyBulletPool(0)->slots;
    ASSERT_EQ(LiveBullets(0), 2);
    EXPECT_FALSE(std::isnan(out[0].angle));
    EXPECT_DOUBLE_EQ(out[0].angle, 90.0);
    EXPECT_DOUBLE_EQ(out[1].angle, 100.0);
}

// Rows step by theta_plus1/accel_plus1 (10, 0.5) and bullets within a row by
// theta_plus2/accel_plus2 (100, 0.25). The first volley is two rows of two: angles 0, 100, 10, 110
// and speeds 3 to 3.75.
TEST_F(EnemyBehaviourTest, FanAndCopiesFollowEveryStepOfThePattern) {
    AddPart(0);
    PatternDef& entry = AddEntry(0);
    entry.direction = 0.0;
    entry.num1 = 2;
    entry.num2 = 2;
    entry.alternate = 1;
    entry.theta_plus1 = 10.0;
    entry.theta_plus2 = 100.0;
    entry.set_theta_plus = 1000.0;
    entry.spd = 3.0;
    entry.accel_plus1 = 0.5;
    entry.accel_plus2 = 0.25;
    entry.set_accel_plus = 2.0;
    DisableOtherEntries(1);
    StartAfterEntry();
    RunFrames(2);
    // The second volley adds set_theta_plus 1000 and set_accel_plus 2, and here it fires three
    // rows of two: 1000 to 1120 at speeds 5 to 6.25.
    ASSERT_EQ(LiveBullets(0), 4 + 6);
    const PoolSlot* out = EnemyBulletPool(0)->slots;
    const double angles[] = {0, 100, 10, 110, 1000, 1100, 1010, 1110, 1020, 1120};
    const double speeds[] = {3, 3.25, 3.5, 3.75, 5, 5.25, 5.5, 5.75, 6, 6.25};
    for (int b = 0; b < 10; b++) {
        EXPECT_DOUBLE_EQ(out[b].angle, angles[b]) << b;
        EXPECT_DOUBLE_EQ(out[b].speed, speeds[b]) << b;
    }
}

// num1, num2 and alternate at kPoolSlots would ask for far more bullets than the pool holds.
// Firing stops at a full pool, and later frames add nothing.
TEST_F(EnemyBehaviourTest, FullPoolEndsAHugeVolley) {
    AddPart(0);
    PatternDef& entry = AddEntry(0);
    entry.num1 = kPoolSlots;
    entry.num2 = kPoolSlots;
    entry.alternate = kPoolSlots;
    DisableOtherEntries(1);
    StartAfterEntry();
    RunFrames(3);
    EXPECT_EQ(LiveBullets(0), kPoolSlots);
}

// The loader's `reverse` and `wide` through to the bullets fired.
class EnemyBehaviourLoadedFanTest : public enemy_test::ScratchGameTest {
  protected:
    void SetUp() override {
        ClearEnemies();
        ClearPatterns();
        NewWorld();
        Enemy().hp_max = 100;
        Enemy().start_x = 320.0;
        Enemy().start_y = 200.0;
        Enemy().parts[0].image = 1;
        Enemy().parts[0].hp_break = -1.0;
    }
    void TearDown() override {
        ClearEnemies();
        ClearPatterns();
        NewWorld();
    }
    static EnemyDef& Enemy() { return EnemyToFill(0); }

    // Writes a one-entry list and a fan file, loads them as pattern table 0, and runs one update
    // with the entry skipped. It returns the angles of pool 0's live bullets in slot order.
    static std::vector<double> FireOnce(int reverse, int num1) {
        test::WriteFile("list.txt",
                        enemy_test::Lines({"load=fan.txt", "no=0", "type=0", "hp=100,0",
                                           "reverse=" + std::to_string(reverse), "lock=0",
                                           "set_on=0", "stay=0", "set=1", "theta=90"}));
        test::WriteFile(
            "fan.txt",
            enemy_test::Lines({"num=" + std::to_string(num1) + ",1", "alternate=0", "wide=1",
                               "count=1", "spd=2", "accel=0", "theta_move=0", "theta_plus=10,0",
                               "accel_plus=0,0", "set_theta_plus=0", "set_accel_plus=0"}));
        // Clearing the table first keeps one call's entry from lingering into the next.
        ClearPatterns();
        LoadPatterns(0, "list.txt");
        ResetEnemyForBattle(World(), BattleDefinitions());
        Boss().state.entering = 0;
        UpdateEnemy(World(), BattleDefinitions());
        std::vector<double> angles;
        for (const PoolSlot& slot : EnemyBulletPool(0)->slots) {
            if (slot.live == 1) angles.push_back(slot.angle);
        }
        return angles;
    }
};

TEST_F(EnemyBehaviourLoadedFanTest, WideFanIsCentredAndReverseMirrorsIt) {
    // wide=1 centres the fan: four bullets 10 apart span 30, giving offsets -15 to 15. Three give
    // -10, 0, 10. reverse=1 turns the signs round and the order with them.
    EXPECT_EQ(FireOnce(0, 4), (std::vector<double>{-15, -5, 5, 15}));
    EXPECT_EQ(FireOnce(0, 3), (std::vector<double>{-10, 0, 10}));
    EXPECT_EQ(FireOnce(1, 4), (std::vector<double>{15, 5, -5, -15}));
}

}  // namespace
}  // namespace enemy_behaviour_test
