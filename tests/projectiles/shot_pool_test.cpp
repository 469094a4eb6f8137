// Spawning into, clearing and moving through a projectile pool.
#include "projectiles/shot_pool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// A pool is 196 KB: keep it off the stack.
std::unique_ptr<ProjectilePool> EmptyPool() {
    // Each test gets its own pool, so slot state never carries over between tests.
    return std::make_unique<ProjectilePool>();
}

TEST(ShotPool, SpawnTakesTheLowestFreeSlot) {
    auto pool = EmptyPool();
    // Besides the given source, position, angle and speed, a new shot gets live 1, life 300 and
    // counter 0.
    SpawnShot(pool.get(), 4, 320, 400, 95.5, 12.5);
    const PoolSlot& first = pool->slots[0];
    EXPECT_EQ(first.source, 4);
    EXPECT_EQ(first.x, 320.0);
    EXPECT_EQ(first.y, 400.0);
    EXPECT_EQ(first.angle, 95.5);
    EXPECT_EQ(first.speed, 12.5);
    EXPECT_EQ(first.live, 1);
    EXPECT_EQ(first.life, 300);
    EXPECT_EQ(first.counter, 0);

    SpawnShot(pool.get(), -1, 1, 2, 90.0, 1.0);
    SpawnShot(pool.get(), 2, 1, 2, 90.0, 1.0);
    // Slot 1 is freed between live slots 0 and 2. This checks that the search takes the lowest
    // free slot rather than the one after the last spawn. The counter of 5 checks that a reused
    // slot is reset.
    pool->slots[1].live = 0;
    pool->slots[1].counter = 5;
    SpawnShot(pool.get(), 9, 3, 4, 90.0, 1.0);
    EXPECT_EQ(pool->slots[1].source, 9);
    EXPECT_EQ(pool->slots[1].live, 1);
    EXPECT_EQ(pool->slots[1].counter, 0);
    EXPECT_EQ(pool->slots[3].live, 0);
}

TEST(ShotPool, SpawnIntoAFullPoolDropsTheShot) {
    auto pool = EmptyPool();
    // Fills every slot, giving slot i an x of i and a source of i % 16, so each slot can be
    // recognised afterwards.
    for (int i = 0; i < kPoolSlots; i++) SpawnShot(pool.get(), i % 16, i, 100, 90.0, 1.0);
    EXPECT_EQ(pool->slots[kPoolSlots - 1].x, kPoolSlots - 1.0);
    // With no free slot the shot is lost, and the loop below checks that no slot was overwritten.
    SpawnShot(pool.get(), 99, 5, 5, 0.0, 9.0);
    for (int i = 0; i < kPoolSlots; i++) {
        ASSERT_EQ(pool->slots[i].source, i % 16) << i;
        ASSERT_EQ(pool->slots[i].x, i) << i;
    }
    SpawnShot(nullptr, 0, 0, 0, 0.0, 0.0);  // no pool: nothing to do
}

TEST(ShotPool, ClearEmptiesEverySlotAndKeepsTheHeader) {
    auto pool = EmptyPool();
    for (int i = 0; i < kPoolSlots; i++) SpawnShot(pool.get(), 1, 200, 200, 45.0, 3.0);
    pool->slots[kPoolSlots - 1].counter = 4;
    ClearPool(pool.get());
    for (const PoolSlot& slot : pool->slots) {
        // The spawned values are all positive, so a sum of zero here means every field was
        // cleared.
        ASSERT_EQ(slot.source + slot.live + slot.life + slot.counter, 0);
        ASSERT_EQ(slot.x + slot.y + slot.angle + slot.speed, 0.0);
    }
}

TEST(ShotPool, MoveStepsAlongTheOldAngleThenTurnsAndAccelerates) {
    struct MoveCase {
        const char* what;
        double x, y, angle, speed;
        int turn;
        double accel;
        double expected_x, expected_y, expected_angle, expected_speed;
    };
    // The expected positions match a step of x += -cos(angle) * speed and y += -sin(angle) *
    // speed, with angles in degrees. For example, 180 at speed 10 moves x from 320 to 330. In the
    // turn case the shot moves along 90 at the old speed to y 390; only then does the angle become
    // 93 and the speed 9.5.
    const MoveCase cases[] = {
        {"90 is up", 320, 400, 90, 10, 0, 0.0, 320, 390, 90, 10},
        {"180 moves right", 320, 400, 180, 10, 0, 0.0, 330, 400, 180, 10},
        {"0 moves left", 320, 400, 0, 10, 0, 0.0, 310, 400, 0, 10},
        {"270 moves down", 320, 400, 270, 10, 0, 0.0, 320, 410, 270, 10},
        {"turn and acceleration apply after the step", 320, 400, 90, 10, 3, -0.5, 320, 390, 93,
         9.5},
        {"negative speed flies backwards", 320, 400, 90, -2, 0, -0.5, 320, 402, 90, -2.5},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto pool = EmptyPool();
        SpawnShot(pool.get(), 0, 0, 0, c.angle, c.speed);
        pool->slots[0].x = c.x;
        pool->slots[0].y = c.y;
        MoveShot(pool.get(), 0, c.turn, c.accel);
        const PoolSlot& slot = pool->slots[0];
        EXPECT_NEAR(slot.x, c.expected_x, 1e-6);
        EXPECT_NEAR(slot.y, c.expected_y, 1e-6);
        // Angle and speed can be compared exactly because 93, 9.5 and -2.5 are exact sums in
        // double.
        EXPECT_EQ(slot.angle, c.expected_angle);
        EXPECT_EQ(slot.speed, c.expected_speed);
        EXPECT_EQ(slot.live, 1);
    }
}

TEST(ShotPool, MoveKillsWhatLeavesTheBounds) {
    struct EdgeCase {
        const char* what;
        double x, y, angle, speed;
        bool survives;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Taken together, the cases put the live area strictly inside x 90 to 550 and y -10 to 490. A
    // shot landing exactly on an edge dies, and one stopping a unit short lives.
    const EdgeCase cases[] = {
        {"reaches x 90", 100, 240, 0, 10, false},
        {"stops short of x 90", 100, 240, 0, 9, true},
        {"reaches x 550", 540, 240, 180, 10, false},
        {"reaches y -10", 320, 0, 90, 10, false},
        {"stops short of y -10", 320, 0, 90, 9, true},
        {"reaches y 490", 320, 480, 270, 10, false},
        // a direction that is not a number gives a position that is not one either
        {"angle not a number", 320, 240, nan, 5, false},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto pool = EmptyPool();
        SpawnShot(pool.get(), 6, 0, 0, c.angle, c.speed);
        pool->slots[0].x = c.x;
        pool->slots[0].y = c.y;
        // Counter 2, turn 1 and acceleration 0.5 are set so that a killed slot shows which fields
        // are cleared and which are left.
        pool->slots[0].counter = 2;
        MoveShot(pool.get(), 0, 1, 0.5);
        const PoolSlot& slot = pool->slots[0];
        EXPECT_EQ(slot.live, c.survives ? 1 : 0);
        if (!c.survives) {
            EXPECT_EQ(slot.source, 0);
            EXPECT_EQ(slot.x, 0.0);
            EXPECT_EQ(slot.y, 0.0);
            EXPECT_EQ(slot.angle, 0.0);
            // speed, life and counter stay as they were
            EXPECT_EQ(slot.speed, c.speed + 0.5);
            EXPECT_EQ(slot.life, 300);
            EXPECT_EQ(slot.counter, 2);
        }
    }
}

TEST(ShotPool, ShotFiredUpDiesInTheStepThatReachesTheTop) {
    auto pool = EmptyPool();
    SpawnShot(pool.get(), 0, 320, 400, 90.0, 10.0);
    int steps = 0;
    // The 1000-step cap ends the loop even if the shot never dies.
    while (pool->slots[0].live == 1 && steps < 1000) {
        MoveShot(pool.get(), 0, 0, 0.0);
        steps++;
    }
    EXPECT_EQ(steps, 41);  // 400 - 41 * 10 = -10
}

TEST(ShotPool, MoveOutsideThePoolDoesNothing) {
    auto pool = EmptyPool();
    SpawnShot(pool.get(), 0, 320, 400, 90.0, 10.0);
    // An index below 0, one at kPoolSlots, one far above, and a null pool all leave slot 0 at y
    // 400.
    for (int slot : {-1, kPoolSlots, 1 << 30}) MoveShot(pool.get(), slot, 0, 0.0);
    MoveShot(nullptr, 0, 0, 0.0);
    EXPECT_EQ(pool->slots[0].y, 400.0);
}

}  // namespace
