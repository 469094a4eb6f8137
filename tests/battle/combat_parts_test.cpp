// Combat against the enemy's parts: shot and laser damage, the gauge they fill, the chain they
// keep, the bomb, the chain's decay and the burst's drain.
#include <gtest/gtest.h>

#include "battle/battle_definitions.h"
#include "battle/combat_fixture.h"
#include "match/scoring.h"

namespace combat_test {
namespace {

using CombatPartsTest = CombatTest;

// Each case resets the hit points to 100000, so the damage reads straight off the difference: 100
// with no burst, then 130, 160 and 200 for burst levels 1 to 3.
TEST_F(CombatPartsTest, ShotDamageGrowsWithTheBurstLevel) {
    struct Case {
        int level;
        int damage;
    };
    for (const Case c : {Case{0, 100}, Case{1, 130}, Case{2, 160}, Case{3, 200}}) {
        SCOPED_TRACE(c.level);
        Boss().state.hp = 100000;
        // Level 0 starts no burst, so its case measures the shot's base damage.
        if (c.level > 0) StartBurst(c.level);
        PutShot(7, 320.0, 100.0);
        ResolveCombat(World(), BattleDefinitions());
        EXPECT_EQ(Hp(), 100000 - c.damage);
        EXPECT_EQ(Player().shots.slots[7].live, 0);  // the shot is spent on the part
        // Clearing the burst here lets the next case start from its own level rather than from
        // this case's level.
        PlayerBattle().burst_time = 0;
        PlayerBattle().burst_level = 0;
    }
}

// The edges count as touching: 342 = 340 + 2 and 298 = 300 - 2 hit, and so does 112 = 110 + 2;
// 342.5, 112.01 and 87.5 = 90 - 2.5 fall outside the square.
TEST_F(CombatPartsTest, ShotSquareTouchingTheRectangleEdgeHits) {
    // the part spans x 300..340, y 90..110; the shot's square reaches sr = 2 around it
    struct Case {
        double x;
        double y;
        bool hits;
    };
    for (const Case c :
         {Case{342.0, 100.0, true}, Case{342.5, 100.0, false}, Case{298.0, 100.0, true},
          Case{320.0, 112.0, true}, Case{320.0, 112.01, false}, Case{320.0, 87.5, false}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Boss().state.hp = 100000;
        PutShot(0, c.x, c.y);
        ResolveCombat(World(), BattleDefinitions());
        // A hit is detected by any loss of hit points, whatever the damage.
        EXPECT_EQ(Hp() < 100000, c.hits);
        // A shot that misses stays live (1); a shot that hits is spent (0).
        EXPECT_EQ(Player().shots.slots[0].live, c.hits ? 0 : 1);
    }
}

TEST_F(CombatPartsTest, AShotHitsOnlyTheFirstPartItTouches) {
    // Because this is a reference, the assignment overwrites part 1 of the fixture's enemy with an
    // exact copy of part 0, so the two parts overlap.
    EnemyPart& second = Enemy().parts[1];
    second = Enemy().parts[0];
    PutShot(0, 320.0, 100.0);
    ResolveCombat(World(), BattleDefinitions());
    // The fixture's boss starts at 1000000, and only one part's 100 is taken, even though the shot
    // touches both parts.
    EXPECT_EQ(Hp(), 1000000 - 100);
}

// A single hit from no chain leaves bonus level 2 and hit value 50, and it adds those 50 points to
// the lowest score group.
TEST_F(CombatPartsTest, FirstHitOfAChainRaisesTheLevelAndScores) {
    PutShot(0, 320.0, 100.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Battle().bonus_level, 2);
    EXPECT_EQ(Battle().hit_value, 50);
    EXPECT_EQ(Battle().score.group[0], 50u);
    EXPECT_EQ(Battle().chain_timer, 1);  // a hit frame does not decay the chain
}

// Under a bomb a shot hit still scores 10 points, but shot_hits stays at 0, so the chain does not
// grow.
TEST_F(CombatPartsTest, ShotHitsDuringABombScoreWithoutRaisingTheChain) {
    Player().bomb.active = 1;
    Player().bomb.timer = 50;
    fighter->pow = 0;  // the bomb's own damage then leaves the hit points alone
    PutShot(0, 320.0, 100.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Battle().shot_hits, 0);
    EXPECT_EQ(Battle().score.group[0], 10u);
}

// Fifteen hits leave the gauge untouched with the count at 15. The sixteenth hit adds one step,
// 1.0 with no burst or 0.7 at level 3, and the seventeenth starts the count again at 1.
TEST_F(CombatPartsTest, SixteenShotHitsFillTheGaugeByOneStep) {
    struct Case {
        int level;
        double growth;
    };
    for (const Case c : {Case{0, 1.0}, Case{3, 0.7}}) {
        SCOPED_TRACE(c.level);
        // Without this reset, the first case's leftover count of 1 would make the second case's
        // count 16 after its first frame.
        ResetCombatForBattle(World().status);
        PlayerBattle().gauge = 500.0;
        if (c.level > 0) StartBurst(c.level);
        // Slots 0 to 14 all sit at the part's centre, so all 15 shots hit in the same frame.
        for (int s = 0; s < 15; s++) PutShot(s, 320.0, 100.0);
        ResolveCombat(World(), BattleDefinitions());
        EXPECT_EQ(PlayerBattle().gauge, 500.0);
        EXPECT_EQ(World().status.shot_hits_toward_gauge, 15);
        // These two shots are hits 16 and 17: the first completes the step, and the second is
        // counted toward the next one.
        PutShot(0, 320.0, 100.0);
        PutShot(1, 320.0, 100.0);
        ResolveCombat(World(), BattleDefinitions());
        EXPECT_DOUBLE_EQ(PlayerBattle().gauge, 500.0 + c.growth);
        EXPECT_EQ(World().status.shot_hits_toward_gauge, 1);
        PlayerBattle().burst_time = 0;
        PlayerBattle().burst_level = 0;
    }
}

// 999.5 + 1.0 would give 1000.5, but the gauge stops at 1000.
TEST_F(CombatPartsTest, TheGaugeNeverPassesItsMaximum) {
    PlayerBattle().gauge = 999.5;
    for (int s = 0; s < 16; s++) PutShot(s, 320.0, 100.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(PlayerBattle().gauge, 1000.0);
}

// While the enemy is entering, the shot passes through and stays live, the hit points are
// untouched, and the chain timer decays from 5 to 4 as in a frame without hits.
TEST_F(CombatPartsTest, ShotsPassThroughAnEnemyMakingItsEntry) {
    Boss().state.entering = 1;
    Battle().chain_timer = 5;
    PutShot(0, 320.0, 100.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Hp(), 1000000);
    EXPECT_EQ(Player().shots.slots[0].live, 1);
    EXPECT_EQ(Battle().chain_timer, 4);
}

TEST_F(CombatPartsTest, BeamDamagesOnePartAFrameAndStopsAtTheLowest) {
    // part 1 sits above part 0 (bottom 70), part 0 below (bottom 110)
    EnemyPart& upper = Enemy().parts[1];
    upper = Enemy().parts[0];
    // Raising the copy by 40 puts its bottom at 70, above part 0's bottom at 110.
    upper.set_y = -40;
    struct Case {
        int level;
        int damage;
    };
    for (const Case c : {Case{0, 600}, Case{3, 1200}}) {
        SCOPED_TRACE(c.level);
        Boss().state.hp = 100000;
        if (c.level > 0) StartBurst(c.level);
        // The tip starts at 20, above both parts, so the beam crosses both of them.
        LaserOn(20);
        ResolveCombat(World(), BattleDefinitions());
        EXPECT_EQ(Hp(), 100000 - c.damage);
        // The tip settles on the lower part's bottom at 110, not at 70, and only that part's
        // damage is taken.
        EXPECT_EQ(Player().laser.y, 110);
        EXPECT_EQ(Player().laser.hit, 1);
        EXPECT_EQ(Battle().laser_hits, 1);
        // Cleared so that the next case checks a count of exactly 1 of its own.
        Battle().laser_hits = 0;
        PlayerBattle().burst_time = 0;
        PlayerBattle().burst_level = 0;
    }
}

// A tip at 200 lies below part 0's bottom at 110, so the tip is left where it is and nothing is
// hit.
TEST_F(CombatPartsTest, BeamTipBelowEveryPartMissesThem) {
    LaserOn(200);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Hp(), 1000000);
    EXPECT_EQ(Player().laser.y, 200);
    EXPECT_EQ(Player().laser.hit, 0);
}

TEST_F(CombatPartsTest, ContactAddsDamageAndTheTipStaysAboveTheFighter) {
    // the fighter 30 pixels below the enemy: within (40 + 20) / 2 + 24 = 54
    Player().state.y = 130.0;
    // The damage doubles to 1200 because the beam and the contact each take 600.
    LaserOn(20);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Hp(), 1000000 - 600 - 600);
    EXPECT_EQ(Player().laser.y, 98);  // the part's bottom 110 is below 130 - 32
}

// One bomb frame lowers the chain timer from 10 to 8 and makes 30 hits of 20, which is 600 damage.
// The gauge of 0.5 ends at 0.
TEST_F(CombatPartsTest, BombFrameLowersTheChainTimerByTwoAndHitsThirtyTimes) {
    Player().bomb.active = 1;
    Player().bomb.timer = 50;
    Battle().chain_timer = 10;
    PlayerBattle().gauge = 0.5;
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Battle().chain_timer, 8);
    EXPECT_EQ(Hp(), 1000000 - 30 * 20);
    EXPECT_EQ(PlayerBattle().gauge, 0.0);
}

// The timer falls from 1 to 0, which breaks the chain: the level drops from 3 to 2, the hit value
// from 200 to 170, and shot_hits is cleared.
TEST_F(CombatPartsTest, AFrameWithoutHitsDecaysTheChainAndBreaksItAtZero) {
    Battle().chain_timer = 1;
    Battle().bonus_level = 3;
    Battle().hit_value = 200;
    Battle().shot_hits = 7;
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Battle().chain_timer, 0);
    EXPECT_EQ(Battle().bonus_level, 2);
    EXPECT_EQ(Battle().hit_value, 170);
    EXPECT_EQ(Battle().shot_hits, 0);
}

// With 0 hit points, neither the timer nor the bonus level changes, even while a burst is running.
TEST_F(CombatPartsTest, ADefeatedEnemyKeepsTheChain) {
    Boss().state.hp = 0;
    Battle().chain_timer = 5;
    StartBurst(1);
    Battle().bonus_level = 4;
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Battle().chain_timer, 5);
    EXPECT_EQ(Battle().bonus_level, 4);
}

// Each burst frame lowers the timer by 2, so 50 becomes 48. The level and hit value fall as
// listed: 10/500 to 9/450, 6000/100000 to 5998/40000, and 2/25 to 1/10. When the timer goes from 2
// to 0, the result is level 1, hit value 10, and bullet_kills cleared.
TEST_F(CombatPartsTest, ABurstDrainsTheChain) {
    struct Case {
        int level;
        int hit_value;
        int timer;
        int expected_level;
        int expected_hit_value;
        int expected_timer;
    };
    for (const Case c : {Case{10, 500, 50, 9, 450, 48}, Case{6000, 100000, 50, 5998, 40000, 48},
                         Case{2, 25, 50, 1, 10, 48}, Case{10, 500, 2, 1, 10, 0}}) {
        SCOPED_TRACE(c.level);
        StartBurst(1);
        Battle().bonus_level = c.level;
        Battle().hit_value = c.hit_value;
        Battle().chain_timer = c.timer;
        // The value 3 marks whether the chain's end clears bullet_kills; it survives in every case
        // where the timer stays above 0.
        Battle().bullet_kills = 3;
        ResolveCombat(World(), BattleDefinitions());
        EXPECT_EQ(Battle().bonus_level, c.expected_level);
        EXPECT_EQ(Battle().hit_value, c.expected_hit_value);
        EXPECT_EQ(Battle().chain_timer, c.expected_timer);
        EXPECT_EQ(Battle().bullet_kills, c.expected_timer == 0 ? 0 : 3);
    }
}

// A spark's counter moves from 0 to 1 in one frame, even though nothing was hit.
TEST_F(CombatPartsTest, SparksAdvanceEveryFrame) {
    SpawnEffect(&ShotEffectPool(2), 0, 200.0, 200.0, 1.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(EffectPool(kShotEffect2).slots[0].counter, 1);
}

}  // namespace
}  // namespace combat_test
