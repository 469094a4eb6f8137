// The maker screen's look: the glides and levels of a stage change, the value highlights, the
// description window's help line, and the value display of the row under the cursor.
#include "maker/maker_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design_loader.h"
#include "maker/maker_test_util.h"
#include "platform/headless_platform.h"

namespace {

using platform_test::Near;
using platform_test::Picture;
using platform_test::Rgb;
using screen_test::ItemColor;

Rgb Faded(Rgb c, int level) { return {c.r * level / 255, c.g * level / 255, c.b * level / 255}; }

class MakerScreen : public maker_test::MakerTest {
  protected:
    void SetUp() override {
        MakerTest::SetUp();
        MakingSection& k = Making();
        // items glide from x 600 to x 400, one row of 10 pixels each
        for (int layer = 0; layer < kMenuLayers; layer++) {
            for (int i = 0; i < kMakerItems; i++) {
                k.items[layer][i] = {600, 10.0 * i, 600, 10.0 * i, 400, 10.0 * i};
            }
        }
        for (int s = 0; s < kMakerStages; s++) k.stage_levels[s] = 255;  // as the title leaves them
        // the help line alone in the window: no window picture, landed at (20, 400)
        CurrentDesign().title.window = -1;
        CurrentDesign().title.window_glide = {20, 400, 20, 400, 20, 400};
        // three values of 20 x 10 in the layered colours: value v is row v of the sheet
        screen_test::WriteLayeredSheet(Path("img/values.bmp"), 3, 20, 10);
        int cells[6];
        ASSERT_EQ(LoadDivGraph("img/values.bmp", 6, 2, 3, 20, 10, cells), 0);
        for (int layer = 0; layer < kMenuLayers; layer++) {
            for (int v = 0; v < kMakerValues3; v++) {
                k.speed_cells[layer][v] = cells[v * 2 + layer];
                k.body_speed_pos[layer][v] = {100.0 + 30 * v, 300};
                k.laser_cells[layer][v] = cells[v * 2 + layer];
                k.laser_size_pos[layer][v] = {100.0 + 30 * v, 330};
            }
        }
        ASSERT_EQ(LoadDivGraph("img/digits.bmp", 10, 10, 1, 10, 16, k.digit_cells), 0);
        k.digit_width = 10;
        k.digit_height = 16;
        k.bomb_pos = {50, 350};
        k.bomb_side = 1;
        screen_test::WriteBmp(Path("img/marker.bmp"), 6, 6, kMarkerColour);
        const int marker = LoadGraph("img/marker.bmp");
        for (int& cell : k.pointer_cells) cell = marker;
        k.map = -1;
        k.arrow = -1;
        k.map_pos[1] = {300, 200};
        k.preview_scale = 2.0;
    }
    static MakingSection& Making() { return CurrentDesign().making; }
    // The picture once the item under the cursor and the value levels have settled.
    static Picture SettledAt(int stage, int step) {
        At(stage, step);
        Frames(6);
        return Picture();
    }

    static constexpr Rgb kMarkerColour{250, 200, 40};
};

TEST_F(MakerScreen, AStageChangeGlidesItsItemsInAndJumpsTheOldOnesBack) {
    At(kStageBody, 0);
    Frames(9);
    EXPECT_NE(Making().items[0][5].x, 400) << "nine steps are not yet there";
    Frame();
    for (int i = 0; i < kMakerItems; i++) {
        SCOPED_TRACE(i);
        const double expected = i < 6 ? 400 : 600;
        EXPECT_EQ(Making().items[0][i].x, expected);
        EXPECT_EQ(Making().items[1][i].x, expected);
    }
    EXPECT_EQ(Making().item_levels[0], 255);
    EXPECT_EQ(Making().item_levels[1], 0);
    for (int s = 1; s < kMakerStages; s++) EXPECT_EQ(Making().stage_levels[s], 0) << s;

    At(kStageShot, 0);
    std::vector<int> old_stage, new_stage;
    for (int f = 0; f < 7; f++) {
        Frame();
        old_stage.push_back(Making().stage_levels[kStageBody]);
        new_stage.push_back(Making().stage_levels[kStageShot]);
        if (f == 0) {
            EXPECT_EQ(Making().items[0][0].x, 600) << "left items jump back at once";
            EXPECT_EQ(Making().item_levels[0], 0);
            EXPECT_EQ(Making().items[1][6].x, 580) << "one tenth of the way";
            EXPECT_EQ(Making().item_levels[6], 100) << "stepped once per layer";
        }
    }
    EXPECT_EQ(old_stage, (std::vector<int>{205, 155, 105, 55, 5, 0, 0}));
    EXPECT_EQ(new_stage, (std::vector<int>{50, 100, 150, 200, 250, 255, 255}));
    Frames(3);
    EXPECT_EQ(Making().items[1][16].x, 400);
}

TEST_F(MakerScreen, ChosenValuesLightUpAndUnchosenNumbersStayHalfVisible) {
    M().speed_choice = 2;
    M().stock = 4;
    M().accel_choice = 0;
    Frames(6);
    const MakingSection& k = Making();
    EXPECT_EQ(k.speed_levels[0][2], 255);
    EXPECT_EQ(k.speed_levels[0][0], 0);
    for (int d = 0; d < kMakerNumbers; d++) {
        EXPECT_EQ(k.number_levels[0][d], d == 4 ? 255 : 128) << d;
        EXPECT_EQ(k.number_levels[1][d], d == 0 ? 255 : 128) << d;
    }
    M().speed_choice = 0;
    M().stock = 1;
    Frame();
    EXPECT_EQ(k.speed_levels[0][2], 205);
    EXPECT_EQ(k.speed_levels[0][0], 50);
    EXPECT_EQ(k.number_levels[0][4], 205);
    Frames(5);
    EXPECT_EQ(k.number_levels[0][4], 128) << "a number left behind stops at half";
    EXPECT_EQ(k.speed_levels[0][2], 0);
}

// The window shows the text of the row, of the button under the cursor, or of the save stage.
TEST_F(MakerScreen, TheDescriptionWindowShowsTheHelpLineOfTheCursor) {
    struct Case {
        int stage;
        int step;
        const char* text;
    };
    const Case cases[] = {
        {kStageBody, 0, "自機の名前を入力します"},
        {kStageBody, 6, "戻ります"},
        {kStageShot, 3, "弾の加速度を選択します"},
        {kStageLaser, 4, "次に進みます"},
        {kStageOption, 10, "ロックオンするかどうかの確認です"},
        {kStageSave, 1, "決定し発行します（ゲーム再起動後有効になります）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClearDrawScreen();
        DrawFormatString(30, 410, GetColor(255, 255, 255), "%s",
                         platform::Utf8ToSjis(c.text).c_str());
        Picture expected;
        At(c.stage, c.step);
        Frame();
        Picture drawn;
        ASSERT_TRUE(expected.Valid() && drawn.Valid());
        int differing = 0;
        int lit = 0;
        for (int y = 405; y < 440; y++) {
            for (int x = 20; x < 640; x++) {
                if (!Near(drawn.At(x, y), expected.At(x, y), 8)) differing++;
                if (expected.At(x, y).r > 128) lit++;
            }
        }
        EXPECT_GT(lit, 50) << "the expected text is drawn";
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(MakerScreen, TheRowUnderTheCursorShowsItsValues) {
    M().speed_choice = 1;
    M().stock = 3;
    M().laser_width_choice = 2;
    // the speed row: the chosen value highlighted, the others in their normal look
    const Picture speeds = SettledAt(kStageBody, 3);
    ASSERT_TRUE(speeds.Valid());
    EXPECT_TRUE(Near(speeds.At(105, 305), ItemColor(0, 0)));
    EXPECT_TRUE(Near(speeds.At(135, 305), ItemColor(1, 1)));
    EXPECT_TRUE(Near(speeds.At(165, 305), ItemColor(0, 2)));
    EXPECT_TRUE(Near(speeds.At(55, 355), platform_test::kBlackRgb)) << "only the cursor's row";

    // the bombs row: digits 0 to 6 side by side, the chosen one full, the others at half
    const Picture bombs = SettledAt(kStageBody, 5);
    ASSERT_TRUE(bombs.Valid());
    for (int d = 0; d < 7; d++) {
        SCOPED_TRACE(d);
        const Rgb digit = screen_test::DigitColor(d);
        EXPECT_TRUE(Near(bombs.At(55 + 10 * d, 358), d == 3 ? digit : Faded(digit, 128), 3));
    }
    EXPECT_TRUE(Near(bombs.At(55 + 10 * 7, 358), platform_test::kBlackRgb));
    EXPECT_TRUE(Near(bombs.At(105, 305), platform_test::kBlackRgb));

    // the laser width row of the laser stage
    const Picture widths = SettledAt(kStageLaser, 1);
    ASSERT_TRUE(widths.Valid());
    EXPECT_TRUE(Near(widths.At(105, 335), ItemColor(0, 0)));
    EXPECT_TRUE(Near(widths.At(165, 335), ItemColor(1, 2)));

    // the save stage draws no value display
    const Picture save = SettledAt(kStageSave, 0);
    ASSERT_TRUE(save.Valid());
    for (int x : {105, 135, 165}) {
        EXPECT_TRUE(Near(save.At(x, 305), platform_test::kBlackRgb));
        EXPECT_TRUE(Near(save.At(x, 335), platform_test::kBlackRgb));
    }
}

// Markers sit at the showcase position plus the shot's offset times the scale; in edit mode the
// selected shot's marker stands out and the others are drawn 159 levels fainter.
TEST_F(MakerScreen, ShotMarkersFollowTheOffsetsAndTheSelection) {
    for (int i = 0; i < kMakerShots; i++) {
        M().shot_x[i] = -40 + 5 * i;
        M().shot_y[i] = 10;
    }
    auto marker_at = [](const Picture& p, int i) { return p.At(300 + (-40 + 5 * i) * 2, 220); };
    const Picture all = SettledAt(kStageShot, 4);
    ASSERT_TRUE(all.Valid());
    for (int i = 0; i < kMakerShots; i++) EXPECT_TRUE(Near(marker_at(all, i), kMarkerColour)) << i;

    M().edit = 1;
    M().selected = 5;
    Frame();
    Picture editing;
    ASSERT_TRUE(editing.Valid());
    EXPECT_TRUE(Near(marker_at(editing, 5), kMarkerColour));
    EXPECT_TRUE(Near(marker_at(editing, 4), Faded(kMarkerColour, 255 - 159), 3));
    EXPECT_TRUE(Near(marker_at(editing, 15), Faded(kMarkerColour, 255 - 159), 3));
    M().edit = 0;
}

}  // namespace
