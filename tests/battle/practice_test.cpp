// The test battle's practice windows: which windows an enemy's patterns make, where a start puts
// the boss's hit points, and the keys that choose a window.
#include "battle/practice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "enemies/danmaku_loader.h"

namespace {

struct Entry {
    int no;
    double upper;
    double lower;
};

std::vector<PracticeWindow> WindowsOf(const std::vector<Entry>& entries) {
    auto patterns = std::make_unique<PatternDef[]>(kMaxPatterns);
    for (int e = 0; e < kMaxPatterns; e++) patterns[e].no = -1;
    for (size_t i = 0; i < entries.size(); i++) {
        patterns[i].no = entries[i].no;
        patterns[i].hp_upper = entries[i].upper;
        patterns[i].hp_lower = entries[i].lower;
    }
    return PracticeWindows(patterns.get());
}

TEST(Practice, WindowsAreTheDistinctUpperBoundsHighestFirst) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<PracticeWindow> windows = WindowsOf({
        {0, 100, 60},
        {1, 100, 60},  // two entries of one window
        {0, 30, -1},
        {2, 60, 30},
        {0, 60, 35},   // the higher lower bound of the same upper one
        {-1, 90, 80},  // takes no part
        {3, 0, -10},   // never fires: hit points are never at or below 0
        {4, nan, 10},  // a broken bound never fires either
        {5, 20, 20},   // an empty window
    });
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0].upper, 100);
    EXPECT_EQ(windows[0].lower, 60);
    EXPECT_EQ(windows[1].upper, 60);
    EXPECT_EQ(windows[1].lower, 35);
    EXPECT_EQ(windows[2].upper, 30);
    EXPECT_EQ(windows[2].lower, -1);
    EXPECT_TRUE(PracticeWindows(nullptr).empty());
}

TEST(Practice, AStartPutsTheBossAtTheTopOfItsWindow) {
    const struct {
        int hp_max;
        double upper;
        int hp;
    } cases[] = {
        {1000, 60, 600},
        {1000, 100, 1000},
        {1000, 150, 1000},
        {7, 33.3, 2},       // 2/7 is 28.6%, 3/7 would be 42.9%
        {3, 100.0 / 3, 1},  // 1/3 in doubles is not above a third
        {10, 0.01, 1},      // never below 1: a window too thin for any whole hit point
        {2147483647, 50, 1073741823},
    };
    for (const auto& c : cases) {
        const int hp = PracticeHitPoints(c.hp_max, PracticeWindow{c.upper, 0});
        EXPECT_EQ(hp, c.hp) << c.hp_max << " at " << c.upper;
        if (c.hp > 1) {
            EXPECT_LE(static_cast<double>(hp) / c.hp_max * 100.0, c.upper);
        }
    }
}

TEST(Practice, OnlyATestBattleStartsInAWindowTheEnemyHas) {
    const std::vector<PracticeWindow> windows = {{100, 50}, {50, 0}};
    const struct {
        bool test_battle;
        int window;
        double upper;  // of the window it starts in; 0 none
    } cases[] = {
        {true, 0, 0}, {true, 1, 100}, {true, 2, 50}, {true, 3, 0}, {true, -4, 0}, {false, 1, 0},
    };
    for (const auto& c : cases) {
        BattleStatus battle{};
        battle.test_battle = c.test_battle;
        battle.practice_window = c.window;
        const std::optional<PracticeWindow> start = StartWindow(battle, windows);
        EXPECT_EQ(start.has_value() ? start->upper : 0, c.upper)
            << c.test_battle << " " << c.window;
    }
}

}  // namespace
