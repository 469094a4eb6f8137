// The motion step: the fighter's shots with their stream's turn, enemy bullets with their
// pattern's turn and acceleration, the laser's growth and the bomb turning bullets into sparks.
#include "battle/shot_motion.h"

#include <gtest/gtest.h>

#include "battle/battle_definitions.h"
#include "enemies/danmaku_loader.h"
#include "fighters/fighter_control_fixture.h"

namespace fighter_test {
namespace {

// Only the integer 3 of the turn of 3.7 is applied, so the angle goes from 90 to 93. The shot
// moves 10 at its old speed and then slows to 9.5. The option shot from stream -1 keeps its angle
// of 90.
TEST_F(FighterTest, ShotsTurnByTheirStreamAndOptionShotsFlyStraight) {
    fighter->turn[2] = 3.7;  // the integer part turns
    fighter->shot_accel = -0.5;
    SpawnShot(&Player().shots, 2, 300, 400, 90.0, 10.0);
    SpawnShot(&Player().shots, -1, 300, 400, 90.0, 10.0);
    // A shot at y 0 flying upward at 20 is counted in this step's 3 moves, then it is gone, so the
    // next step counts 2.
    SpawnShot(&Player().shots, 0, 300, 0, 90.0, 20.0);  // leaves this step, still counted
    MoveShotsAndBullets(World(), BattleDefinitions());
    EXPECT_EQ(World().moved.shots, 3);
    EXPECT_EQ(Player().shots.slots[0].y, 390.0);
    EXPECT_EQ(Player().shots.slots[0].angle, 93.0);
    EXPECT_EQ(Player().shots.slots[0].speed, 9.5);
    EXPECT_EQ(Player().shots.slots[1].angle, 90.0);
    EXPECT_EQ(Player().shots.slots[2].live, 0);
    MoveShotsAndBullets(World(), BattleDefinitions());
    EXPECT_EQ(World().moved.shots, 2);
}

TEST_F(FighterTest, BulletsTurnAndAccelerateByTheEntryThatFiredThem) {
    PatternDef& entry = PatternToFill(0, 5);
    const PatternDef saved = entry;
    // With these values the bullet's angle goes from 270 to 268 and its speed from 4 to 4.25,
    // while y moves from 100 to 104 at the old speed.
    entry.theta_move = -2.0;
    entry.accel = 0.25;
    SpawnShot(EnemyBulletPool(4), 5, 300, 100, 270.0, 4.0);
    SpawnShot(EnemyBulletPool(14), 5000, 200, 100, 270.0, 4.0);  // no such entry: straight on
    MoveShotsAndBullets(World(), BattleDefinitions());
    // The shared entry is restored right after the step, so the change does not leak into later
    // tests.
    entry = saved;
    const PoolSlot& bullet = EnemyBulletPool(4)->slots[0];
    EXPECT_NEAR(bullet.y, 104.0, 1e-9);
    EXPECT_EQ(bullet.angle, 268.0);
    EXPECT_EQ(bullet.speed, 4.25);
    EXPECT_EQ(EnemyBulletPool(14)->slots[0].angle, 270.0);
    EXPECT_EQ(World().moved.bullets, 2);
}

struct LaserCase {
    int burst_time;
    int spd;
    int frames;
    int tip;
};

// The tip starts at 368. One frame at 8 gives 360 and ten frames give 288; with a burst, ten
// frames give 208, which is twice the climb. After 60 frames the tip stops at -10, and at a speed
// of -50 it stops at 480, not at 518. The x position follows the fighter's 250.7 truncated to 250.
TEST_F(FighterTest, TheLaserGrowsUpToTheTopAndFollowsTheFighter) {
    const LaserCase cases[] = {
        {0, 8, 1, 360}, {0, 8, 10, 288}, {600, 8, 10, 208}, {0, 8, 60, -10}, {0, -50, 3, 480},
    };
    for (const LaserCase& c : cases) {
        PlayerBattle().burst_time = c.burst_time;
        LaserDef& laser = fighter->laser_data;
        laser = LaserDef{};
        Player().laser = LaserInPlay{};
        Player().laser.active = 1;
        Player().laser.x = 320;
        Player().laser.y = 368;
        laser.spd = c.spd;
        Player().laser.hit = 1;
        State().x = 250.7;
        for (int f = 0; f < c.frames; f++) MoveShotsAndBullets(World(), BattleDefinitions());
        EXPECT_EQ(Player().laser.y, c.tip) << c.burst_time << " " << c.frames;
        EXPECT_EQ(Player().laser.x, 250);
        EXPECT_EQ(Player().laser.hit, 0);
        EXPECT_EQ(Player().laser.frame_counter, c.frames);
    }
}

TEST_F(FighterTest, TheBombTurnsEveryBulletIntoASparkUntilItEnds) {
    SpawnShot(EnemyBulletPool(0), 1, 300, 100, 270.0, 1.0);
    SpawnShot(EnemyBulletPool(4), 1, 310, 100, 270.0, 1.0);
    SpawnShot(EnemyBulletPool(14), 1, 320, 100, 270.0, 1.0);
    // The life of 123 survives the bomb, while x is reset to 0.
    EnemyBulletPool(14)->slots[0].life = 123;
    State().invulnerability = 0;
    Frame({kBomber});
    for (int k : {0, 4, 14}) EXPECT_EQ(EnemyBulletPool(k)->slots[0].live, 0) << k;
    EXPECT_EQ(EnemyBulletPool(14)->slots[0].x, 0.0);
    EXPECT_EQ(EnemyBulletPool(14)->slots[0].life, 123);
    EXPECT_EQ(World().moved.bullets, 0);
    // Each bullet leaves one spark: the bullets at 300, 310 and 320 give one spark in each of the
    // three shot effect pools, and pool 1's spark sits at the pool 4 bullet's x of 310.
    for (int p = 0; p < 3; p++) EXPECT_EQ(LiveEffects(ShotEffectPool(p)), 1) << p;
    EXPECT_EQ(ShotEffectPool(1).slots[0].x, 310.0);

    // bullets fired while it runs are gone at the next step
    SpawnShot(EnemyBulletPool(2), 1, 300, 100, 270.0, 1.0);
    // The bomb removes the enemy bullet but leaves the fighter's own shot alive.
    SpawnShot(&Player().shots, 0, 300, 300, 90.0, 1.0);
    Frame();
    EXPECT_EQ(EnemyBulletPool(2)->slots[0].live, 0);
    EXPECT_EQ(LiveShots(Player().shots), 1);

    // its last frame clears the fighter's shots, the laser and a running burst
    fighter->laser = 1;
    fighter->laser_data.spd = 4;
    Frames(97, {kShot});  // focus from the tenth frame: the laser runs
    ASSERT_EQ(Player().bomb.active, 1);
    ASSERT_EQ(Player().laser.active, 1);
    // The burst is set just before the last frame, to show that the bomb's end clears it.
    PlayerBattle().burst_time = 400;
    PlayerBattle().burst_level = 2;
    SpawnShot(EnemyBulletPool(3), 1, 300, 100, 270.0, 1.0);
    Frame({kShot});
    EXPECT_EQ(Player().bomb.active, 0);
    EXPECT_EQ(EnemyBulletPool(3)->slots[0].live, 0);  // the last frame still sparks
    EXPECT_EQ(LiveShots(Player().shots), 0);
    EXPECT_EQ(Player().laser.active, 0);
    EXPECT_EQ(PlayerBattle().burst_time, 0);
    EXPECT_EQ(PlayerBattle().burst_level, 0);
    // Once the bomb is over, a new bullet survives the step.
    SpawnShot(EnemyBulletPool(3), 1, 300, 100, 270.0, 1.0);
    Frame();
    EXPECT_EQ(EnemyBulletPool(3)->slots[0].live, 1);
}

}  // namespace
}  // namespace fighter_test
