// The help screen: items and pages on both orientations, the page slots shown, and leaving.
#include "screens/help_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/scene_table.h"
#include "core/input.h"
#include "core/scene.h"
#include "design/design_loader.h"
#include "screens/screen_test_util.h"
#include "screens/menu_screens.h"

namespace {

using platform_test::Near;
using platform_test::Picture;

// The base SetUp runs first, and then each test starts on the help scene.
class HelpScreen : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetScene(kSceneHelp);
    }
    // -1 means the item has no page, as for the last item (7) in the paging cases.
    static int ShownSlot() { return HelpPageSlot(Screens().help.item, Screens().help.page); }
    static HelpSection& Help() { return CurrentDesign().help; }
    // ini_x/ini_y is the start of a glide and set_x/set_y is where it lands.
    static bool AtStart(const GlideElement& e) { return e.x == e.ini_x && e.y == e.ini_y; }
    static bool AtSet(const GlideElement& e) { return e.x == e.set_x && e.y == e.set_y; }
};

// Each case taps Down to reach an item and then pages, recording the slot after each press. Item 0
// uses slots 0 to 3, so four Rights give 1, 2, 3, 0. Item 1 uses 4 to 8. Item 6 uses 14 to 19, so
// Left from its first page goes to 19 and then to 18. Items 2 and 5 show a single slot after one
// press, and item 7 shows none.
TEST_F(HelpScreen, PagingWrapsWithinTheItemsOwnSlots) {
    struct Case {
        int down_presses;  // item
        int key;
        int presses;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {0, kKeyRight, 4, {1, 2, 3, 0}},
        {0, kKeyLeft, 2, {3, 2}},
        {1, kKeyRight, 5, {5, 6, 7, 8, 4}},
        {6, kKeyLeft, 2, {19, 18}},
        {6, kKeyRight, 6, {15, 16, 17, 18, 19, 14}},
        {2, kKeyRight, 1, {9}},
        {5, kKeyLeft, 1, {12}},
        {7, kKeyRight, 1, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.down_presses << " key " << c.key);
        // A fresh state puts every case on item 0, page 0.
        Screens().help = HelpScreenState{};
        for (int i = 0; i < c.down_presses; i++) Tap(kKeyDown);
        ASSERT_EQ(Screens().help.item, c.down_presses);
        std::vector<int> slots;
        for (int i = 0; i < c.presses; i++) {
            Tap(c.key);
            slots.push_back(ShownSlot());
        }
        EXPECT_EQ(slots, c.slots);
    }
}

// Ten frames are enough for the shown slot 2 to land, while slots 0, 1, 3 and 13 stay at their
// start.
TEST_F(HelpScreen, OnlyTheShownPageSlidesInAndAnotherItemStartsAtItsFirstPage) {
    Tap(kKeyRight);
    Tap(kKeyRight);  // item 0, page 2
    Frames(10);
    EXPECT_TRUE(AtSet(Help().page_glides[2]));
    for (int slot : {0, 1, 3, 13}) EXPECT_TRUE(AtStart(Help().page_glides[slot])) << slot;

    // This call discards the sounds recorded so far, so the check at the end sees only the Down
    // press.
    SoundsPlayed();
    Hold(kKeyDown);
    Frame();
    EXPECT_EQ(Screens().help.item, 1);
    EXPECT_EQ(Screens().help.page, 0);
    Frame();  // the next update moves the new page and puts the old one back at once
    Release(kKeyDown);
    EXPECT_TRUE(AtStart(Help().page_glides[2]));
    const GlideElement& page4 = Help().page_glides[4];
    // After one frame the new page has covered a tenth of its way, in integer steps. For example,
    // ini_x 100 and set_x 300 give x 120.
    EXPECT_EQ(page4.x, page4.ini_x + (page4.set_x - page4.ini_x) / 10);
    EXPECT_EQ(SoundsPlayed(), Bit(kSeSelect));
}

// Side 0 stacks the items: Down and Up change the item, and Up from item 0 wraps to item 7, while
// Right turns the page. Side 1 swaps the axes: Right and Left change the item, Down turns the
// page, and Up from page 0 goes to page 3, the last of item 0. On side 2 no key moves anything,
// but the select sound still plays.
TEST_F(HelpScreen, OrientationDecidesWhichKeysChangeTheItem) {
    struct Case {
        int side;
        int key;
        int item;
        int page;
        bool sound;
    };
    const Case cases[] = {
        {0, kKeyDown, 1, 0, true},  {0, kKeyUp, 7, 0, true},   {0, kKeyRight, 0, 1, true},
        {1, kKeyRight, 1, 0, true}, {1, kKeyLeft, 7, 0, true}, {1, kKeyDown, 0, 1, true},
        {1, kKeyUp, 0, 3, true},    {2, kKeyDown, 0, 0, true}, {2, kKeyRight, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " key " << c.key);
        Screens().help = HelpScreenState{};
        Help().side = c.side;
        Tap(c.key);
        EXPECT_EQ(Screens().help.item, c.item);
        EXPECT_EQ(Screens().help.page, c.page);
        EXPECT_EQ(SoundsPlayed(), c.sound ? Bit(kSeSelect) : 0);
    }
}

TEST_F(HelpScreen, ShotLeavesOnlyFromTheLastItemBomberAndPauseFromAnywhere) {
    // Items 0 to 6: Shot (LShift) neither leaves nor sounds.
    for (int item = 0; item < 7; item++) {
        Screens().help = HelpScreenState{};
        for (int i = 0; i < item; i++) Tap(kKeyDown);
        SoundsPlayed();
        Tap(kKeyLShift);
        EXPECT_EQ(Scene(), kSceneHelp) << item;
        EXPECT_EQ(SoundsPlayed(), 0) << item;
    }
    struct Case {
        int up_presses;
        int key;
    };
    // One Up from item 0 reaches the last item (7) and three Ups reach item 5. Escape is tried
    // from item 0.
    for (const Case& c : {Case{1, kKeyLShift}, Case{1, kKeyZ}, Case{1, kKeyC}, Case{3, kKeyX},
                          Case{0, kKeyEscape}}) {
        SCOPED_TRACE(c.key);
        SetScene(kSceneHelp);
        Screens().help = HelpScreenState{};
        for (int i = 0; i < c.up_presses; i++) Tap(kKeyUp);
        // A Right press first means that, on items with pages, the page is not 0 when the screen
        // is left. The checks below then show that leaving resets it.
        Tap(kKeyRight);
        SoundsPlayed();
        Hold(c.key);
        Frame();
        Release(c.key);
        EXPECT_EQ(Scene(), kSceneTitle);
        EXPECT_EQ(Screens().help.item, 0);
        EXPECT_EQ(Screens().help.page, 0);
        EXPECT_EQ(SoundsPlayed(), Bit(kSeCancel));
    }
}

// Six Downs reach item 6, and Left from its first page wraps to page 5, slot 19. Column 310 lies
// inside the page and column 299 just left of it, where the menu background shows. Item rows start
// at y 20 and are 25 pixels apart, and the sample is 5 pixels into the row.
TEST_F(HelpScreen, FramesShowTheShownPageOpaqueAndTheTitleMenuOnReturn) {
    for (int i = 0; i < 6; i++) Tap(kKeyDown);
    Tap(kKeyLeft);  // item 6, page 5: slot 19
    Frames(10);
    Picture page;
    ASSERT_TRUE(page.Valid());
    EXPECT_TRUE(Near(page.At(310, 70), screen_test::PageColor(19)));
    EXPECT_TRUE(Near(page.At(299, 70), screen_test::kMenuBackColor));
    // the current item in its highlighted look, the others normal, all landed at x 10
    EXPECT_TRUE(Near(page.At(15, 20 + 25 * 6 + 5), screen_test::ItemColor(1, 6)));
    EXPECT_TRUE(Near(page.At(15, 20 + 25 * 2 + 5), screen_test::ItemColor(0, 2)));

    // The picture taken after this tap must already be the title's.
    Tap(kKeyX);  // the frame after leaving is the title's, on its menu page
    Picture title;
    ASSERT_TRUE(title.Valid());
    EXPECT_TRUE(Near(title.At(5, 300), screen_test::kMenuBackColor));
}

}  // namespace
