// The title screen: prompt page, menu moves with repeat, choosing with its 22-frame fade, backing
// out, the hand-over to the chosen screen, and what the frames look like.
#include "screens/menu_screens.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/scene_table.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "hud/disp_loader.h"
#include "screens/screen_test_util.h"

namespace {

using platform_test::Near;
using platform_test::Picture;

// Fixture for the title tests: state is read from Screens().title and levels from the current
// design's title section, and OpenMenu is the shared way from the prompt page to the menu.
class TitleScreen : public screen_test::ScreenTest {
  protected:
    // From the prompt page to the menu page with Shot.
    void OpenMenu() {
        // An ASSERT inside a helper returns only from the helper, so a failure here records the
        // error and skips the sound drain, while the calling test runs on.
        Tap(kKeyLShift);
        ASSERT_EQ(Screens().title.state, kTitleMenu);
        // Called for its effect: it takes the sounds collected so far, so the title sound of
        // opening the menu is not counted by the caller's later checks.
        SoundsPlayed();
    }
    const TitleSection& Title() { return CurrentDesign().title; }
};

TEST_F(TitleScreen, AnyOfFourButtonsOpensTheMenuAndPauseEndsTheProgram) {
    for (int key : {kKeyLShift, kKeyX, kKeyZ, kKeyC}) {
        SCOPED_TRACE(key);
        // A default state is the prompt page; the first frame confirms that before the key goes
        // down.
        Screens().title = TitleScreenState{};
        Frame();
        EXPECT_EQ(Screens().title.state, kTitlePrompt);
        Hold(key);
        Frame();
        EXPECT_EQ(Screens().title.state, kTitleMenu);
        // The menu opens on the very frame the key is first held, with the title sound and nothing
        // else.
        EXPECT_EQ(SoundsPlayed(), Bit(kSeTitle));
        // A frame with the key up keeps it from still being down when the next key's case starts.
        Release(key);
        Frame();
    }
    Screens().title = TitleScreenState{};
    Tap(kKeyEscape);
    // Pause on the prompt page sets the quit flag but leaves the page as it is.
    EXPECT_EQ(QuitFlag(), 1);
    EXPECT_EQ(Screens().title.state, kTitlePrompt);
}

// Held Down moves at once, then after two 12-frame waits (1, 13, 25), then every 4 frames (29, 33,
// 37).
TEST_F(TitleScreen, HeldDownRepeatsOnFrames1_13_25_29_33AndWraps) {
    OpenMenu();
    Hold(kKeyDown);
    std::vector<int> moves;
    int last = Screens().title.cursor;
    for (int frame = 1; frame <= 37; frame++) {
        Frame();
        const int played = SoundsPlayed();
        // A frame with a move must play exactly the select sound and step the cursor by one,
        // wrapping at kTitleItems; a frame without one must be silent.
        if (Screens().title.cursor != last) {
            moves.push_back(frame);
            EXPECT_EQ(played, Bit(kSeSelect)) << frame;
            EXPECT_EQ(Screens().title.cursor, (last + 1) % kTitleItems);
            last = Screens().title.cursor;
        } else {
            EXPECT_EQ(played, 0) << frame;
        }
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 13, 25, 29, 33, 37}));
    // Six moves from item 0 end on item 6, the last item.
    EXPECT_EQ(Screens().title.cursor, 6);
    // The next repeat, four frames on, is the seventh move and wraps.
    Frames(4);
    EXPECT_EQ(Screens().title.cursor, 0) << "6 wraps to 0";
    // Releasing first makes the Up tap a fresh press rather than a change under a held key.
    Release(kKeyDown);
    Frame();
    Tap(kKeyUp);
    EXPECT_EQ(Screens().title.cursor, 6) << "0 wraps to 6";
}

// The design's side value chooses the keys: with 0 Down moves and Right does nothing, with 1 Right
// and Left move and Down does nothing, with 2 neither Down nor Right moves. Left on side 1 steps
// back from 0 and wraps to 6.
TEST_F(TitleScreen, OrientationPicksTheCursorKeys) {
    struct Case {
        int side;
        int key;
        int expected_cursor;
    };
    const Case cases[] = {
        {0, kKeyDown, 1}, {0, kKeyRight, 0}, {1, kKeyDown, 0},  {1, kKeyRight, 1},
        {1, kKeyLeft, 6}, {2, kKeyDown, 0},  {2, kKeyRight, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " key " << c.key);
        Screens().title = TitleScreenState{};
        // The side is set before the menu opens, in the design record the title reads.
        CurrentDesign().title.side = c.side;
        OpenMenu();
        Tap(c.key);
        EXPECT_EQ(Screens().title.cursor, c.expected_cursor);
        // A cursor still at 0 means the key did nothing, so no select sound is due.
        EXPECT_EQ(SoundsPlayed(), c.expected_cursor != 0 ? Bit(kSeSelect) : 0);
    }
}

// Four Downs reach item 4, the one that hands over to the help scene.
TEST_F(TitleScreen, ChoosingFadesFor22FramesThenHandsOverToTheItemsScene) {
    OpenMenu();
    for (int i = 0; i < 4; i++) Tap(kKeyDown);
    SoundsPlayed();
    // No frame passes between the release and the checks, so they see the frame of the press:
    // chosen, with the enter sound.
    Hold(kKeyLShift);
    Frame();
    Release(kKeyLShift);
    EXPECT_EQ(Screens().title.state, kTitleChosen);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeEnter));
    Frame();
    // The fade itself starts one frame later, at level 0.
    EXPECT_EQ(Screens().title.state, kTitleFading);
    EXPECT_EQ(Title().fade_level, 0);
    std::vector<int> fade;
    // The cap of 40 frames keeps a fade that never ends from hanging the test.
    while (Screens().title.state == kTitleFading && fade.size() < 40) {
        Frame();
        fade.push_back(Title().fade_level);
    }
    std::vector<int> expected;
    // The level rises by 12 a frame: 12 × 21 = 252, and the 22nd step, which would reach 264,
    // stops at 255.
    for (int step = 1; step <= 21; step++) expected.push_back(12 * step);
    expected.push_back(255);
    EXPECT_EQ(fade, expected);
    EXPECT_EQ(Screens().title.state, kTitleHandOver);
    // Reaching the hand-over state leaves the scene unchanged; the switch comes one frame later.
    EXPECT_EQ(Scene(), kSceneTitle);
    Frame();
    EXPECT_EQ(Scene(), kSceneHelp);
    // The switch also puts the title back on its menu at item 0 with no fade, silently.
    EXPECT_EQ(Screens().title.cursor, 0);
    EXPECT_EQ(Screens().title.state, kTitleMenu);
    EXPECT_EQ(Title().fade_level, 0);
    EXPECT_EQ(SoundsPlayed(), 0);
}

TEST_F(TitleScreen, BomberDuringTheFadeReturnsToTheSameItem) {
    OpenMenu();
    Tap(kKeyDown);
    Tap(kKeyLShift);
    // Five frames after the press the fade is under way; the ASSERTs make sure of that before
    // backing out.
    Frames(5);
    ASSERT_EQ(Screens().title.state, kTitleFading);
    ASSERT_GT(Title().fade_level, 0);
    SoundsPlayed();
    Tap(kKeyX);
    // Backing out keeps the chosen item (1) and clears the fade.
    EXPECT_EQ(Screens().title.state, kTitleMenu);
    EXPECT_EQ(Screens().title.cursor, 1);
    EXPECT_EQ(Title().fade_level, 0);
    EXPECT_EQ(SoundsPlayed(), 0) << "backing out of the fade is silent";
}

TEST_F(TitleScreen, ShotAndBomberTogetherBackOutToThePromptPage) {
    OpenMenu();
    Tap(kKeyDown);
    SoundsPlayed();
    Hold(kKeyLShift);
    Hold(kKeyX);
    // With both held on one frame, both the enter and the cancel sounds play, and the screen ends
    // on the prompt page with the cursor reset.
    Frame();
    EXPECT_EQ(Screens().title.state, kTitlePrompt);
    EXPECT_EQ(Screens().title.cursor, 0);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeEnter) | Bit(kSeCancel));
}

TEST_F(TitleScreen, QuitItemSetsSceneSevenAndTheProgramEndsOnTheNextPass) {
    OpenMenu();
    // Up from item 0 wraps to 6, the quit item.
    Tap(kKeyUp);
    ASSERT_EQ(Screens().title.cursor, 6);
    Tap(kKeyLShift);
    // 30 frames are enough for the 22-step fade and the hand-over.
    for (int i = 0; i < 30 && Scene() == kSceneTitle; i++) Frame();
    EXPECT_EQ(Scene(), kSceneQuit);
    // The quit scene is set first; the quit flag follows only on the next frame.
    EXPECT_EQ(QuitFlag(), 0);
    Frame();
    EXPECT_EQ(QuitFlag(), 1);
}

// The blink level moves 10 a frame and stops at 0 and 255, turning round there: 250 + 10 stops at
// 255 and turns down, then 255 − 10 = 245; 5 − 10 stops at 0 and turns up, then 0 + 10 = 10.
TEST_F(TitleScreen, PromptBlinkBouncesAtTheEnds) {
    TitleSection& t = CurrentDesign().title;
    t.blink_level = 250;
    t.blink_direction = 1;
    Frame();
    EXPECT_EQ(t.blink_level, 255);
    EXPECT_EQ(t.blink_direction, -1);
    Frame();
    EXPECT_EQ(t.blink_level, 245);
    t.blink_level = 5;
    Frame();
    EXPECT_EQ(t.blink_level, 0);
    EXPECT_EQ(t.blink_direction, 1);
    Frame();
    EXPECT_EQ(t.blink_level, 10);
}

// One prompt-page frame puts the other screens' parts back: a making stage level to 255, making
// item and help glide positions to their ini values, an option joypad level to 0. The title's own
// highlight level only moves, from 255 to 205 in that frame.
TEST_F(TitleScreen, PromptPageAndHandOverResetTheDesignsOtherScreens) {
    DesignData& d = CurrentDesign();
    d.making.stage_levels[2] = 0;
    d.making.items[1][30].x = 999;
    d.help.page_glides[7].x = 999;
    d.option.joypad.value_levels[4] = 77;
    d.title.item_levels[3] = 255;
    Frame();
    EXPECT_EQ(d.making.stage_levels[2], 255);
    EXPECT_EQ(d.making.items[1][30].x, d.making.items[1][30].ini_x);
    EXPECT_EQ(d.help.page_glides[7].x, d.help.page_glides[7].ini_x);
    EXPECT_EQ(d.option.joypad.value_levels[4], 0);
    EXPECT_EQ(d.title.item_levels[3], 205) << "highlight levels only settle";

    OpenMenu();
    for (int i = 0; i < 4; i++) Tap(kKeyDown);
    Tap(kKeyLShift);
    while (Screens().title.state != kTitleHandOver) Frame();
    // These are changed after the hand-over state is reached, so only the hand-over frame can
    // reset them; it also puts every help item at its start, x −200.
    d.making.last[0][1].y = 999;
    d.making.number_levels[1][3] = 128;
    Frame();
    EXPECT_EQ(d.making.last[0][1].y, d.making.last[0][1].ini_y);
    EXPECT_EQ(d.making.number_levels[1][3], 0);
    // the chosen screen starts from the start positions
    for (int i = 0; i < kHelpItems; i++) EXPECT_EQ(d.help.items[0][i].x, -200) << i;
}

// The title draws before it updates, so a frame shows what the previous update left.
TEST_F(TitleScreen, FramesShowThePromptThenTheGlidingHighlightedMenu) {
    // The first frame draws the prompt page, sampled at a background corner and at a point on the
    // title.
    Frame();
    Picture prompt;
    ASSERT_TRUE(prompt.Valid());
    EXPECT_TRUE(Near(prompt.At(5, 5), screen_test::kTitleBackColor));
    EXPECT_TRUE(Near(prompt.At(230, 110), screen_test::kTitleColor));

    // the menu page's first update is the frame after the press; the draw lags one update
    Tap(kKeyLShift);
    Frames(5);  // five glide steps drawn: x 550
    Picture moving;
    ASSERT_TRUE(moving.Valid());
    EXPECT_TRUE(Near(moving.At(5, 300), screen_test::kMenuBackColor));
    // One pixel either side of the item's left edge: 549 still shows background, 555 does not.
    EXPECT_TRUE(Near(moving.At(549, 45), screen_test::kMenuBackColor));
    EXPECT_FALSE(Near(moving.At(555, 45), screen_test::kMenuBackColor));

    // Twelve more frames let the glide finish.
    Frames(12);
    Picture settled;
    ASSERT_TRUE(settled.Valid());
    // item 0 is current: its highlighted look at full level; the others in their normal look
    EXPECT_TRUE(Near(settled.At(405, 45), screen_test::ItemColor(1, 0)));
    EXPECT_TRUE(Near(settled.At(405, 75), screen_test::ItemColor(0, 1)));
    EXPECT_TRUE(Near(settled.At(399, 45), screen_test::kMenuBackColor)) << "landed on x 400";
    // The window near the lower left is drawn as well.
    EXPECT_TRUE(Near(settled.At(25, 405), screen_test::kWindowColor));
}

// Twelve frames let the menu settle before choosing; then nine samples over the 640 × 480 frame,
// at the corners, the edge middles and the centre, must all be black.
TEST_F(TitleScreen, FadeDarkensTheWholeScreen) {
    OpenMenu();
    Frames(12);
    Tap(kKeyLShift);
    while (Screens().title.state != kTitleHandOver) Frame();
    Frame();  // draws the full fade, then hands over
    Picture black;
    ASSERT_TRUE(black.Valid());
    for (int y : {0, 240, 479}) {
        for (int x : {0, 320, 639}) EXPECT_TRUE(Near(black.At(x, y), platform_test::kBlackRgb));
    }
}

}  // namespace

namespace {

// Needs nothing beyond the shared screen test setup.
class DesignChoice : public screen_test::ScreenTest {};

// The third design of the list differs from the first only in its menu background.
TEST_F(DesignChoice, TheDesignSettingPicksTheRecordEveryMenuScreenDrawsFrom) {
    Settings().active.design = 2;
    // The setting takes effect through ApplyDisplaySettings; the asserts then pin that three
    // designs exist and that the current one is named green.
    ApplyDisplaySettings(DesignCount(), LayoutCount());
    ASSERT_EQ(DesignCount(), 3);
    ASSERT_STREQ(CurrentDesign().name, "green");
    const platform_test::Rgb green_back{60, 60, 0};
    for (int scene : {kSceneTitle, kSceneHelp, kSceneOption}) {
        SCOPED_TRACE(scene);
        // Each scene is entered and drawn for one frame, and its bottom-right corner must show the
        // green design's menu background.
        RequestTitleMenu();
        SetScene(scene);
        Frame();
        platform_test::Picture picture;
        ASSERT_TRUE(picture.Valid());
        EXPECT_TRUE(platform_test::Near(picture.At(630, 470), green_back));
    }
}

}  // namespace
