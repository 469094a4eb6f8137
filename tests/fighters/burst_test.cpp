// Bursts and the gauge: the press in every branch of both `bomb` settings, level-up with its time
// rule, cancels, the burst clock and a full gauge turning into a bomb.
#include "fighters/burst.h"

#include <gtest/gtest.h>

#include "battle/combat_fixture.h"
#include "enemies/enemy_behaviour.h"

namespace combat_test {
namespace {

class BurstTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Half a gauge and two bombs, so a press neither fills up nor runs out unless a test
        // changes these.
        PlayerBattle().gauge = 500.0;
        PlayerBattle().gauge_max = 1000.0;
        PlayerBattle().bombs = 2;
    }
    // Sets the gauge to exactly its maximum, the value GaugeFull() accepts.
    static void FillGauge() { PlayerBattle().gauge = PlayerBattle().gauge_max; }
};

TEST_F(BurstTest, SixBurstsLastSixHundredDownToThreeHundredFifty) {
    Settings().active.bomb = 0;
    // Each start gives 600 less 50 for every earlier start, with a floor of 350: the sixth and
    // seventh starts both get 350.
    for (const int expected : {600, 550, 500, 450, 400, 350, 350}) {
        FillGauge();
        PressBurst();
        EXPECT_EQ(PlayerBattle().burst_time, expected);
        EXPECT_EQ(PlayerBattle().burst_level, 1);
        EXPECT_EQ(PlayerBattle().gauge, 0.0);
        PressBurst();  // `bomb` 0 at level 1: a cancel
        EXPECT_EQ(PlayerBattle().burst_time, 0);
    }
    // Seven starts but the count stops at 5, where 600 - 5 × 50 is the 350 floor.
    EXPECT_EQ(PlayerBattle().bursts_started, 5);
}

TEST_F(BurstTest, LevelUpAddsTimeButNeverBeyondSixHundred) {
    Settings().active.bomb = 1;
    PlayerBattle().bombs = 3;  // at the stock: a full gauge stays a gauge
    struct Case {
        int level;
        int time;
        int started;
        int expected_time;
    };
    for (const Case c :
         {Case{1, 100, 5, 500}, Case{1, 500, 1, 600}, Case{2, 10, 3, 510}, Case{2, 599, 0, 600}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.time << " " << c.started);
        StartBurst(c.level, c.time);
        // Set after StartBurst, so the start count seen by the press is exactly the case's.
        PlayerBattle().bursts_started = c.started;
        FillGauge();
        PressBurst();
        EXPECT_EQ(PlayerBattle().burst_time, c.expected_time);
        EXPECT_EQ(PlayerBattle().burst_level, c.level + 1);
        // A level-up is not a start, so bursts_started does not change.
        EXPECT_EQ(PlayerBattle().bursts_started, c.started);
        EXPECT_EQ(PlayerBattle().gauge, 0.0);
    }
}

TEST_F(BurstTest, PressBranches) {
    struct Case {
        const char* name;
        int bomb_setting;
        int bombs;
        bool full;
        int level;  // running with 300 frames when above 0
        // expected
        int level_after;
        int time_after;
        int bombs_after;
        bool bomb_ended;
        bool bullets_cancelled;
    };
    const Case cases[] = {
        {"bomb0 bombs in hand, not full: sound only", 0, 2, false, 0, 0, 0, 2, true, false},
        {"bomb0 no bombs, not full: ignored", 0, 0, false, 0, 0, 0, 0, false, false},
        {"bomb0 full, no bombs: starts", 0, 0, true, 0, 1, 600, 0, true, true},
        {"bomb1 not full, a bomb pays", 1, 2, false, 0, 1, 600, 1, true, true},
        {"bomb1 not full, no bombs: ignored", 1, 0, false, 0, 0, 0, 0, false, false},
        {"bomb1 full keeps the bombs", 1, 2, true, 0, 1, 600, 2, true, true},
        {"bomb0 level 1 full: cancel", 0, 1, true, 1, 0, 0, 1, true, true},
        {"bomb1 level 1 full: up", 1, 1, true, 1, 2, 600, 1, true, true},
        {"bomb1 level 2 full: up", 1, 1, true, 2, 3, 600, 1, true, true},
        {"bomb1 level 3 full: cancel", 1, 1, true, 3, 0, 0, 1, true, true},
        {"bomb0 level 3 full: cancel", 0, 1, true, 3, 0, 0, 1, true, true},
        {"bomb1 level 2 not full: cancel", 1, 1, false, 2, 0, 0, 1, true, true},
        {"bomb1 level 1 not full, no bombs: cancel", 1, 0, false, 1, 0, 0, 0, true, true},
        {"bomb0 level 2 not full, no bombs: cancel", 0, 0, false, 2, 0, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().active.bomb = c.bomb_setting;
        // A fresh state for each case, so nothing carries over from the one before.
        PlayerBattle() = PlayerBattleState{};
        PlayerBattle().gauge_max = 1000.0;
        PlayerBattle().gauge = c.full ? 1000.0 : 400.0;
        PlayerBattle().bombs = c.bombs;
        PlayerBattle().bursts_started = 0;
        if (c.level > 0) StartBurst(c.level, 300);
        // A bomb in progress shows whether the press ends it.
        Player().bomb.active = 1;
        Player().bomb.timer = 40;
        Player().state.invulnerability = 0;
        ClearAllEffects();
        // One enemy bullet shows whether the press cancels the field.
        PutBullet(4, 0, 200.0, 100.0);

        PressBurst();

        EXPECT_EQ(PlayerBattle().burst_level, c.level_after);
        EXPECT_EQ(PlayerBattle().burst_time, c.time_after);
        EXPECT_EQ(PlayerBattle().bombs, c.bombs_after);
        EXPECT_EQ(Player().bomb.active, c.bomb_ended ? 0 : 1);
        EXPECT_EQ(EnemyBulletPool(4)->slots[0].live, c.bullets_cancelled ? 0 : 1);
        // A cancel leaves one shot effect and gives 10 frames of invulnerability.
        EXPECT_EQ(LiveEffects(kShotEffect1), c.bullets_cancelled ? 1 : 0);
        EXPECT_EQ(Player().state.invulnerability, c.bullets_cancelled ? 10 : 0);
        // a level-up pays with a full gauge; a start paid with a bomb and a cancel keep it
        const bool gauge_spent = c.level_after > c.level && c.full;
        EXPECT_EQ(PlayerBattle().gauge, gauge_spent ? 0.0 : (c.full ? 1000.0 : 400.0));
    }
}

TEST_F(BurstTest, StartingClearsTheFightersFireButRaisingKeepsIt) {
    Settings().active.bomb = 1;
    // Starting at level 0 clears the shot and the laser.
    PutShot(3, 300.0, 300.0);
    LaserOn(200);
    FillGauge();
    PressBurst();
    EXPECT_EQ(LiveShots(Player().shots), 0);
    EXPECT_EQ(Player().laser.active, 0);

    PutShot(3, 300.0, 300.0);
    LaserOn(200);
    PlayerBattle().bombs = 3;
    FillGauge();
    PressBurst();
    // A second full press raises the burst to level 2, and this time the shot and the laser
    // survive.
    EXPECT_EQ(PlayerBattle().burst_level, 2);
    EXPECT_EQ(LiveShots(Player().shots), 1);
    EXPECT_EQ(Player().laser.active, 1);
}

TEST_F(BurstTest, ClockRunsOutAndClearsTheField) {
    // Level 2 with two frames, so the second tick ends it.
    StartBurst(2, 2);
    Player().laser.frame_counter = 17;
    PutShot(0, 300.0, 300.0);
    LaserOn(200);
    // Set again after LaserOn, so the counter is 17 whatever LaserOn did to it.
    Player().laser.frame_counter = 17;
    PutBullet(0, 0, 200.0, 100.0);
    UpdateBurstClock(false);
    EXPECT_EQ(PlayerBattle().burst_time, 1);
    EXPECT_EQ(PlayerBattle().burst_level, 2);
    // The first tick copies the laser's frame counter into the burst state.
    EXPECT_EQ(PlayerBattle().burst_laser_counter, 17);
    EXPECT_EQ(LiveBullets(), 1);
    UpdateBurstClock(false);
    // Reaching zero ends the level and clears shots, laser and enemy bullets together.
    EXPECT_EQ(PlayerBattle().burst_time, 0);
    EXPECT_EQ(PlayerBattle().burst_level, 0);
    EXPECT_EQ(LiveShots(Player().shots), 0);
    EXPECT_EQ(Player().laser.active, 0);
    EXPECT_EQ(LiveBullets(), 0);
    // a clock with no burst does nothing
    PutBullet(0, 0, 200.0, 100.0);
    UpdateBurstClock(false);
    EXPECT_EQ(LiveBullets(), 1);
}

TEST_F(BurstTest, NoTimeIsLostWhileTheEnemyMakesItsEntry) {
    StartBurst(1, 300);
    // True means the enemy is still entering: ten such ticks take no time off the clock.
    for (int i = 0; i < 10; i++) UpdateBurstClock(true);
    EXPECT_EQ(PlayerBattle().burst_time, 300);
    UpdateBurstClock(false);
    EXPECT_EQ(PlayerBattle().burst_time, 299);
}

TEST_F(BurstTest, FullGaugeBecomesABombBelowTheStock) {
    struct Case {
        int bomb_setting;
        int bombs;
        double gauge;
        int expected_bombs;
        double expected_gauge;
    };
    // the fighter's stock is 3
    for (const Case c : {Case{1, 2, 1000.0, 3, 0.0}, Case{1, 3, 1000.0, 3, 1000.0},
                         Case{0, 2, 1000.0, 2, 1000.0}, Case{1, 2, 999.9, 2, 999.9}}) {
        SCOPED_TRACE(testing::Message() << c.bomb_setting << " " << c.bombs << " " << c.gauge);
        Settings().active.bomb = c.bomb_setting;
        PlayerBattle().bombs = c.bombs;
        PlayerBattle().gauge = c.gauge;
        GaugeToBomb();
        EXPECT_EQ(PlayerBattle().bombs, c.expected_bombs);
        EXPECT_EQ(PlayerBattle().gauge, c.expected_gauge);
    }
}

TEST_F(BurstTest, AZeroGaugeMaximumIsNeverFull) {
    Settings().active.bomb = 1;
    PlayerBattle().gauge_max = 0.0;
    PlayerBattle().gauge = 0.0;
    PlayerBattle().bombs = 0;
    GaugeToBomb();
    EXPECT_EQ(PlayerBattle().bombs, 0);
    // With a maximum of 0, a gauge of 0 does not count as full, so neither a bomb nor a burst
    // comes of it.
    EXPECT_FALSE(GaugeFull());
    PressBurst();
    EXPECT_EQ(PlayerBattle().burst_level, 0);
}

TEST_F(BurstTest, BomberAndBurstInOneFrame) {
    Settings().active.bomb = 1;
    PlayerBattle().bombs = 3;
    Player().state.invulnerability = 0;
    platform::SetScriptKey(kKeyX, true);
    platform::SetScriptKey(kKeyC, true);
    // Both keys are down in the same frame and go through a single UpdateFighter call.
    UpdateKeyboard();
    UpdateButtons();
    UpdateFighter(BattleEnemyView(Boss().state));
    platform::SetScriptKey(kKeyX, false);
    platform::SetScriptKey(kKeyC, false);
    // The bomb is ended at once by the burst start, which also cancels and grants 10 frames of
    // invulnerability.
    EXPECT_EQ(PlayerBattle().bombs, 1);  // one for the bomb, one for the burst
    EXPECT_EQ(Player().bomb.active, 0);
    EXPECT_EQ(Player().state.invulnerability, 10);
    EXPECT_EQ(PlayerBattle().burst_level, 1);
}

}  // namespace
}  // namespace combat_test
