// The score viewer: grid cursor, showing a ranking and backing out, the rows' glide and what the
// ranking page draws.
#include "screens/score_viewer.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/input.h"
#include "core/notice.h"
#include "core/scene.h"
#include "design/design_loader.h"
#include "platform/platform.h"
#include "rankings/ranking.h"
#include "screens/menu_screens.h"
#include "screens/screen_test_util.h"
#include "world/battle_world.h"

namespace {

using platform_test::Near;
using platform_test::Picture;
using platform_test::Rgb;

constexpr Rgb kRowColor{50, 50, 150};
constexpr Rgb kRankColor{200, 0, 200};

class ScoreViewerTest : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetScene(kSceneScore);
        Screens().score = ScoreViewerState{};
        Battle().enemy_count = 5;
        SelectionBlock& block = CurrentDesign().selection.blocks[kBlockEnemy];
        block.row = 3;
        block.line = 2;
        ClearRankings();
        SoundsPlayed();
    }
    void TearDown() override {
        ClearRankings();
        ScreenTest::TearDown();
    }
    static ScoreSection& Rows() { return CurrentDesign().score; }
    static bool AtStart(const GlideElement& e) { return e.x == e.ini_x && e.y == e.ini_y; }
    static bool AtSet(const GlideElement& e) { return e.x == e.set_x && e.y == e.set_y; }

    // Row r at (100, 50 + 40 r) without gliding; digits 10x16 growing left from x + 200.
    void UseRankingPictures() {
        screen_test::WriteBmp(Path("img/row.bmp"), 400, 30, kRowColor);
        screen_test::WriteBmp(Path("img/rank.bmp"), 200, 20, kRankColor);
        ScoreSection& score = Rows();
        score.row_image = LoadGraph("img/row.bmp");
        LoadDivGraph("img/rank.bmp", kRankLabels, kRankLabels, 1, 20, 20, score.rank_cells);
        LoadDivGraph("img/digits.bmp", kDesignDigits, kDesignDigits, 1, 10, 16, score.digit_cells);
        score.digit_width = 10;
        score.digit_height = 16;
        score.digit_side = 1;
        score.digit_pos = ScreenPos{200.0, 10.0};
        score.rank_pos = ScreenPos{10.0, 5.0};
        for (int r = 0; r < kScoreRowGlides; r++) {
            const double y = 50.0 + 40.0 * r;
            score.rows[r] = GlideElement{100.0, y, 100.0, y, 100.0, y};
        }
    }
};

TEST_F(ScoreViewerTest, CursorMovesLikeTheEnemySelectionOnlyOnTheGrid) {
    struct Step {
        int key;
        int cursor;
    };
    const Step steps[] = {
        {kKeyRight, 1}, {kKeyDown, 4}, {kKeyRight, 0}, {kKeyLeft, 4}, {kKeyUp, 1},
    };
    for (const Step& step : steps) {
        Tap(step.key);
        EXPECT_EQ(Screens().score.cursor, step.cursor) << step.key;
        EXPECT_EQ(SoundsPlayed(), Bit(kSeSelect));
    }
    Tap(kKeyZ);
    Tap(kKeyRight);
    EXPECT_EQ(Screens().score.cursor, 1);  // the ranking page holds the cursor
    EXPECT_EQ(SoundsPlayed(), Bit(kSeEnter));
}

TEST_F(ScoreViewerTest, ConfirmShowsRankingOnceAndBackingOutReturnsToTheTitleMenu) {
    Tap(kKeyRight);
    Tap(kKeyRight);
    SoundsPlayed();
    Tap(kKeyZ);
    EXPECT_EQ(Screens().score.showing, 1);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeEnter));
    Tap(kKeyZ);  // already showing: no sound
    EXPECT_EQ(Screens().score.showing, 1);
    EXPECT_EQ(SoundsPlayed(), 0);

    Tap(kKeyX);  // back to the grid, cursor kept
    EXPECT_EQ(Screens().score.showing, 0);
    EXPECT_EQ(Screens().score.cursor, 2);
    EXPECT_EQ(Scene(), kSceneScore);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeCancel));

    Tap(kKeyX);  // out of the grid: the next frame is the title's, on its menu page
    EXPECT_EQ(Scene(), kSceneTitle);
    EXPECT_EQ(Screens().score.cursor, 0);
    EXPECT_EQ(Screens().score.showing, 0);
    Picture title;
    ASSERT_TRUE(title.Valid());
    EXPECT_TRUE(Near(title.At(5, 300), screen_test::kMenuBackColor));
    EXPECT_EQ(SoundsPlayed() & Bit(kSeCancel), Bit(kSeCancel));
}

TEST_F(ScoreViewerTest, RowsGlideInWhileShownAndWaitAtStartOnTheGrid) {
    for (int r = 0; r < kScoreRowGlides; r++) {
        Rows().rows[r] = GlideElement{0.0, 0.0, -200.0, 10.0 * r, 100.0, 10.0 * r};
    }
    Frame();
    EXPECT_TRUE(AtStart(Rows().rows[3]));
    Tap(kKeyZ);  // two frames of gliding
    EXPECT_FALSE(AtStart(Rows().rows[3]));
    Frames(10);
    for (const GlideElement& row : Rows().rows) EXPECT_TRUE(AtSet(row));
    Tap(kKeyX);
    for (const GlideElement& row : Rows().rows) EXPECT_TRUE(AtStart(row));
}

TEST_F(ScoreViewerTest, RankingRowsShowDigitsWithoutLeadingZerosAndRankLabels) {
    UseRankingPictures();
    InsertRanking(0, ScoreFromValue(305));
    Tap(kKeyZ);
    Picture page;
    ASSERT_TRUE(page.Valid());
    // row 0: digits 5, 0, 3 from x 300 leftwards, then the row image
    EXPECT_TRUE(Near(page.At(305, 68), screen_test::DigitColor(5)));
    EXPECT_TRUE(Near(page.At(295, 68), screen_test::DigitColor(0)));
    EXPECT_TRUE(Near(page.At(285, 68), screen_test::DigitColor(3)));
    EXPECT_TRUE(Near(page.At(275, 68), kRowColor));
    EXPECT_TRUE(Near(page.At(115, 60), kRankColor));
    // row 1 holds a score of 0: a single digit 0
    EXPECT_TRUE(Near(page.At(305, 108), screen_test::DigitColor(0)));
    EXPECT_TRUE(Near(page.At(295, 108), kRowColor));
    // the background outside the rows
    EXPECT_TRUE(Near(page.At(600, 20), screen_test::kMenuBackColor));
}

TEST_F(ScoreViewerTest, NoEnemiesShowsRowsAndLabelsWithoutDigits) {
    UseRankingPictures();
    Battle().enemy_count = 0;
    Tap(kKeyRight);
    EXPECT_EQ(Screens().score.cursor, 0);
    Tap(kKeyZ);
    Picture page;
    ASSERT_TRUE(page.Valid());
    EXPECT_TRUE(Near(page.At(305, 68), kRowColor));  // enemy 0's table was never loaded
    EXPECT_TRUE(Near(page.At(115, 60), kRankColor));
    EXPECT_TRUE(Near(page.At(115, 420), kRankColor));  // row 9
}

// Only cursor frames without enemies: the cursor's opaque, the others at half.
TEST_F(ScoreViewerTest, GridDrawsCursorFramesOpaqueOnlyUnderTheCursor) {
    screen_test::WriteBmp(Path("img/frame.bmp"), 20, 20, Rgb{250, 250, 250});
    Battle().enemy_count = 0;
    SelectionBlock& block = CurrentDesign().selection.blocks[kBlockEnemy];
    block.cursor = LoadGraph("img/frame.bmp");
    block.grid_pos = ScreenPos{100.0, 100.0};
    block.interval = ScreenPos{50.0, 40.0};
    Frame();
    Picture grid;
    ASSERT_TRUE(grid.Valid());
    EXPECT_TRUE(Near(grid.At(100, 100), Rgb{250, 250, 250}));
    for (const auto& cell : {std::pair{150, 100}, std::pair{200, 140}}) {
        const Rgb half = grid.At(cell.first, cell.second);
        EXPECT_GT(half.r, 100) << cell.first;
        EXPECT_LT(half.r, 160) << cell.first;
    }
    EXPECT_TRUE(Near(grid.At(250, 100), screen_test::kMenuBackColor));  // beyond the 3 columns
}

// The row that Shot plays is chosen from the moment the ranking opens: the best row with a
// replay. Up and Down go round the rows that have one; a ranking without any chooses none. (The
// rows' files are no real replays: which one Shot tried to play shows in the notice it leaves.)
TEST_F(ScoreViewerTest, TheBestRowWithAReplayIsChosenAsTheRankingOpens) {
    const std::string kThirdsNotice = "This file is no battle replay (it has no battle line)";
    LoadRanking(2, "rank.txt");
    test::WriteFile(Path("rank-replays/3rd.txt"), "seed 1\n");
    test::WriteFile(Path("rank-replays/6th.txt"), "not a line of a replay\n");
    Tap(kKeyRight);
    Tap(kKeyRight);
    Tap(kKeyZ);
    ASSERT_EQ(Screens().score.showing, 1);
    EXPECT_EQ(Screens().score.row, 2);
    Tap(kKeyZ);  // at once, without choosing: the 3rd row
    EXPECT_EQ(CurrentNotice(), kThirdsNotice);

    struct Step {
        int key;
        int row;
    };
    for (const Step& step : {Step{kKeyDown, 5}, Step{kKeyDown, 2}, Step{kKeyUp, 5}}) {
        Tap(step.key);
        EXPECT_EQ(Screens().score.row, step.row) << step.key;
    }
    ClearNotice();
    Tap(kKeyZ);
    EXPECT_EQ(CurrentNotice().rfind("The replay is broken", 0), 0u) << CurrentNotice();

    // back to the grid and into a ranking without replays: nothing is chosen, Shot plays nothing
    Tap(kKeyX);
    EXPECT_EQ(Screens().score.row, -1);
    Tap(kKeyLeft);
    Tap(kKeyZ);
    EXPECT_EQ(Screens().score.row, -1);
    ClearNotice();
    SoundsPlayed();
    Tap(kKeyZ);
    EXPECT_EQ(CurrentNotice(), "");
    EXPECT_EQ(SoundsPlayed(), 0);
}

}  // namespace
