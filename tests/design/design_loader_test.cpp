// Screen designs: the design list, the 220 lines of a design file, the help page and sound lists
// with their shared buffers, and files that are missing or broken.
#include "design/design_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/read_buffers.h"
#include "platform/headless_platform.h"
#include "screens/screen_test_util.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

// The screens_designs fixture: coded.txt, a missing file, second.txt. In coded.txt the k-th value
// of line r is r * 100 + k; second.txt adds 90000, lacks lines 3, 99 and 189, has CRLF line ends
// and no final newline.
class DesignLoader : public ::testing::Test {
  protected:
    // Builds a game folder in a temporary directory, then changes into it last so the loader's
    // relative paths such as data/load/design.txt resolve there.
    void SetUp() override {
        // Pages and sounds load as platform handles, so the headless platform must be running
        // before any design is loaded.
        ASSERT_TRUE(platform_test::StartHeadlessPlatform());
        fs::copy(fs::path(TELUM_FIXTURES) / "screens_designs", dir_.path(),
                 fs::copy_options::recursive);
        // Only page0 to page4 exist, which is why coded's help list yields exactly five loaded
        // pages.
        for (int i = 0; i < 5; i++) {
            screen_test::WriteBmp(dir_ / ("img/page" + std::to_string(i) + ".bmp"), 8, 8,
                                  screen_test::PageColor(i));
        }
        // One sound file for each of the eight names; coded's sound list loads all eight, as the
        // first test checks.
        for (const char* name :
             {"title", "enter", "cancel", "select", "bomb", "break", "burst_up", "burst_down"}) {
            screen_test::WriteWav(dir_ / (std::string("se/") + name + ".wav"), 50);
        }
        // The log starts empty so Log() holds only what LoadDesigns writes during the test.
        test::WriteFile(dir_ / "data/error.txt", "");
        chdir_ = std::make_unique<test::ScopedChdir>(dir_.path());
        // Designs and the shared name buffer are cleared so no test sees a name or table left by
        // the one before.
        ClearDesigns();
        SharedBuffers().name[0] = '\0';
    }
    // Destroying the ScopedChdir restores the previous working directory before the temporary
    // folder goes away.
    void TearDown() override { chdir_.reset(); }

    // Log, Text and Write all take paths relative to the temporary game folder.
    std::string Log() const { return test::ReadFile(dir_ / "data/error.txt"); }
    std::string Text(const std::string& relative) const { return test::ReadFile(dir_ / relative); }
    void Write(const std::string& relative, const std::string& text) const {
        test::WriteFile(dir_ / relative, text);
    }

    test::TempDir dir_;
    std::unique_ptr<test::ScopedChdir> chdir_;
};

// One field to check; ints and doubles alike.
struct FieldCase {
    // Each numeric field is converted to double so one list can mix ints and doubles; ints of this
    // size convert exactly.
    template <typename Actual>
    FieldCase(const char* name, Actual actual_value, double expected_value)
        : field(name), actual(static_cast<double>(actual_value)), expected(expected_value) {}
    const char* field;
    double actual;
    double expected;
};

// Each mismatch is reported with its field name, and checking carries on through the whole list.
void ExpectFields(const std::vector<FieldCase>& cases) {
    for (const FieldCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.field;
}

// Value k of line r of coded.txt.
double V(int line, int k) { return line * 100 + k; }

TEST_F(DesignLoader, EveryLineOfADesignFileLandsInItsPlace) {
    // The fixture's design list names coded, a missing file and second, in that order.
    ASSERT_TRUE(LoadDesigns());
    const DesignData& d = Design(0);
    EXPECT_STREQ(d.name, "coded");
    const TitleSection& t = d.title;
    const SelectionSection& s = d.selection;
    const MakingSection& m = d.making;
    const OptionSection& o = d.option;
    // A glide's current position starts at its ini value, so item 2's x equals V(15, 5). Blink
    // starts at level 128 and direction 1 whatever the file holds, and the preview scale is the
    // file value divided by 100.
    ExpectFields({
        // title: pairs per item are [layer][item]; every glide starts at ini
        {"title pos", t.title_pos.x * 1e5 + t.title_pos.y, V(3, 0) * 1e5 + V(3, 1)},
        {"title back size", t.back_width * 1e5 + t.back_height, V(5, 0) * 1e5 + V(5, 1)},
        {"push pos", t.push_pos.y, V(7, 1)},
        {"menu pos", t.menu_pos.x, V(9, 0)},
        {"menu back size", t.menu_back_height, V(11, 1)},
        {"menu side", t.side, V(13, 0)},
        {"menu cell size", t.item_width * 1e5 + t.item_height, V(14, 0) * 1e5 + V(14, 1)},
        {"item 0 layer 0 ini x", t.items[0][0].ini_x, V(15, 0)},
        {"item 0 layer 1 ini x", t.items[1][0].ini_x, V(15, 1)},
        {"item 6 layer 1 ini y", t.items[1][6].ini_y, V(16, 13)},
        {"item 3 layer 0 set x", t.items[0][3].set_x, V(17, 6)},
        {"item 6 layer 0 set y", t.items[0][6].set_y, V(18, 12)},
        {"item 2 current x", t.items[1][2].x, V(15, 5)},
        {"window ini", t.window_glide.ini_x * 1e5 + t.window_glide.ini_y,
         V(20, 0) * 1e5 + V(20, 1)},
        {"window set", t.window_glide.set_x * 1e5 + t.window_glide.set_y,
         V(21, 0) * 1e5 + V(21, 1)},
        {"window current", t.window_glide.y, V(20, 1)},
        {"blink level", t.blink_level, 128},
        {"blink direction", t.blink_direction, 1},
        // selection
        {"scroll size", s.scroll_size, V(24, 0)},
        {"scroll speed", s.scroll_speed, V(25, 0)},
        {"fighter heading pos", s.blocks[kBlockFighter].heading_pos.y, V(27, 1)},
        {"fighter cursor size", s.blocks[kBlockFighter].cursor_size, V(29, 0)},
        {"fighter row", s.blocks[kBlockFighter].row, V(30, 0)},
        {"fighter line", s.blocks[kBlockFighter].line, V(31, 0)},
        {"fighter name", s.blocks[kBlockFighter].name_y, V(34, 1)},
        {"enemy grid", s.blocks[kBlockEnemy].grid_pos.x, V(41, 0)},
        {"music interval", s.blocks[kBlockMusic].interval.y, V(51, 1)},
        {"music name", s.blocks[kBlockMusic].name_x, V(52, 0)},
        // pause
        {"pause pos", d.pause.pos.x, V(57, 0)},
        {"pause item 2 layer 1 set y", d.pause.items[1][2].set_y, V(64, 5)},
        // score: one value per row, not pairs
        {"score row 9 ini x", d.score.rows[9].ini_x, V(66, 9)},
        {"score row 4 set y", d.score.rows[4].set_y, V(69, 4)},
        {"score digit size", d.score.digit_width * 1e5 + d.score.digit_height,
         V(71, 0) * 1e5 + V(71, 1)},
        {"score digit side", d.score.digit_side, V(73, 0)},
        {"rank pos", d.score.rank_pos.y, V(76, 1)},
        // making: maker item i is the i-th pair over groups of 6, 11, 3 and 11 items
        {"step 4 layer 1 x", m.step_pos[1][4].x, V(83, 9)},
        {"maker side", m.side, V(86, 0)},
        {"preview scale", m.preview_scale, V(99, 0) / 100.0},
        {"direction 1 layer 0 set x", m.direction[0][1].set_x, V(107, 2)},
        {"last 0 layer 1 ini y", m.last[1][0].ini_y, V(112, 1)},
        {"maker digit size", m.digit_height, V(116, 1)},
        {"maker item 5 layer 1 ini x", m.items[1][5].ini_x, V(117, 11)},
        {"maker item 6 layer 0 ini x", m.items[0][6].ini_x, V(129, 0)},
        {"maker item 16 layer 1 set y", m.items[1][16].set_y, V(132, 21)},
        {"maker item 17 layer 0 set x", m.items[0][17].set_x, V(144, 0)},
        {"maker item 20 layer 1 ini y", m.items[1][20].ini_y, V(153, 1)},
        {"maker item 30 layer 1 set y", m.items[1][30].set_y, V(155, 21)},
        {"name pos", m.name_pos.x, V(121, 0)},
        {"maps", m.map_pos[0].x + m.map_pos[1].y + m.map_pos[2].x,
         V(122, 0) + V(141, 1) + V(158, 0)},
        {"body speed 2 layer 1", m.body_speed_pos[1][2].y, V(124, 5)},
        {"bomb side", m.bomb_side, V(128, 0)},
        {"accel side", m.accel_side, V(140, 0)},
        {"lock on 1 layer 0", m.lock_on_pos[0][1].x, V(163, 2)},
        // help: twenty pages share ini and set
        {"help frame pos", d.help.frame_pos.y, V(166, 1)},
        {"help side", d.help.side, V(168, 0)},
        {"help item 7 layer 1 set x", d.help.items[1][7].set_x, V(172, 15)},
        {"page 19 ini", d.help.page_glides[19].ini_x * 1e5 + d.help.page_glides[19].ini_y,
         V(175, 0) * 1e5 + V(175, 1)},
        {"page 0 set", d.help.page_glides[0].set_x, V(176, 0)},
        // option
        {"option side", o.side, V(180, 0)},
        {"option item 7 layer 1 ini y", o.items[1][7].ini_y, V(183, 15)},
        {"option digit size", o.digit_width, V(187, 0)},
        {"stock digits", o.digit_pos.y * 1e5 + o.digit_interval, V(188, 1) * 1e5 + V(189, 0)},
        {"stock side", o.digit_side, V(190, 0)},
        {"auto 1 layer 0 x", o.auto_bomb.pos[0][1].x, V(193, 2)},
        {"design side", o.design.side, V(196, 0)},
        {"design line 1 layer 1 y", o.design.pos[1][1].y, V(199, 3)},
        {"layout name pos", o.design.value_pos[1].x * 1e5 + o.design.value_pos[1].y,
         V(200, 1) * 1e5 + V(201, 1)},
        {"volume side", o.volume.side, V(203, 0)},
        {"effects number pos", o.volume.value_pos[1].y, V(208, 1)},
        {"key layout 1 layer 1 y", o.key_layout.pos[1][1].y, V(212, 3)},
        {"joypad side", o.joypad.side, V(214, 0)},
        {"joypad line 4 layer 1 x", o.joypad.pos[1][4].x, V(216, 9)},
        {"pause number pos", o.joypad.value_pos[4].x * 1e5 + o.joypad.value_pos[4].y,
         V(218, 4) * 1e5 + V(219, 4)},
    });
    // the sound list, the last line, was reached: all eight sounds of coded_se.txt are loaded
    for (int id = 0; id < kSeCount; id++) EXPECT_GT(DesignSounds(0).sound[id], 0) << id;
}

// The log is a header, then one FILE NAME line for each file that could not be opened, then MENU
// ALL OK; the missing design still counts as one of the three.
TEST_F(DesignLoader, AMissingDesignStaysEmptyAndALaterOneInheritsMissingLines) {
    ASSERT_TRUE(LoadDesigns());
    EXPECT_EQ(DesignCount(), 3);
    EXPECT_EQ(Log(), "\nERROR_LIST MENU\n\nFILE NAME -> data/design/missing.txt\nMENU ALL OK\n");

    // A design whose file is missing keeps a zeroed entry: empty name, zero handles and positions.
    // Its sounds are 0, not the -1 that a list line naming a missing file gives.
    const DesignData& missing = Design(1);
    EXPECT_STREQ(missing.name, "");
    EXPECT_EQ(missing.title.menu_back, 0);
    EXPECT_EQ(missing.help.pages[0], 0);
    EXPECT_EQ(missing.option.items[0][0].set_x, 0);
    EXPECT_EQ(DesignSounds(1).sound[kSeSelect], 0);

    // second.txt: CRLF and no final newline read the same; three lines it lacks keep coded.txt's
    const DesignData& second = Design(2);
    EXPECT_STREQ(second.name, "second");
    ExpectFields({
        {"own title back size", second.title.back_width, 90000 + V(5, 0)},
        {"inherited title pos", second.title.title_pos.x * 1e5 + second.title.title_pos.y,
         V(3, 0) * 1e5 + V(3, 1)},
        {"inherited ex_rate", second.making.preview_scale, V(99, 0) / 100.0},
        {"inherited stock interval", second.option.digit_interval, V(189, 0)},
        {"own stock side", second.option.digit_side, 90000 + V(190, 0)},
        {"own last value", second.option.joypad.value_pos[4].y, 90000 + V(219, 4)},
    });
}

// A help list that ends early leaves its later slots at -1. Slots 3 and 4 of second hold new
// positive handles, so each design owns the pages it loads.
TEST_F(DesignLoader, ShortHelpListReloadsTheEarlierDesignsLaterPages) {
    ASSERT_TRUE(LoadDesigns());
    // coded: five pages that exist, nothing in slots 5 to 19
    const int* first = Design(0).help.pages;
    // Coded's five pages, page0 to page4, all loaded.
    for (int slot = 0; slot < 5; slot++) EXPECT_GT(first[slot], 0) << slot;
    for (int slot = 5; slot < kHelpPages; slot++) EXPECT_EQ(first[slot], -1) << slot;
    // second: three lines naming missing files, then coded's pages 3 and 4 loaded once more
    const int* second = Design(2).help.pages;
    // Second's first three list lines name files that do not exist, each giving -1.
    for (int slot = 0; slot < 3; slot++) EXPECT_EQ(second[slot], -1) << slot;
    for (int slot = 3; slot < 5; slot++) {
        EXPECT_GT(second[slot], 0) << slot;
        EXPECT_NE(second[slot], first[slot]) << "a second load, not a shared handle";
    }
    for (int slot = 5; slot < kHelpPages; slot++) EXPECT_EQ(second[slot], -1) << slot;
}

// Ids from title up to burst_up give -1 for the missing files named. Burst_down has no line of its
// own and loads burst_up's path again, which yields a second, different handle.
TEST_F(DesignLoader, SoundListLineMissingLoadsThePathBeforeItAgain) {
    ASSERT_TRUE(LoadDesigns());
    // second_se.txt names missing files except burst_up and has no burst_down line
    const SeTable& sounds = DesignSounds(2);
    for (int id = kSeTitle; id < kSeBurstUp; id++) EXPECT_EQ(sounds.sound[id], -1) << id;
    EXPECT_GT(sounds.sound[kSeBurstUp], 0);
    EXPECT_GT(sounds.sound[kSeBurstDown], 0);
    EXPECT_NE(sounds.sound[kSeBurstDown], sounds.sound[kSeBurstUp]);

    // a list whose first line does not match loads the last path of the list before, eight times
    std::string third = Text("data/design/coded.txt");
    // 27 is the length of "se=data/design/coded_se.txt", so only that line of the copy changes.
    third.replace(third.find("se=data/design/coded_se.txt"), 27, "se=data/design/broken_se.txt");
    Write("data/design/third.txt", third);
    // The first key is misspelt as "titel", which sends every id to the fallback path.
    Write("data/design/broken_se.txt", "titel=se/title.wav\nenter=se/enter.wav\n");
    // Only second and third are listed, so third becomes design 1 and the list read before it is
    // second_se.txt.
    Write("data/load/design.txt", "load=data/design/second.txt\nload=data/design/third.txt\n");
    // Designs are cleared before reloading so the new list fills the table from index 0.
    ClearDesigns();
    ASSERT_TRUE(LoadDesigns());
    // All eight handles are positive because the fallback is second_se.txt's last path, the
    // burst_up file, which exists.
    for (int id = 0; id < kSeCount; id++) EXPECT_GT(DesignSounds(1).sound[id], 0) << id;
}

// lost.txt is coded with its help and sound lists pointing at files that do not exist. Both files
// are logged in the order they are met.
TEST_F(DesignLoader, MissingPageOrSoundListIsLoggedAndSharesOrSilences) {
    std::string lost = Text("data/design/coded.txt");
    // 32 is the length of "image=data/design/coded_help.txt", the text being replaced.
    lost.replace(lost.find("image=data/design/coded_help.txt"), 32, "image=data/design/gone.txt");
    lost.replace(lost.find("se=data/design/coded_se.txt"), 27, "se=data/design/gone_se.txt");
    Write("data/design/lost.txt", lost);
    Write("data/load/design.txt", "load=data/design/coded.txt\nload=data/design/lost.txt\n");
    ASSERT_TRUE(LoadDesigns());
    EXPECT_EQ(Log(),
              "\nERROR_LIST MENU\n\nFILE NAME -> data/design/gone.txt\n"
              "FILE NAME -> data/design/gone_se.txt\nMENU ALL OK\n");
    // the pages the last list read left behind, handle for handle
    for (int slot = 0; slot < kHelpPages; slot++) {
        // Design 1's pages hold the very handles design 0 loaded, not reloaded copies.
        EXPECT_EQ(Design(1).help.pages[slot], Design(0).help.pages[slot]) << slot;
    }
    // With no sound list read, every sound of design 1 is 0.
    for (int id = 0; id < kSeCount; id++) EXPECT_EQ(DesignSounds(1).sound[id], 0) << id;
}

// The plain design reads cleanly: nothing is logged. Its window starts at y 600, and the empty
// lists leave every page and sound at -1.
TEST_F(DesignLoader, EmptyPageAndSoundListsAreReadSilently) {
    // every value 0, the description window below the screen, both lists present but empty
    fs::copy(fs::path(TELUM_FIXTURES) / "screens_basic_design", dir_.path(),
             fs::copy_options::recursive);
    Write("data/load/design.txt", "load=data/design/plain.txt\n");
    ASSERT_TRUE(LoadDesigns());
    EXPECT_EQ(Log(), "\nERROR_LIST MENU\n\nMENU ALL OK\n");
    const DesignData& d = Design(0);
    EXPECT_STREQ(d.name, "plain");
    EXPECT_EQ(d.title.window_glide.y, 600);
    for (int slot = 0; slot < kHelpPages; slot++) EXPECT_EQ(d.help.pages[slot], -1) << slot;
    for (int id = 0; id < kSeCount; id++) EXPECT_EQ(DesignSounds(0).sound[id], -1) << id;
}

// Without the design list LoadDesigns returns false with no designs. The log stops after the FILE
// NAME line, with no MENU ALL OK.
TEST_F(DesignLoader, MissingDesignListEndsTheStartAfterItsLogLine) {
    fs::remove(dir_ / "data/load/design.txt");
    EXPECT_FALSE(LoadDesigns());
    EXPECT_EQ(DesignCount(), 0);
    EXPECT_EQ(Log(), "\nERROR_LIST MENU\n\nFILE NAME -> data/load/design.txt\n");
}

TEST_F(DesignLoader, BadFilesNeverCrashAndIndexesStayInTheTable) {
    // Ten MiB of bytes from a fixed formula, so a failure repeats identically on every run.
    std::string binary(10 * 1024 * 1024, '\0');
    for (size_t i = 0; i < binary.size(); i++) binary[i] = static_cast<char>((i * 7919) % 251);
    std::string huge = Text("data/design/coded.txt");
    // "size=500,501" is 12 characters; it is replaced by numbers far beyond the 32-bit range in
    // both directions.
    huge.replace(huge.find("size=500,501"), 12, "size=99999999999999999999,-99999999999999999999");
    struct Case {
        const char* name;
        std::string list;
        std::string design;
        int expected_count;
    };
    const Case cases[] = {
        {"binary design", "load=d.txt\n", binary, 1},
        {"binary list", binary, "", 256},
        {"empty design", "load=d.txt", "", 1},
        {"huge numbers", "load=d.txt\r\n", huge, 1},
        {"only line breaks", "\r\n\r\nload=d.txt\r\n", "\r\n\r\n", 256},
        {"list of 300",
         [] {
             std::string list;
             for (int i = 0; i < 300; i++) list += "load=d.txt\n";
             return list;
         }(),
         "name=x\n", kMaxDesigns},
    };
    // Each case rewrites the list, the design and the log and clears the designs, so counts never
    // carry over between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("data/load/design.txt", c.list);
        Write("d.txt", c.design);
        Write("data/error.txt", "");
        ClearDesigns();
        EXPECT_TRUE(LoadDesigns());
        // Every case must load and give its expected count; the list of 300 stops at kMaxDesigns.
        EXPECT_EQ(DesignCount(), c.expected_count);
    }
    // numbers beyond 32 bits saturate
    Write("data/load/design.txt", "load=d.txt\n");
    // The huge design is loaded again alone so its clamped values can be read from design 0.
    Write("d.txt", huge);
    ClearDesigns();
    ASSERT_TRUE(LoadDesigns());
    EXPECT_EQ(Design(0).title.back_width, 2147483647.0);
    EXPECT_EQ(Design(0).title.back_height, -2147483648.0);
    // indexes outside the table fall back to design 0
    EXPECT_EQ(&Design(-1), &Design(0));
    EXPECT_EQ(&Design(kMaxDesigns), &Design(0));
    EXPECT_EQ(&DesignSounds(1000), &DesignSounds(0));
}

}  // namespace
