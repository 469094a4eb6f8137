// The option guns' aim: the sweep between its limits and the lock-on, including an option sitting
// exactly on the enemy.
#include <gtest/gtest.h>

#include <cmath>

#include "fighters/fighter_control_fixture.h"
#include "fighters/fighter_options.h"

namespace fighter_test {
namespace {

struct AimCase {
    const char* where;
    double ex;
    double ey;
    double aim;
};

TEST(LockOnAim, PointsAtTheEnemy) {
    // option at (300, 300)
    const AimCase cases[] = {
        {"straight above", 300.0, 100.0, 90.0}, {"above right", 350.0, 250.0, 135.0},
        {"above left", 250.0, 250.0, 45.0},     {"straight below", 300.0, 400.0, -90.0},
        {"below right", 350.0, 350.0, -135.0},  {"level right", 400.0, 300.0, -180.0},
        {"level left", 200.0, 300.0, 0.0},      {"on top", 300.0, 300.0, 90.0},
    };
    for (const AimCase& c : cases) {
        const double aim = LockOnAim(300.0, 300.0, c.ex, c.ey);
        EXPECT_NEAR(aim, c.aim, 1e-6) << c.where;
        // the aim really leads there: one step along it closes the distance
        const double r = aim * kPi / 180.0;
        const double before = std::hypot(c.ex - 300.0, c.ey - 300.0);
        const double after = std::hypot(c.ex - (300.0 - std::cos(r)), c.ey - (300.0 - std::sin(r)));
        if (before > 0.0) {
            EXPECT_LT(after, before) << c.where;
        }
    }
}

TEST_F(FighterTest, SweepTurnsBetweenStraightUpAndItsLimit) {
    fighter->option = 1;
    OptionsDef& options = fighter->option_data;
    options.lock = 0;
    options.theta_plus = 20.0;
    options.theta_min = 50;
    options.theta_max = 150;
    const double left[] = {70.0, 50.0, 70.0, 90.0, 70.0};
    const double right[] = {110.0, 130.0, 150.0, 130.0, 110.0};
    for (int i = 0; i < 5; i++) {
        UpdateOptionAim(World().player, *fighter, 0, 0.0, 0.0);
        UpdateOptionAim(World().player, *fighter, 1, 0.0, 0.0);
        EXPECT_EQ(Player().options.aim[0], left[i]) << i;
        EXPECT_EQ(Player().options.aim[1], right[i]) << i;
    }
    options.lock = 7;  // any other lock keeps the aim
    UpdateOptionAim(World().player, *fighter, 0, 0.0, 0.0);
    EXPECT_EQ(Player().options.aim[0], 70.0);
}

TEST_F(FighterTest, AnOptionOnTopOfTheEnemyKeepsFiniteShotsThatLeave) {
    fighter->option = 1;
    fighter->laser = 2;
    OptionsDef& options = fighter->option_data;
    options.lock = 1;
    options.spd = 5;
    options.set1[0] = -20;
    options.set1[1] = -20;
    options.set2[0] = 20;
    options.set2[1] = -20;
    options.theta[1] = 15.0;
    Boss().state.x = 300.0;  // exactly where option 1 stands
    Boss().state.y = 380.0;
    Frames(60, {kShot});
    int option_shots = 0;
    for (const PoolSlot& slot : Player().shots.slots) {
        if (slot.live != 1) continue;
        ASSERT_TRUE(std::isfinite(slot.x) && std::isfinite(slot.y) && std::isfinite(slot.angle));
        if (slot.source == -1) option_shots++;
    }
    EXPECT_GT(option_shots, 0);
    EXPECT_TRUE(std::isfinite(Player().options.aim[0]));
    // option 2 is 40 pixels right of the enemy, level with it: it aims straight left
    EXPECT_NEAR(Player().options.aim[1], 0.0, 1e-6);
    Frames(200);
    EXPECT_EQ(LiveShots(Player().shots), 0);
}

}  // namespace
}  // namespace fighter_test
