// The fighter's frame: firing cadence, the two movement modes, the play area, the stream swing,
// respawn and game over, bombs, the laser start and the test battle's keys.
#include "fighters/fighter_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/battle_definitions.h"
#include "fighters/fighter_control_fixture.h"

namespace fighter_test {
namespace {

TEST_F(FighterTest, BattleStartPutsTheFighterInPlay) {
    Settings().active.stock = 4;
    State() = PlayerState{};
    SpawnShot(&Player().shots, 0, 300, 300, 90.0, 1.0);
    Player().bomb.active = 1;
    Player().bomb.timer = 50;
    Player().options = OptionsInPlay{{30, 30}, {12, 12}, {60.0, 120.0}, {-1, -1}, 1, 0};
    Player().laser = LaserInPlay{1, 320, 200, 1, 40};
    ResetFighterForBattle(World(), BattleDefinitions());
    const OptionsInPlay& options = Player().options;
    for (int k = 0; k < kOptions; k++) {
        EXPECT_EQ(options.offset_x[k], 0);
        EXPECT_EQ(options.offset_y[k], 0);
        EXPECT_EQ(options.aim[k], 90.0);
    }
    EXPECT_EQ(options.deployed, 0);
    const LaserInPlay& laser = Player().laser;
    EXPECT_EQ(laser.active + laser.x + laser.y + laser.frame_counter, 0);
    EXPECT_EQ(State().alive, 1);
    EXPECT_EQ(State().x, 320.0);
    EXPECT_EQ(State().y, 400.0);
    EXPECT_EQ(State().bank, 10);
    EXPECT_EQ(State().invulnerability, 200);
    EXPECT_EQ(LiveShots(Player().shots), 0);
    EXPECT_EQ(Player().bomb.active, 0);
    EXPECT_EQ(PlayerBattle().gauge, 500.0);
    EXPECT_EQ(PlayerBattle().gauge_max, 1000.0);
    EXPECT_EQ(PlayerBattle().bombs, 3);
    EXPECT_EQ(PlayerBattle().lives, 4);
}

// Choosing a fighter gives the fighter in play what a freshly loaded fighter has, whatever the
// previous battle left; only a fighter with options has them aim up and sweep outward.
TEST_F(FighterTest, ChoosingAFighterMakesTheFighterInPlayFresh) {
    for (int option : {1, 0}) {
        SCOPED_TRACE(option);
        fighter->option = option;
        SpawnShot(&Player().shots, 0, 300, 300, 90.0, 1.0);
        Player().state = PlayerState{1, 3, 100.0, 200.0, 50, 1};
        Player().laser = LaserInPlay{1, 320, 200, 1, 40};
        Player().options = OptionsInPlay{{30, 30}, {12, 12}, {60.0, 120.0}, {-1, -1}, 1, 0};
        Player().bomb = BombInPlay{1, 20};
        fighter->base_angle[4] = 75.0;
        Player().stream_angle[4] = 30.0;
        PrepareFighterInPlay(World().player, fighter);
        const FighterInPlay& player = Player();
        EXPECT_EQ(player.stream_angle[4], 75.0);  // the streams point as the fighter file says
        EXPECT_EQ(player.state.alive, 0);
        EXPECT_EQ(player.state.bank, 10);
        EXPECT_EQ(player.state.x + player.state.y, 0.0);
        EXPECT_EQ(player.state.invulnerability + player.state.boost, 0);
        EXPECT_EQ(LiveShots(player.shots), 0);
        const LaserInPlay& laser = player.laser;
        EXPECT_EQ(laser.active + laser.x + laser.y + laser.hit + laser.frame_counter, 0);
        for (int k = 0; k < kOptions; k++) {
            EXPECT_EQ(player.options.offset_x[k] + player.options.offset_y[k], 0);
            EXPECT_EQ(player.options.aim[k], option == 1 ? 90.0 : 0.0);
            EXPECT_EQ(player.options.sweep_direction[k], option == 1 ? 1 : 0);
        }
        EXPECT_EQ(player.options.deployed, 0);
        EXPECT_EQ(player.bomb.active + player.bomb.timer, 0);
    }
}

// Frame numbers (from 1) on which 16 new shots appear while `held` is down for `frames` frames.
std::vector<int> FiringFrames(const ProjectilePool& pool, std::initializer_list<int> held,
                              int frames) {
    std::vector<int> fired;
    int before = FighterTest::LiveShots(pool);
    for (int f = 1; f <= frames; f++) {
        FighterTest::Frame(held);
        const int now = FighterTest::LiveShots(pool);
        if (now > before) {
            EXPECT_EQ(now - before, 16) << "frame " << f;
            fired.push_back(f);
        }
        before = now;
    }
    return fired;
}

TEST_F(FighterTest, HeldShotFiresOnTheCadenceFramesFromEveryStream) {
    fighter->sx[3] = -7.0;
    fighter->sy[3] = -12.0;
    Player().stream_angle[3] = 100.0;
    fighter->base_angle[3] = 100.0;
    EXPECT_EQ(FiringFrames(Player().shots, {kShot}, 9), (std::vector<int>{1, 5, 9}));
    // the first volley: stream 3 spawned at (313, 388) and has flown 9 frames at 10 px
    const PoolSlot& slot = Player().shots.slots[3];
    EXPECT_EQ(slot.source, 3);
    EXPECT_EQ(slot.angle, 100.0);
    EXPECT_EQ(slot.speed, 10.0);
    EXPECT_NEAR(slot.y, 388.0 - 9 * 10.0 * std::sin(100.0 * kPi / 180.0), 1e-9);
}

TEST_F(FighterTest, AutoFiresOnItsOwnCadenceAndSilencesShot) {
    fighter->scount = 3;
    EXPECT_EQ(FiringFrames(Player().shots, {kAuto}, 7), (std::vector<int>{1, 4, 7}));
    // Shot pressed while Auto is held: only Auto's cadence counts (Auto at 8, 9, 10)
    EXPECT_EQ(FiringFrames(Player().shots, {kAuto, kShot}, 3), (std::vector<int>{3}));
}

TEST_F(FighterTest, ScountOneFiresEveryFrame) {
    fighter->scount = 1;
    EXPECT_EQ(FiringFrames(Player().shots, {kShot}, 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(FighterTest, FocusFromTheTenthFrameMovesAtHalfSpeedAndFiresFaster) {
    std::vector<double> xs;
    for (int f = 1; f <= 13; f++) {
        Frame({kShot, kKeyLeft});
        xs.push_back(State().x);
    }
    EXPECT_EQ(xs[8], 320.0 - 9 * 4.0);  // nine normal frames at spd 4
    EXPECT_EQ(xs[9], xs[8] - 2.0);      // the tenth is focus: half step
    EXPECT_EQ(xs[12], xs[8] - 4 * 2.0);
    // volleys on 1, 5, 9 at the shot speed; 13 in focus at twice the speed
    const PoolSlot& focus_shot = Player().shots.slots[3 * 16];
    EXPECT_EQ(focus_shot.live, 1);
    EXPECT_EQ(focus_shot.speed, 20.0);
    EXPECT_EQ(Player().shots.slots[2 * 16].speed, 10.0);
}

TEST_F(FighterTest, SpeedOneMovesOnePixelInFocusMode) {
    fighter->spd = 1;
    Frames(9, {kShot});
    const double y = State().y;
    Frame({kShot, kKeyUp});
    EXPECT_EQ(State().y, y - 1.0);
}

struct CornerCase {
    int vertical;
    int horizontal;
    bool focus;
    double x;
    double y;
};

TEST_F(FighterTest, TheFighterStaysInsideThePlayArea) {
    const CornerCase cases[] = {
        {kKeyUp, kKeyLeft, false, 176.0, 26.0},
        {kKeyDown, kKeyRight, false, 464.0, 454.0},
        {kKeyUp, kKeyRight, true, 464.0, 26.0},
        {kKeyDown, kKeyLeft, true, 176.0, 454.0},
    };
    fighter->spd = 7;
    for (const CornerCase& c : cases) {
        ResetFighterForBattle(World(), BattleDefinitions());
        ResetInputCounters();
        for (int f = 0; f < 400; f++) {
            if (c.focus) {
                Frame({c.vertical, c.horizontal, kShot});
            } else {
                Frame({c.vertical, c.horizontal});
            }
            ASSERT_GE(State().x, 176.0);
            ASSERT_LE(State().x, 464.0);
            ASSERT_GE(State().y, 26.0);
            ASSERT_LE(State().y, 454.0);
        }
        EXPECT_EQ(State().x, c.x);
        EXPECT_EQ(State().y, c.y);
    }
}

TEST_F(FighterTest, BankLeansWithTheMovementAndLevelsOut) {
    Frames(3, {kKeyLeft});
    EXPECT_EQ(State().bank, 7);
    Frames(30, {kKeyRight});
    EXPECT_EQ(State().bank, 20);
    Frames(4);
    EXPECT_EQ(State().bank, 16);
    Frames(20);
    EXPECT_EQ(State().bank, 10);
}

// move_count 3: streams 0..2 low, 13..15 high, all based at 90; theta_plus 5, limits 60..120.
TEST_F(FighterTest, DownFansTheOuterStreamsAndTheyReturnWhenReleased) {
    Frame({kKeyDown});
    // -10 / +10 for Down, then one return step because neither Left nor Right is held
    EXPECT_EQ(Player().stream_angle[0], 85.0);
    EXPECT_EQ(Player().stream_angle[2], 85.0);
    EXPECT_EQ(Player().stream_angle[3], 90.0);
    EXPECT_EQ(Player().stream_angle[12], 90.0);
    EXPECT_EQ(Player().stream_angle[13], 95.0);
    EXPECT_EQ(Player().stream_angle[15], 95.0);
    Frames(20, {kKeyDown});
    EXPECT_EQ(Player().stream_angle[0], 65.0);  // held at 60 by Down, then returned once
    EXPECT_EQ(Player().stream_angle[15], 115.0);
    Frames(2);
    EXPECT_EQ(Player().stream_angle[0], 75.0);
    EXPECT_EQ(Player().stream_angle[15], 105.0);
    Frames(10);
    EXPECT_EQ(Player().stream_angle[0], 90.0);
    EXPECT_EQ(Player().stream_angle[15], 90.0);
}

TEST_F(FighterTest, LeftSwingsTheLowGroupAndRightTheHighGroup) {
    Frames(3, {kKeyLeft});
    EXPECT_EQ(Player().stream_angle[0], 75.0);
    EXPECT_EQ(Player().stream_angle[14], 90.0);  // the high group cannot go below its base
    Frames(10, {kKeyLeft});
    EXPECT_EQ(Player().stream_angle[0], 60.0);
    Frames(2, {kKeyRight});
    EXPECT_EQ(Player().stream_angle[0], 70.0);
    EXPECT_EQ(Player().stream_angle[14], 100.0);
    Frames(10, {kKeyRight});
    EXPECT_EQ(Player().stream_angle[0], 90.0);  // the low group cannot go above its base
    EXPECT_EQ(Player().stream_angle[14], 120.0);
    // focus movement brings the streams back a step for every held direction
    Frames(9, {kShot, kKeyRight});
    EXPECT_EQ(Player().stream_angle[14], 120.0);
    Frame({kShot, kKeyUp, kKeyRight});
    EXPECT_EQ(Player().stream_angle[14], 110.0);
}

TEST_F(FighterTest, AMoveCountAboveSixteenSwingsEveryStreamWithoutLeavingTheTable) {
    fighter->move_count = 40;
    Frame({kKeyDown});
    for (int i = 0; i < kStreams; i++) {
        // low then high: -10 then +10, then returned by neither rule (back at 90)
        EXPECT_EQ(Player().stream_angle[i], 90.0) << i;
    }
    fighter->move_count = -3;
    Frame({kKeyDown});
    for (int i = 0; i < kStreams; i++) EXPECT_EQ(Player().stream_angle[i], 90.0) << i;
}

struct StockCase {
    int stock_setting;
    int destructions_to_lose;
};

TEST_F(FighterTest, DestroyedFighterRespawnsUntilTheStockRunsOut) {
    const StockCase cases[] = {{0, 1}, {2, 3}};
    for (const StockCase& c : cases) {
        Settings().active.stock = c.stock_setting;
        Battle().phase = kPhasePlaying;
        ResetFighterForBattle(World(), BattleDefinitions());
        for (int d = 1; d <= c.destructions_to_lose; d++) {
            Frames(5);
            State().alive = 0;  // a hit, as combat destroys the fighter
            PlayerBattle().gauge = 800.0;
            PlayerBattle().bombs = 0;
            State().x = 200.0;
            Frames(119);
            ASSERT_EQ(State().alive, 0) << c.stock_setting << " " << d;
            ASSERT_EQ(Battle().phase, kPhasePlaying);
            Frame();
            if (d < c.destructions_to_lose) {
                EXPECT_EQ(State().alive, 1);
                EXPECT_EQ(State().x, 320.0);
                EXPECT_EQ(State().y, 400.0);
                EXPECT_EQ(State().invulnerability, 200);
                EXPECT_EQ(PlayerBattle().gauge, 1000.0);  // plus 500, held at the maximum
                EXPECT_EQ(PlayerBattle().bombs, 3);
                EXPECT_EQ(PlayerBattle().lives, c.stock_setting - d);
            } else {
                EXPECT_EQ(Battle().phase, kPhaseGameOver) << c.stock_setting;
                EXPECT_EQ(State().alive, 0);
            }
        }
    }
}

TEST_F(FighterTest, DestructionStopsTheBurstTheLaserAndTheOptions) {
    fighter->laser = 1;
    fighter->option = 1;
    fighter->option_data.set1[0] = -20;
    fighter->option_data.set2[0] = 20;
    Frames(12, {kShot});
    ASSERT_EQ(Player().laser.active, 1);
    ASSERT_EQ(Player().options.deployed, 1);
    PlayerBattle().burst_time = 300;
    PlayerBattle().burst_level = 2;
    State().alive = 0;
    Frame({kShot});
    EXPECT_EQ(Player().laser.active, 0);
    EXPECT_EQ(PlayerBattle().burst_time, 0);
    EXPECT_EQ(PlayerBattle().burst_level, 0);
    EXPECT_EQ(Player().options.offset_x[0], -8);  // three steps out, one back
    Frames(10, {kShot});
    EXPECT_EQ(Player().options.offset_x[0], 0);
    EXPECT_EQ(Player().options.deployed, 0);
}

TEST_F(FighterTest, BomberSpendsABombOnlyWhenNoneRunsAndBombsRemain) {
    PlayerBattle().bombs = 1;
    State().invulnerability = 0;
    Frame({kBomber});
    EXPECT_EQ(PlayerBattle().bombs, 0);
    EXPECT_EQ(Player().bomb.active, 1);
    EXPECT_EQ(Player().bomb.timer, 99);  // the motion step of the same frame ran once
    EXPECT_EQ(State().invulnerability, 200);
    Frame();
    Frame({kBomber});  // none left
    EXPECT_EQ(Player().bomb.timer, 97);
    EXPECT_EQ(State().invulnerability, 198);
    Frames(97);
    EXPECT_EQ(Player().bomb.active, 0);
}

TEST_F(FighterTest, FocusStartsTheLaserAndLeavingFocusEndsIt) {
    fighter->laser = 1;
    fighter->laser_data.spd = 8;
    Frames(9, {kShot});
    EXPECT_EQ(Player().laser.active, 0);
    const int shots = World().moved.shots;
    Frame({kShot});
    EXPECT_EQ(Player().laser.active, 1);
    EXPECT_EQ(Player().laser.x, 320);
    EXPECT_EQ(Player().laser.y, 400 - 32 - 8);  // started, then grown once by the motion step
    EXPECT_EQ(Player().laser.frame_counter, 1);
    Frames(4, {kShot});
    EXPECT_EQ(World().moved.shots, shots);  // no streams while the laser fires
    Frame();
    EXPECT_EQ(Player().laser.active, 0);
    EXPECT_EQ(Player().laser.y, 0);
}

TEST_F(FighterTest, OptionsDeployInFocusFireInPositionAndRetract) {
    fighter->option = 1;
    OptionsDef& options = fighter->option_data;
    options.set1[0] = -30;
    options.set1[1] = 12;
    options.set2[0] = 30;
    options.set2[1] = 12;
    options.spd = 6;
    options.sy[0] = -5;
    options.theta[1] = 10.0;
    options.theta_plus = 5.0;
    options.theta_min = 60;
    options.theta_max = 120;
    fighter->laser = 2;  // no streams and no laser in focus: only the options fire
    Frames(9, {kShot});
    const int normal_shots = World().moved.shots;
    Frames(5, {kShot});  // frames 10..14: five deploy steps of (-6, 2) and (6, 2)
    EXPECT_EQ(Player().options.offset_x[0], -30);
    EXPECT_EQ(Player().options.offset_y[0], 10);
    Frame({kShot});  // 15: y still one step short
    EXPECT_EQ(Player().options.offset_y[1], 12);
    EXPECT_EQ(World().moved.shots, normal_shots);
    Frame({kShot});  // 16: not a cadence frame
    Frame({kShot});  // 17: 17 mod 4 = 1, both fire five shots each
    EXPECT_EQ(World().moved.shots, normal_shots + 10);
    const PoolSlot& first = Player().shots.slots[normal_shots];
    EXPECT_EQ(first.source, -1);
    EXPECT_EQ(first.speed, 6.0);
    EXPECT_EQ(first.angle, 90.0);
    const PoolSlot& mirrored = Player().shots.slots[normal_shots + 6];
    EXPECT_EQ(mirrored.angle, 80.0);           // option 2 mirrors theta
    EXPECT_EQ(Player().options.aim[0], 85.0);  // the sweep turned after firing
    EXPECT_EQ(Player().options.aim[1], 95.0);
    Frame();
    EXPECT_EQ(Player().options.offset_x[0], -24);
    EXPECT_EQ(Player().options.aim[0], 90.0);
    Frames(10);
    EXPECT_EQ(Player().options.offset_x[0], 0);
    EXPECT_EQ(Player().options.offset_y[1], 0);
    EXPECT_EQ(Player().options.deployed, 0);
}

TEST_F(FighterTest, AnOptionOffsetBelowFivePixelsIsNeverReached) {
    fighter->option = 1;
    fighter->option_data.set1[0] = -4;
    fighter->option_data.set2[0] = 20;
    fighter->laser = 2;
    Frames(30, {kShot});
    EXPECT_EQ(Player().options.offset_x[0], 0);
    EXPECT_EQ(Player().options.offset_x[1], 20);
    EXPECT_EQ(World().moved.shots, 3 * 16);  // only the normal-mode volleys of frames 1, 5, 9
}

TEST_F(FighterTest, TestBattleKeysSetTheFrameBudgetAndToggleInvulnerability) {
    Frame({kKey1 + 2});
    EXPECT_EQ(FrameBudget(), kDefaultFrameBudget);  // not a test battle
    Frame();
    Battle().test_battle = 1;
    const int keys[5] = {kKey1 + 2, kKey1 + 4, kKey1 + 1, kKey1 + 3, kKey1};
    const int budgets[5] = {64, 356, 32, 128, 16};
    for (int i = 0; i < 5; i++) {
        Frame({keys[i]});
        EXPECT_EQ(FrameBudget(), budgets[i]);
    }
    State().alive = 0;
    State().x = 250.0;
    Frame({kKeySpace});
    EXPECT_EQ(State().alive, 1);
    EXPECT_EQ(State().x, 320.0);
    EXPECT_EQ(PlayerBattle().test_invulnerability, 1);
    Frames(300, {kKeySpace});  // held, not pressed again
    EXPECT_EQ(State().invulnerability, 2);
    Frame();
    Frame({kKeySpace});
    EXPECT_EQ(PlayerBattle().test_invulnerability, -1);
    EXPECT_EQ(State().invulnerability, 200);
    Frames(5);
    EXPECT_EQ(State().invulnerability, 195);
}

}  // namespace
}  // namespace fighter_test
