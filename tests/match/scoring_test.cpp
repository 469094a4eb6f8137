// Chain raises, score carries and chain breaks.
#include "match/scoring.h"

#include <gtest/gtest.h>

#include "world/battle_world.h"

namespace {

// Every test starts from a new world with hit value 10 and bonus level 1.
class ScoringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        NewWorld();
        Battle().hit_value = 10;
        Battle().bonus_level = 1;
    }
};

// A shot raise that lifts the level to L adds 20×L to the hit value: 10 + 20×2 = 50 here, then 50
// + 20×3 = 110 on the 17th hit. AddHitValueToScore then adds that 50 to the lowest score group,
// and the chain timer is 1.
TEST_F(ScoringTest, FirstShotHitOfAChainRaisesTheLevel) {
    Raise(World().status, RaiseKind::kShot);
    AddHitValueToScore(World().status);
    EXPECT_EQ(Battle().bonus_level, 2);
    EXPECT_EQ(Battle().hit_value, 50);
    EXPECT_EQ(Battle().score.group[0], 50u);
    EXPECT_EQ(Battle().chain_timer, 1);
    // hits 2..16 add to the chain only; the 17th raises the level again
    for (int i = 2; i <= 16; i++) Raise(World().status, RaiseKind::kShot);
    EXPECT_EQ(Battle().bonus_level, 2);
    Raise(World().status, RaiseKind::kShot);
    EXPECT_EQ(Battle().bonus_level, 3);
    EXPECT_EQ(Battle().hit_value, 50 + 20 * 3);
}

TEST_F(ScoringTest, EachKindHasItsOwnRhythm) {
    struct Case {
        RaiseKind kind;
        int raises;
        int expected_level;
        int expected_hit_value;
        int expected_timer;
    };
    // Laser lifts the level after 100 raises and adds 10×level, timer 100; bullet lifts it after 5
    // and adds 2×level, timer 0. One raise past each threshold lifts it again: the 101st laser
    // raise gives 30 + 10×3 = 60, the 6th bullet raise 14 + 2×3 = 20.
    const Case cases[] = {
        {RaiseKind::kLaser, 100, 2, 10 + 10 * 2, 100},
        {RaiseKind::kLaser, 101, 3, 10 + 10 * 2 + 10 * 3, 100},
        {RaiseKind::kBullet, 5, 2, 10 + 2 * 2, 0},
        {RaiseKind::kBullet, 6, 3, 10 + 2 * 2 + 2 * 3, 0},
    };
    for (const Case& c : cases) {
        // SetUp runs again so each case starts from hit value 10 and level 1 rather than from the
        // last case's chain.
        SetUp();
        for (int i = 0; i < c.raises; i++) Raise(World().status, c.kind);
        EXPECT_EQ(Battle().bonus_level, c.expected_level);
        EXPECT_EQ(Battle().hit_value, c.expected_hit_value);
        EXPECT_EQ(Battle().chain_timer, c.expected_timer);
    }
}

TEST_F(ScoringTest, BulletKillsOnlyLowerAHighChainTimer) {
    Battle().chain_timer = 80;
    Raise(World().status, RaiseKind::kBullet);
    // A bullet raise pulls a timer above 50 down to 50 and leaves a lower one alone.
    EXPECT_EQ(Battle().chain_timer, 50);
    Battle().chain_timer = 20;
    Raise(World().status, RaiseKind::kBullet);
    EXPECT_EQ(Battle().chain_timer, 20);
}

TEST_F(ScoringTest, ScoreCarriesAndStopsAtAllNines) {
    // Each group holds 0..9999 and carries into the next: 9990 + 15 = 10005 leaves 5 and carries
    // 1; 9999 + 1 = 10000 leaves 0 and carries 1 into group 2.
    Battle().score.group[0] = 9990;
    Battle().score.group[1] = 9999;
    Battle().hit_value = 15;
    AddHitValueToScore(World().status);
    EXPECT_EQ(Battle().score.group[0], 5u);
    EXPECT_EQ(Battle().score.group[1], 0u);
    EXPECT_EQ(Battle().score.group[2], 1u);

    // With every group at 9999 the score stays there instead of wrapping.
    for (unsigned int& g : Battle().score.group) g = 9999;
    AddHitValueToScore(World().status);
    for (unsigned int g : Battle().score.group) EXPECT_EQ(g, 9999u);
}

TEST_F(ScoringTest, ChainBreakDropsOneLevel) {
    struct Case {
        int level, hit_value, expected_level, expected_hit_value;
    };
    // The level drops by one but not below 1; the first case's hit value goes from 110 to 80 and
    // the other three land on 10. Every case also zeroes the timer, shot hits and items taken.
    const Case cases[] = {{3, 110, 2, 80}, {2, 25, 1, 10}, {1, 50, 1, 10}, {5, 40, 4, 10}};
    for (const Case& c : cases) {
        Battle().bonus_level = c.level;
        Battle().hit_value = c.hit_value;
        Battle().chain_timer = 7;
        Battle().shot_hits = 3;
        Battle().items_taken = 2;
        BreakChain(World().status);
        EXPECT_EQ(Battle().bonus_level, c.expected_level);
        EXPECT_EQ(Battle().hit_value, c.expected_hit_value);
        EXPECT_EQ(Battle().chain_timer, 0);
        EXPECT_EQ(Battle().shot_hits, 0);
        EXPECT_EQ(Battle().items_taken, 0);
    }
}

}  // namespace
