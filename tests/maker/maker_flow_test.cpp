// The maker's update: value wraps and clamps, cursor moves, edit mode, name entry, stage moves,
// sounds and leaving.
#include "maker/maker_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input.h"
#include "maker/maker_test_util.h"
#include "platform/harness.h"
#include "platform/platform.h"

namespace {

using maker_test::MakerTest;

// Every value row of every stage with the range the player walks, whether Right past the high
// end comes round to the low end, and whether a change starts the preview over.
struct ValueRow {
    int stage;
    int step;
    const char* name;
    // A pointer to member, so one loop can read and write any row's field through M().*field.
    int MakerState::*field;
    int low;
    int high;
    // How far one Right moves the value; 5 for the sweep limits, so sweep_max walks 95, 100 and so
    // on up to 180.
    int step_size;
    // When false, the row clamps at both ends instead of coming round.
    bool wraps;
    bool restarts;
};
// Steps missing from this table are the rows without a value, listed in
// RowsWithoutAValueIgnoreTheValueAxis. Only the sweep step, max and min rows clamp; every other
// row wraps.
const ValueRow kValueRows[] = {
    {kStageBody, 1, "body_row", &MakerState::body_row, 0, 2, 1, true, false},
    {kStageBody, 2, "colour", &MakerState::colour, 0, 9, 1, true, false},
    {kStageBody, 3, "speed", &MakerState::speed_choice, 0, 2, 1, true, false},
    {kStageBody, 4, "power", &MakerState::power_choice, 0, 2, 1, true, false},
    {kStageBody, 5, "stock", &MakerState::stock, 0, 6, 1, true, false},
    {kStageShot, 0, "shot_type", &MakerState::shot_type, 0, 1, 1, true, false},
    {kStageShot, 1, "rate", &MakerState::rate_choice, 0, 2, 1, true, true},
    {kStageShot, 2, "shot_speed", &MakerState::shot_speed_choice, 0, 2, 1, true, false},
    {kStageShot, 3, "accel", &MakerState::accel_choice, 0, 5, 1, true, false},
    {kStageShot, 7, "sweep_step", &MakerState::sweep_step, 0, 10, 1, false, true},
    {kStageShot, 8, "sweep_max", &MakerState::sweep_max, 90, 180, 5, false, true},
    {kStageShot, 9, "sweep_min", &MakerState::sweep_min, 0, 90, 5, false, true},
    {kStageShot, 10, "sweep_count", &MakerState::sweep_count, 0, 8, 1, true, true},
    {kStageLaser, 0, "laser", &MakerState::laser_choice, 0, 1, 1, true, true},
    {kStageLaser, 1, "laser_width", &MakerState::laser_width_choice, 0, 2, 1, true, true},
    {kStageLaser, 2, "laser_speed", &MakerState::laser_speed_choice, 0, 2, 1, true, true},
    {kStageOption, 0, "options", &MakerState::option_choice, 0, 1, 1, true, true},
    {kStageOption, 1, "option_image", &MakerState::option_image, 0, 2, 1, true, false},
    {kStageOption, 3, "option_rate", &MakerState::option_rate_choice, 0, 2, 1, true, true},
    {kStageOption, 4, "option_shot_speed", &MakerState::option_shot_speed_choice, 0, 2, 1, true,
     false},
    {kStageOption, 7, "option_sweep_step", &MakerState::option_sweep_step, 0, 10, 1, false, true},
    {kStageOption, 8, "option_sweep_max", &MakerState::option_sweep_max, 90, 180, 5, false, true},
    {kStageOption, 9, "option_sweep_min", &MakerState::option_sweep_min, 0, 90, 5, false, true},
    {kStageOption, 10, "lock_on", &MakerState::lock_choice, 0, 1, 1, true, true},
};

class MakerFlow : public MakerTest {
  protected:
    // Maps the names used in ValueRowsWrapOrClampAtTheirEnds to their fields. Any other name gives
    // nullptr, which the case loop would dereference, so each case's name must appear here.
    static int* Field(const char* name) {
        MakerState& m = M();
        const std::string n = name;
        if (n == "colour") return &m.colour;
        if (n == "stock") return &m.stock;
        if (n == "sweep_step") return &m.sweep_step;
        if (n == "sweep_max") return &m.sweep_max;
        if (n == "sweep_min") return &m.sweep_min;
        if (n == "sweep_count") return &m.sweep_count;
        if (n == "accel") return &m.accel_choice;
        if (n == "option_sweep_max") return &m.option_sweep_max;
        if (n == "option_sweep_min") return &m.option_sweep_min;
        if (n == "laser_width") return &m.laser_width_choice;
        return nullptr;
    }
};

// For example, colour 9 plus Right gives 0, and sweep_max 175 plus Right stops at 180. The select
// sound plays even when a clamp leaves the value as it was (sweep_step 10 plus Right).
TEST_F(MakerFlow, ValueRowsWrapOrClampAtTheirEnds) {
    struct Case {
        int stage;
        int step;
        const char* field;
        int start;
        int key;
        int expected;
    };
    const Case cases[] = {
        {kStageBody, 2, "colour", 9, kKeyRight, 0},
        {kStageBody, 2, "colour", 0, kKeyLeft, 9},
        {kStageBody, 5, "stock", 6, kKeyRight, 0},
        {kStageBody, 5, "stock", 0, kKeyLeft, 6},
        {kStageShot, 3, "accel", 5, kKeyRight, 0},
        {kStageShot, 7, "sweep_step", 10, kKeyRight, 10},
        {kStageShot, 7, "sweep_step", 0, kKeyLeft, 0},
        {kStageShot, 8, "sweep_max", 90, kKeyLeft, 90},
        {kStageShot, 8, "sweep_max", 175, kKeyRight, 180},
        {kStageShot, 8, "sweep_max", 180, kKeyRight, 180},
        {kStageShot, 9, "sweep_min", 90, kKeyRight, 90},
        {kStageShot, 9, "sweep_min", 0, kKeyLeft, 0},
        {kStageShot, 10, "sweep_count", 8, kKeyRight, 0},
        {kStageShot, 10, "sweep_count", 0, kKeyLeft, 8},
        {kStageLaser, 1, "laser_width", 2, kKeyRight, 0},
        {kStageOption, 8, "option_sweep_max", 90, kKeyLeft, 90},
        {kStageOption, 9, "option_sweep_min", 90, kKeyRight, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " from " << c.start);
        // Each case starts from the defaults so the value set by the previous case cannot leak
        // into it.
        ResetMakerState();
        At(c.stage, c.step);
        *Field(c.field) = c.start;
        Tap(c.key);
        EXPECT_EQ(*Field(c.field), c.expected);
        EXPECT_EQ(SoundsPlayed(), Bit(kSeSelect));
    }
}

// Each value row walked with Right from its low end past its high end and with Left past its low
// end: a row at the wrong step, on the wrong field, with the wrong range, move or step, or
// restarting the preview when it should not (or not when it should) shows here.
TEST_F(MakerFlow, EveryValueRowWalksItsRangeAndRestartsThePreviewAsItShould) {
    for (const ValueRow& c : kValueRows) {
        SCOPED_TRACE(c.name);
        ResetMakerState();
        At(c.stage, c.step);
        M().*c.field = c.low;
        for (int expected = c.low + c.step_size; expected <= c.high; expected += c.step_size) {
            // The counter is set to 40 before each tap, so only a restart, which zeroes it before
            // the release frame counts one, can leave it at 1.
            M().frame = 40;
            Tap(kKeyRight);
            ASSERT_EQ(M().*c.field, expected);
            // a restart set the counter to 0 and the release frame counted one
            EXPECT_EQ(M().frame == 1, c.restarts) << "frame " << M().frame;
        }
        // One more Right past the high end, then Left from the low end, shows whether the row
        // wraps or clamps.
        Tap(kKeyRight);
        EXPECT_EQ(M().*c.field, c.wraps ? c.low : c.high) << "Right past the high end";
        M().*c.field = c.low;
        Tap(kKeyLeft);
        EXPECT_EQ(M().*c.field, c.wraps ? c.high : c.low) << "Left past the low end";
        EXPECT_EQ(M().step, c.step) << "the value axis never moves the cursor";
    }
}

// The rows that change nothing on the value axis: the name, the entry rows and the buttons.
TEST_F(MakerFlow, RowsWithoutAValueIgnoreTheValueAxis) {
    const int rows[][2] = {
        {kStageBody, 0},   {kStageBody, 6},    {kStageBody, 7},    {kStageShot, 4},
        {kStageShot, 5},   {kStageShot, 6},    {kStageShot, 11},   {kStageShot, 12},
        {kStageLaser, 3},  {kStageLaser, 4},   {kStageOption, 2},  {kStageOption, 5},
        {kStageOption, 6}, {kStageOption, 11}, {kStageOption, 12}, {kStageSave, 0},
        {kStageSave, 1},
    };
    for (const auto& row : rows) {
        for (int key : {kKeyRight, kKeyLeft}) {
            SCOPED_TRACE(testing::Message()
                         << "stage " << row[0] << " step " << row[1] << " key " << key);
            ResetMakerState();
            At(row[0], row[1]);
            // A full copy, so every value field in kValueRows can be compared after the key.
            const MakerState before = M();
            Tap(key);
            for (const ValueRow& v : kValueRows) {
                EXPECT_EQ(M().*v.field, before.*v.field) << v.name;
            }
            EXPECT_EQ(M().stage, row[0]);
            EXPECT_EQ(M().step, row[1]);
            EXPECT_EQ(M().edit, 0);
        }
    }
}

// With the value changing on frames 1, 13, 25, 29 and 33, the first press acts at once, the repeat
// starts 12 frames later, and it then fires every 4 frames. Five changes from 0 leave colour at 5.
TEST_F(MakerFlow, HoldingRightCyclesTheColourOnTheMenuRepeat) {
    At(kStageBody, 2);
    Hold(kKeyRight);
    std::vector<int> changed_on;
    for (int frame = 1; frame <= 33; frame++) {
        const int before = M().colour;
        Frame();
        if (M().colour != before) {
            changed_on.push_back(frame);
            EXPECT_EQ(SoundsPlayed(), Bit(kSeSelect));
        }
    }
    Release(kKeyRight);
    EXPECT_EQ(changed_on, (std::vector<int>{1, 13, 25, 29, 33}));
    EXPECT_EQ(M().colour, 5);
}

// Right on the name row only plays the select sound; the name and the cursor stay as they were.
TEST_F(MakerFlow, TheNameRowOnlySoundsOnTheValueAxis) {
    Tap(kKeyRight);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeSelect));
    EXPECT_STREQ(M().name, "fighter");
    EXPECT_EQ(M().step, 0);
}

// With side 1, Right moves the cursor down a row and Down changes the value (body_row 0 to 1).
// With side 2 neither key changes a value or the step; both only make the select sound.
TEST_F(MakerFlow, SideOneSwapsTheAxesAndOtherSidesOnlySound) {
    CurrentDesign().making.side = 1;
    Tap(kKeyRight);
    EXPECT_EQ(M().step, 1);
    Tap(kKeyDown);  // body image row
    EXPECT_EQ(M().body_row, 1);
    CurrentDesign().making.side = 2;
    Tap(kKeyDown);
    Tap(kKeyRight);
    EXPECT_EQ(M().step, 1);
    EXPECT_EQ(M().body_row, 1);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeSelect));
}

// Laser choice 1 (no laser) makes Down skip rows 1 and 2, going from 0 to 3. Option choice 1 (no
// options) skips rows 1 to 11, so the cursor goes between 0 and 12 in both directions. The body
// stage wraps over rows 0 to 7, the shot stage over 0 to 12, and the save stage over 0 and 1.
TEST_F(MakerFlow, CursorWrapsAndSkipsTheRowsOfMissingParts) {
    struct Case {
        int stage;
        int laser_choice;
        int option_choice;
        int start;
        int key;
        int expected;
    };
    const Case cases[] = {
        {kStageBody, 0, 0, 7, kKeyDown, 0},  {kStageBody, 0, 0, 0, kKeyUp, 7},
        {kStageShot, 0, 0, 12, kKeyDown, 0}, {kStageLaser, 0, 0, 0, kKeyDown, 1},
        {kStageLaser, 1, 0, 0, kKeyDown, 3}, {kStageLaser, 1, 0, 3, kKeyUp, 0},
        {kStageLaser, 1, 0, 4, kKeyDown, 0}, {kStageOption, 0, 1, 0, kKeyDown, 12},
        {kStageOption, 0, 1, 12, kKeyUp, 0}, {kStageOption, 0, 1, 12, kKeyDown, 0},
        {kStageOption, 0, 0, 0, kKeyUp, 12}, {kStageSave, 0, 0, 1, kKeyDown, 0},
        {kStageSave, 0, 0, 0, kKeyUp, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " step " << c.start);
        ResetMakerState();
        M().laser_choice = c.laser_choice;
        M().option_choice = c.option_choice;
        At(c.stage, c.start);
        Tap(c.key);
        EXPECT_EQ(M().step, c.expected);
    }
}

// Shot enters edit mode on entry 0. Each further Shot selects the next of the 16 shots, and Shot
// on entry 15 leaves and resets the selection to 0. Right adds 1 to x and Up subtracts 1 from y.
TEST_F(MakerFlow, EditModeStepsOverSixteenShotsAndLeaves) {
    At(kStageShot, 4);
    Tap(kKeyLShift);
    EXPECT_EQ(M().edit, 1);
    EXPECT_EQ(M().selected, 0);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeEnter));
    for (int i = 1; i < kMakerShots; i++) Tap(kKeyLShift);
    EXPECT_EQ(M().selected, 15);
    Tap(kKeyRight);
    Tap(kKeyUp);
    EXPECT_EQ(M().shot_x[15], 1);
    EXPECT_EQ(M().shot_y[15], -1);
    EXPECT_EQ(M().step, 4);  // the directions edit, the cursor stays
    Tap(kKeyLShift);
    EXPECT_EQ(M().edit, 0);
    EXPECT_EQ(M().selected, 0);

    Tap(kKeyLShift);
    Tap(kKeyLShift);
    // Discards the sounds gathered so far, so the later check sees only what Bomber plays.
    SoundsPlayed();
    Tap(kKeyX);  // Bomber steps back one entry, then leaves from entry 0
    EXPECT_EQ(M().selected, 0);
    EXPECT_EQ(M().edit, 1);
    Tap(kKeyX);
    EXPECT_EQ(M().edit, 0);
    EXPECT_EQ(M().stage, kStageShot);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeCancel));
}

// Twenty Rights stop the angle at 90, and the working angle follows it. Seven Ups stop the turn at
// -5, and 45 Lefts stop x at -40.
TEST_F(MakerFlow, EditedNumbersStopAtTheirLimits) {
    At(kStageShot, 5);
    Tap(kKeyLShift);
    for (int i = 0; i < 20; i++) Tap(kKeyRight);
    EXPECT_EQ(M().shot_angle[0], 90);
    EXPECT_EQ(M().working_angle[0], 90);
    ResetMakerState();
    At(kStageShot, 6);
    Tap(kKeyLShift);
    for (int i = 0; i < 7; i++) Tap(kKeyUp);
    EXPECT_EQ(M().shot_turn[0], -5);
    ResetMakerState();
    At(kStageShot, 4);
    Tap(kKeyLShift);
    for (int i = 0; i < 45; i++) Tap(kKeyLeft);
    EXPECT_EQ(M().shot_x[0], -40);
}

// Side 1 swaps the axes: Down steps the angle by 5 and Right by 1, while on side 0 Right steps by
// 5 and Down by 1.
TEST_F(MakerFlow, OptionShotAnglesStepByFiveOnTheValueAxisAndOneOnTheOther) {
    struct Case {
        int side;
        int key;
        int expected;
    };
    const Case cases[] = {
        {0, kKeyRight, 5}, {0, kKeyDown, 1}, {1, kKeyDown, 5}, {1, kKeyRight, 1}, {1, kKeyUp, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " key " << c.key);
        ResetMakerState();
        CurrentDesign().making.side = c.side;
        At(kStageOption, 6);
        Tap(kKeyLShift);
        Tap(c.key);
        EXPECT_EQ(M().option_shot_angle[0], c.expected);
    }
}

// Entering edit mode and moving between entries make no sound here. A move zeroes the option
// offsets, sets the motion to 1 and resets the frame, so the preview sends the options out again.
// After Bomber steps back to entry 0, the second Shot, pressed from entry 1, leaves edit mode.
TEST_F(MakerFlow, OptionPositionsEditSilentlyAndSendTheOptionsOutAgain) {
    At(kStageOption, 2);
    M().option_offset_x[0] = 3.0;
    M().option_motion = -1;
    M().frame = 50;
    Tap(kKeyLShift);
    EXPECT_EQ(M().edit, 1);
    Tap(kKeyLShift);
    EXPECT_EQ(M().selected, 1);
    EXPECT_EQ(SoundsPlayed(), 0);
    Hold(kKeyRight);
    Frame();
    Release(kKeyRight);
    EXPECT_EQ(M().option_x[1], 1);
    EXPECT_EQ(M().option_offset_x[0], 0.0);
    EXPECT_EQ(M().option_motion, 1);
    EXPECT_EQ(M().frame, 0);
    Frame();
    SoundsPlayed();
    Tap(kKeyX);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeCancel));
    Tap(kKeyLShift);
    Tap(kKeyLShift);
    EXPECT_EQ(M().edit, 0);
}

// The angles are given different values, but only the counter is checked: 1 means it was set to 0
// before the release frame.
TEST_F(MakerFlow, SweepRowsRestartThePreview) {
    At(kStageShot, 7);
    M().frame = 40;
    M().shot_angle[2] = 15;
    M().working_angle[2] = -30;
    Tap(kKeyRight);
    EXPECT_EQ(M().sweep_step, 1);
    // the change set the counter to 0, and the release frame counted one
    EXPECT_EQ(M().frame, 1);
}

// Body step 7 and option step 12 lead to the next stage. Save step 0 goes back to the options and
// laser step 3 goes back to the shot stage. Bomber on the save stage does nothing and makes no
// sound.
TEST_F(MakerFlow, NextAndBackButtonsWalkTheStages) {
    At(kStageBody, 7);
    Tap(kKeyLShift);
    EXPECT_EQ(M().stage, kStageShot);
    EXPECT_EQ(M().step, 0);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeEnter));
    At(kStageOption, 12);
    Tap(kKeyLShift);
    EXPECT_EQ(M().stage, kStageSave);
    Tap(kKeyLShift);  // save stage step 0: back to the options
    EXPECT_EQ(M().stage, kStageOption);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeEnter) | Bit(kSeCancel));
    At(kStageSave, 1);
    Tap(kKeyX);  // Bomber on save does nothing
    EXPECT_EQ(M().stage, kStageSave);
    EXPECT_EQ(SoundsPlayed(), 0);
    At(kStageLaser, 3);
    Tap(kKeyLShift);
    EXPECT_EQ(M().stage, kStageShot);
}

// Bomber in the body stage returns to the title without writing any fighter file.
TEST_F(MakerFlow, BomberInTheBodyStageLeavesWithoutWriting) {
    Tap(kKeyX);
    EXPECT_EQ(Scene(), kSceneTitle);
    EXPECT_FALSE(test::FileExists(Path("data/jiki/fighter.txt")));
}

// A text entry stub that reports the typed text as accepted.
bool TypeTwoWords(std::string* text, bool* accepted) {
    *text = "my ship";
    *accepted = true;
    return true;
}

bool TypeOnlyDots(std::string* text, bool* accepted) {
    *text = "..";
    *accepted = true;
    return true;
}

// Spaces become underscores, and ".." is refused, so the earlier name stays. The hook is cleared
// at the end so that later tests do not get this stub.
TEST_F(MakerFlow, NameEntryTurnsSpacesIntoUnderscoresAndRefusesDots) {
    platform::SetTextEntryHook(TypeTwoWords);
    Tap(kKeyLShift);
    EXPECT_EQ(M().edit, 0);
    EXPECT_STREQ(M().name, "my_ship");
    platform::SetTextEntryHook(TypeOnlyDots);
    Tap(kKeyLShift);
    EXPECT_STREQ(M().name, "my_ship");
    platform::SetTextEntryHook(nullptr);
}

// After a save through the flow, the scene is the title, the name stays, and file_path holds only
// the folder.
TEST_F(MakerFlow, SavingWritesTheFighterAndReturnsToTheTitle) {
    At(kStageSave, 1);
    Tap(kKeyLShift);
    EXPECT_EQ(Scene(), kSceneTitle);
    EXPECT_TRUE(test::FileExists(Path("data/jiki/fighter.txt")));
    EXPECT_STREQ(M().name, "fighter");
    EXPECT_STREQ(M().file_path, "data\\jiki\\");
}

}  // namespace
