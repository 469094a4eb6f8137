// The HUD values that follow the fight: enemy gauge, fade, bomb-icon blink, full-gauge frames,
// burst overlay and display digits.
#include "hud/gauges.h"

#include "hud/items_fixture.h"
#include "rankings/ranking.h"

namespace items_test {
namespace {

using GaugesTest = ItemsTest;

// With the fixture's 1000 maximum hit points and 200-cell gauge, 100 hit points give a target of
// 100 / 1000 * 200 = 20; the shown length then climbs 5 per call and holds once it reaches the
// target.
TEST_F(GaugesTest, ShownLengthGrowsByFiveAndDropsAtOnce) {
    Boss().state.hp = 100;  // target 20 of 200
    const double expected_growth[] = {5.0, 10.0, 15.0, 20.0, 20.0};
    for (double expected : expected_growth) {
        UpdateGauges(World(), BattleDefinitions());
        EXPECT_DOUBLE_EQ(Hud().gauge_target, 20.0);
        EXPECT_DOUBLE_EQ(Hud().gauge_shown, expected);
    }
    // At 50 hit points the target falls to 10, and the shown length jumps straight down to it with
    // no stepping.
    Boss().state.hp = 50;
    UpdateGauges(World(), BattleDefinitions());
    EXPECT_DOUBLE_EQ(Hud().gauge_shown, 10.0);
    Boss().state.hp = 52;  // target 10.4: one step of 5 overshoots, then it drops back
    UpdateGauges(World(), BattleDefinitions());
    // From 10 the shown length rises by a whole step of 5 to 15, past the 10.4 target; the next
    // call finds it above the target and sets it equal.
    EXPECT_DOUBLE_EQ(Hud().gauge_shown, 15.0);
    UpdateGauges(World(), BattleDefinitions());
    EXPECT_DOUBLE_EQ(Hud().gauge_shown, 10.4);
}

// The fixture's boss keeps 1000 hit points, so a target of 20 can come only from the handed
// maximum of 4000 and 80 cells; the table values would give 1000 / 1000 * 200 = 200.
TEST_F(GaugesTest, GaugeFollowsTheEnemyAndLayoutItIsHanded) {
    EnemyDef handed_enemy{};
    handed_enemy.hp_max = 4000;
    HudLayout handed_layout{};
    handed_layout.gauge_pixel_max = 80;
    Definitions defs = BattleDefinitions();
    defs.enemy = &handed_enemy;
    defs.layout = &handed_layout;
    UpdateGauges(World(), defs);
    EXPECT_DOUBLE_EQ(Hud().gauge_target, 20.0) << "1000 of 4000 hit points over 80 cells";
}

TEST_F(GaugesTest, FadeRisesWhileAliveAndFallsAtZeroHitPoints) {
    // After the fixture's reset the fade starts at 0 and rises 10 per call, so 25 calls reach 250;
    // the 26th is held at 255.
    for (int frame = 0; frame < 25; frame++) UpdateGauges(World(), BattleDefinitions());
    EXPECT_EQ(Hud().gauge_fade, 250);
    UpdateGauges(World(), BattleDefinitions());
    EXPECT_EQ(Hud().gauge_fade, 255);
    Boss().state.hp = 0;
    // At zero hit points the fade falls 3 per call, from 255 to 252, and the shown length drops to
    // the zero target at once.
    UpdateGauges(World(), BattleDefinitions());
    EXPECT_EQ(Hud().gauge_fade, 252);
    EXPECT_DOUBLE_EQ(Hud().gauge_shown, 0.0);
    // A fall of 300 over 100 calls would go below zero, so the fade stops at 0.
    for (int frame = 0; frame < 100; frame++) UpdateGauges(World(), BattleDefinitions());
    EXPECT_EQ(Hud().gauge_fade, 0);
}

// A zero maximum gives a zero target and shown length rather than dividing by it.
TEST_F(GaugesTest, EnemyWithoutMaximumGivesEmptyGauge) {
    EnemyToFill(0).hp_max = 0;
    UpdateGauges(World(), BattleDefinitions());
    EXPECT_DOUBLE_EQ(Hud().gauge_target, 0.0);
    EXPECT_DOUBLE_EQ(Hud().gauge_shown, 0.0);
}

TEST_F(GaugesTest, AutomaticBombKeepsIconsFullyLit) {
    // With bomb setting 0 the icons stay at 255 whatever the fade is.
    Settings().active.bomb = 0;
    Hud().gauge_fade = 100;
    UpdateHudValues(World(), BattleDefinitions());
    EXPECT_EQ(Hud().blink_level, 255);
}

// The blink rises by 15 up to the fade, turns every 60 frames and falls by 15 down to 0.
TEST_F(GaugesTest, BlinkFollowsDirectionAndIsHeldUnderTheFade) {
    Settings().active.bomb = 1;
    Hud().gauge_fade = 100;
    Hud().blink_level = 0;
    Hud().blink_direction = 1;
    // Each call adds 15 until 105 would pass the fade of 100, and the level is held there.
    const int rising[] = {15, 30, 45, 60, 75, 90, 100, 100};
    for (int expected : rising) {
        UpdateHudValues(World(), BattleDefinitions());
        EXPECT_EQ(Hud().blink_level, expected);
    }
    // Counting this test's calls from 1, calls 9 to 59 keep rising, and the direction turns only
    // on the 60th.
    for (int frame = 9; frame < 60; frame++) UpdateHudValues(World(), BattleDefinitions());
    EXPECT_EQ(Hud().blink_direction, 1);
    UpdateHudValues(
        World(),
        BattleDefinitions());  // frame 60: the direction turns and the level starts falling
    EXPECT_EQ(Hud().blink_direction, -1);
    EXPECT_EQ(Hud().blink_level, 85);
    // Calls 61 to 119 take off 15 each from 85, far more than it holds, so the level stops at 0.
    for (int frame = 61; frame < 120; frame++) UpdateHudValues(World(), BattleDefinitions());
    EXPECT_EQ(Hud().blink_level, 0);
    UpdateHudValues(World(), BattleDefinitions());  // frame 120: rising again
    EXPECT_EQ(Hud().blink_direction, 1);
    EXPECT_EQ(Hud().blink_level, 15);
    Hud().gauge_fade = 10;  // a fading gauge pulls the level down with it
    UpdateHudValues(World(), BattleDefinitions());
    EXPECT_EQ(Hud().blink_level, 10);
}

// The counter grows by one for each call while the gauge equals its maximum.
TEST_F(GaugesTest, FullGaugeFramesCountWhileFullAndResetBelow) {
    PlayerBattle().gauge = 1000.0;
    for (int frame = 1; frame <= 3; frame++) {
        UpdateHudValues(World(), BattleDefinitions());
        EXPECT_EQ(Hud().full_gauge_frames, frame);
    }
    PlayerBattle().gauge = 999.9;
    UpdateHudValues(World(), BattleDefinitions());
    EXPECT_EQ(Hud().full_gauge_frames, 0);
    // A gauge equal to a zero maximum does not count as full.
    PlayerBattle().gauge_max = 0.0;
    PlayerBattle().gauge = 0.0;
    UpdateHudValues(World(), BattleDefinitions());
    EXPECT_EQ(Hud().full_gauge_frames, 0);
}

// Without a burst the overlay level and direction return to 0 and 1, and the overlay is not
// started, so OverlayNow gives the layout's own start.
TEST_F(GaugesTest, OverlayRestsWithoutBurst) {
    Hud().overlay_level = 200;
    Hud().overlay_direction = -1;
    layout->overlay_speed[0] = 3.0;
    layout->overlay_start_y[0][0] = 10.0;
    UpdateHudValues(World(), BattleDefinitions());
    EXPECT_EQ(Hud().overlay_level, 0);
    EXPECT_EQ(Hud().overlay_direction, 1);
    EXPECT_FALSE(Hud().overlays[0].started);
    EXPECT_DOUBLE_EQ(OverlayNow(Hud(), 0, *layout).y[0][0], 10.0);
}

// Each layout's overlay starts where its file puts it and then runs on in the battle world, from
// battle to battle, while the layout itself stays as read.
TEST_F(GaugesTest, AnOverlayStartsFromItsLayoutAndRunsOnInTheWorld) {
    PlayerBattle().burst_level = 1;
    layout->overlay_side = 0;
    layout->overlay_height = 100;
    layout->overlay_speed[0] = 4.0;
    layout->overlay_start_y[0][0] = 10.0;
    UpdateHudValues(World(), BattleDefinitions());
    // Two calls at speed 4 move the start of 10 to 18 in the HUD's overlay, while the layout value
    // stays untouched.
    UpdateHudValues(World(), BattleDefinitions());
    EXPECT_DOUBLE_EQ(OverlayNow(Hud(), 0, *layout).y[0][0], 18.0);
    EXPECT_DOUBLE_EQ(layout->overlay_start_y[0][0], 10.0);
    ResetHudForBattle(Hud());
    EXPECT_DOUBLE_EQ(OverlayNow(Hud(), 0, *layout).y[0][0], 18.0) << "a battle start keeps it";
    RestartOverlays(&Hud());
    EXPECT_DOUBLE_EQ(OverlayNow(Hud(), 0, *layout).y[0][0], 10.0) << "the layouts read again";
    // With index kMaxLayouts, OverlayNow also gives the start read from the layout after the
    // restart.
    EXPECT_DOUBLE_EQ(OverlayNow(Hud(), kMaxLayouts, *layout).y[0][0], 10.0);
}

// Row 0 of each table moves by speed[0] and row 1 by speed[1]; a vertical overlay leaves x as it
// is.
TEST_F(GaugesTest, OverlayScrollsVerticallyAndWraps) {
    PlayerBattle().burst_level = 1;
    layout->overlay_side = 0;
    layout->overlay_height = 100;
    layout->overlay_speed[0] = 4.0;
    layout->overlay_speed[1] = -4.0;
    layout->overlay_start_y[0][0] = 10.0;
    layout->overlay_start_y[0][1] = 478.0;  // reaches 482: back by 580
    layout->overlay_start_y[1][0] = -98.0;  // reaches -102: forward by 580
    layout->overlay_start_x[0][0] = 50.0;
    UpdateHudValues(World(), BattleDefinitions());
    const OverlayScroll& overlay = Hud().overlays[0];
    // The span of 580 is 480 plus the overlay_height of 100.
    EXPECT_DOUBLE_EQ(overlay.y[0][0], 14.0);
    EXPECT_DOUBLE_EQ(overlay.y[0][1], -98.0);
    EXPECT_DOUBLE_EQ(overlay.y[1][0], 478.0);
    EXPECT_DOUBLE_EQ(overlay.x[0][0], 50.0);
}

// The horizontal span is 640 plus the overlay_width of 200, so 636 + 5 = 641 moves back by 840 to
// -199, and y is left alone.
TEST_F(GaugesTest, OverlayScrollsHorizontallyAndWraps) {
    PlayerBattle().burst_level = 2;
    layout->overlay_side = 1;
    layout->overlay_width = 200;
    layout->overlay_speed[0] = 5.0;
    layout->overlay_start_x[0][0] = 636.0;
    layout->overlay_start_y[0][0] = 7.0;
    UpdateHudValues(World(), BattleDefinitions());
    EXPECT_DOUBLE_EQ(Hud().overlays[0].x[0][0], 641.0 - 840.0);
    EXPECT_DOUBLE_EQ(Hud().overlays[0].y[0][0], 7.0);
}

// The level rises 8 per call: 31 calls reach 248, and the 32nd is held at 255 and turns the
// direction, so the next call falls back to 247.
TEST_F(GaugesTest, OverlayLevelBouncesBetweenZeroAndFull) {
    PlayerBattle().burst_level = 3;
    Hud().overlay_level = 0;
    Hud().overlay_direction = 1;
    for (int frame = 0; frame < 31; frame++) UpdateHudValues(World(), BattleDefinitions());
    EXPECT_EQ(Hud().overlay_level, 248);
    UpdateHudValues(World(), BattleDefinitions());
    EXPECT_EQ(Hud().overlay_level, 255);
    EXPECT_EQ(Hud().overlay_direction, -1);
    UpdateHudValues(World(), BattleDefinitions());
    EXPECT_EQ(Hud().overlay_level, 247);
}

TEST_F(GaugesTest, DigitsFollowScoreRecordAndBonusLevel) {
    HudDigits digits{};
    const Score score{{1234, 5, 0, 0, 9}};
    const Score lower_top{{9999, 9999, 9999, 9999, 8}};
    FillHudDigits(score, lower_top, 407, &digits);
    // The first group, 1234, is stored lowest digit first as 4, 3, 2, 1, and group 1 fills the
    // next four cells the same way.
    const int expected_low[] = {4, 3, 2, 1, 5, 0, 0, 0};
    for (int i = 0; i < 8; i++) EXPECT_EQ(digits.score[i], expected_low[i]) << i;
    // Cell 16 is the lowest digit of group 4. The record is decided by that group alone, 9 against
    // 8, even though every lower group of the top score is larger.
    EXPECT_EQ(digits.score[16], 9);
    EXPECT_EQ(digits.new_record, 1);
    EXPECT_EQ(digits.bonus_entries, 4);
    // The bonus level 407 gives 4 entries: the value 10 in cell 0, then its digits 4, 0, 7 highest
    // first. There is one entry more than the number of digits.
    EXPECT_EQ(digits.bonus[0], 10);
    EXPECT_EQ(digits.bonus[1], 4);
    EXPECT_EQ(digits.bonus[2], 0);
    EXPECT_EQ(digits.bonus[3], 7);

    FillHudDigits(score, score, 99999, &digits);
    EXPECT_EQ(digits.new_record, 0);  // an equal score is no record
    EXPECT_EQ(digits.bonus_entries, 6);
    for (int i = 1; i < 6; i++) EXPECT_EQ(digits.bonus[i], 9);

    // A top score of 10 in group 4 beats the score's 9, so there is no record whatever the lower
    // groups hold.
    const Score higher_top{{0, 0, 0, 0, 10}};
    FillHudDigits(score, higher_top, 1, &digits);
    EXPECT_EQ(digits.new_record, 0);
    EXPECT_EQ(digits.bonus_entries, 2);
    EXPECT_EQ(digits.bonus[1], 1);
}

TEST_F(GaugesTest, TestBattleLeavesDigitsAlone) {
    Battle().score = Score{{7777, 0, 0, 0, 0}};
    Battle().bonus_level = 12;
    Hud().digits = HudDigits{};
    Battle().test_battle = 1;
    // In a test battle UpdateHudValues leaves the cleared digits as they are.
    UpdateHudValues(World(), BattleDefinitions());
    EXPECT_EQ(Hud().digits.score[0], 0);
    EXPECT_EQ(Hud().digits.bonus[0], 0);
    Battle().test_battle = 0;
    // UpdateItems fills them: 7777 puts 7 in score[0], and bonus level 12 gives 10, 1 and 2.
    UpdateItems(World(), BattleDefinitions());  // the item step refreshes them
    EXPECT_EQ(Hud().digits.score[0], 7);
    EXPECT_EQ(Hud().digits.bonus[0], 10);
    EXPECT_EQ(Hud().digits.bonus[2], 2);
}

}  // namespace
}  // namespace items_test
