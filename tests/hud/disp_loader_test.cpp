// Display layouts: the layout list, the 45 lines of a layout file and the layout's run-time
// helpers.
#include "hud/disp_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

// A game folder with data/ and an empty log, as the start-up leaves it before the loaders run.
void StartLog(const test::TempDir& dir) { test::WriteFile(dir / "data/error.txt", ""); }

std::string LogText(const test::TempDir& dir) { return test::ReadFile(dir / "data/error.txt"); }

// Copies the fixture game folder hud_layouts into dir.
void CopyLayoutFixture(const test::TempDir& dir) {
    // Merges the fixture tree into the temporary folder. With overwrite_existing, files that are
    // already there are replaced rather than making the copy fail. The fixture's own log is
    // replaced afterwards by StartLog.
    fs::copy(fs::path(TELUM_FIXTURES) / "hud_layouts", dir.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string BlueLayoutText() {
    // Reads blue.txt straight from the fixture tree rather than from a test's copy, so tests that
    // build their own folders can still reuse its text.
    return test::ReadFile(std::string(TELUM_FIXTURES) + "/hud_layouts/data/disp/blue.txt");
}

// Replaces the whole line `line` of text (which must be there) by `replacement`.
void ReplaceLine(std::string* text, const std::string& line, const std::string& replacement) {
    // Searching with a newline on both sides matches only a whole line, so "count=20" is never
    // found inside "count=200". As a result, the text's first line and a last line with no
    // trailing newline can never be replaced.
    const size_t at = text->find("\n" + line + "\n");
    // A fatal failure here ends only this helper. The calling test goes on with the text
    // unchanged.
    ASSERT_NE(at, std::string::npos) << line;
    // Starting at at + 1 skips the leading newline and keeps the trailing one, so the line break
    // around the replacement stays as it was.
    text->replace(at + 1, line.size(), replacement);
}

// One field to check; ints and doubles alike.
struct FieldCase {
    // Both values are cast to double so one list can mix int and double fields and still compare
    // them with a single EXPECT_EQ. Packed values such as 300040 are exact in a double.
    template <typename Actual, typename Expected>
    FieldCase(const char* name, Actual actual_value, Expected expected_value)
        : field(name),
          actual(static_cast<double>(actual_value)),
          expected(static_cast<double>(expected_value)) {}
    const char* field;
    double actual;
    double expected;
};

// Each field is checked with EXPECT_EQ, so one run reports every field that differs, each tagged
// with its name, instead of stopping at the first.
void ExpectFields(const std::vector<FieldCase>& cases) {
    for (const FieldCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.field;
}

// Every field of the fixture layout blue.txt, read line by line in its place.
void ExpectBlueLayout(const HudLayout& d) {
    EXPECT_STREQ(d.name, "blue");
    // Pairs are packed as first * 100 + second, so one check covers two fields; for example,
    // window x 1 and y 2 give 102. The overlay uses * 1000 because its width is 300. Likewise,
    // overlay 1 copy 0 giving 22024 means start x 22 and start y 24.
    ExpectFields({
        {"window pos", d.window.x * 100.0 + d.window.y, 102},
        {"back pos", d.back.x * 100.0 + d.back.y, 304},
        {"gauge size", d.gauge.width * 100.0 + d.gauge.height, 206},
        {"gauge pos", d.gauge.x * 100.0 + d.gauge.y, 506},
        {"gauge pixel_max", d.gauge_pixel_max, 100},
        {"gauge side", d.gauge.side, 1},
        {"stock_pos", d.stock_x * 100.0 + d.stock_y, 708},
        {"box pos", d.box.x * 100.0 + d.box.y, 910},
        {"slot pos", d.slot.x * 100.0 + d.slot.y, 1112},
        {"slot size", d.slot.width * 100.0 + d.slot.height, 1314},
        {"slot side", d.slot.side, 0},
        {"window2 pos", d.window2.x * 100.0 + d.window2.y, 1516},
        {"burst gauge size", d.burst_gauge.width * 100.0 + d.burst_gauge.height, 1718},
        {"burst gauge pos", d.burst_gauge.x * 100.0 + d.burst_gauge.y, 1920},
        {"picel_max", d.burst_gauge_pixel_max, 21},
        {"burst gauge side", d.burst_gauge.side, 1},
        {"overlay size", d.overlay_width * 1000.0 + d.overlay_height, 300040},
        {"overlay x", d.overlay_x[0] * 100.0 + d.overlay_x[1], 22},
        {"overlay y", d.overlay_y[0] * 100.0 + d.overlay_y[1], 2324},
        {"overlay speed 0", d.overlay_speed[0], -3.0},
        {"overlay speed 1", d.overlay_speed[1], 4.0},
        {"overlay side", d.overlay_side, 1},
        {"digit size", d.digit_width * 100.0 + d.digit_height, 2526},
        {"score pos", d.score_x * 100.0 + d.score_y, 2728},
        {"score side", d.score_side, 1},
        {"high pos", d.high_x * 100.0 + d.high_y, 2930},
        {"high side", d.high_side, 0},
        {"bonus size", d.bonus.width * 100.0 + d.bonus.height, 3132},
        {"bonus pos", d.bonus.x * 100.0 + d.bonus.y, 3334},
        {"bonus side", d.bonus.side, 1},
        {"item size", d.item_width * 100.0 + d.item_height, 2416},
        {"item count", d.item_count, 20},
        {"item frame", Hud().item_frame, 0},
        // the larger of 24 and 16, halved
        {"item radius", d.item_radius, 12.0},
        // side 1: the second copy of each element starts one picture width (300) along
        {"overlay 0 copy 0", d.overlay_start_x[0][0] * 1000 + d.overlay_start_y[0][0], 23},
        {"overlay 0 copy 1", d.overlay_start_x[0][1] * 1000 + d.overlay_start_y[0][1], 300023},
        {"overlay 1 copy 0", d.overlay_start_x[1][0] * 1000 + d.overlay_start_y[1][0], 22024},
        {"overlay 1 copy 1", d.overlay_start_x[1][1] * 1000 + d.overlay_start_y[1][1], 300024},
    });
}

// The list holds blue, a missing file, then red. Red must show blue's values for the lines it
// lacks, so values read from one file carry into the next.
TEST(LayoutLoader, ListedLayoutsFillTheirSlotsAndTheSecondInheritsMissingLines) {
    test::TempDir dir;
    CopyLayoutFixture(dir);
    StartLog(dir);
    test::ScopedChdir in_game(dir.path());
    // LoadLayouts reads data/load/disp.txt from the current directory, which is why ScopedChdir
    // comes first.
    LoadLayouts();

    // blue, a missing file, red: the missing one still counts
    EXPECT_EQ(LayoutCount(), 3);
    // Comparing the exact log shows that a file that loads adds nothing to it. Only the missing
    // path and the closing line appear.
    EXPECT_EQ(LogText(dir), "FILE NAME -> data/disp/missing.txt\nDISP ALL OK\n");
    ExpectBlueLayout(Layout(0));

    // Slot 2, not 1, because the missing file keeps its slot.
    const HudLayout& red = Layout(2);
    EXPECT_STREQ(red.name, "red");
    ExpectFields({
        // red.txt has no stock_pos= and no count= line: blue's values stay in the buffers
        {"inherited stock_pos", red.stock_x * 100.0 + red.stock_y, 708},
        {"inherited count", red.item_count, 20},
        // a gauge of 100000 cells would stall the drawing
        {"pixel_max held", red.gauge_pixel_max, kMaxGaugeCells},
        // side 0: the second copy starts one picture height (40) down, at the element's x
        {"overlay 0 copy 0", red.overlay_start_x[0][0] * 1000 + red.overlay_start_y[0][0], 50023},
        {"overlay 0 copy 1", red.overlay_start_x[0][1] * 1000 + red.overlay_start_y[0][1], 50040},
        {"overlay 1 copy 1", red.overlay_start_x[1][1] * 1000 + red.overlay_start_y[1][1], 60040},
    });
}

// Three rewritings of blue.txt must read to the same fields. "spaced" turns each newline into a
// blank line plus three leading spaces on the next line.
TEST(LayoutLoader, LineEndingsAndBlankLinesDoNotChangeWhatIsRead) {
    const std::string lf = BlueLayoutText();
    std::string crlf;
    std::string spaced;
    for (char c : lf) {
        if (c == '\n') {
            crlf += "\r\n";
            spaced += "\n\n   ";
        } else {
            crlf += c;
            spaced += c;
        }
    }
    struct Variant {
        const char* label;
        std::string text;
    };
    // The substr drops the last character, which relies on the fixture ending in a newline.
    const Variant variants[] = {
        {"CRLF", crlf},
        {"no final newline", lf.substr(0, lf.size() - 1)},
        {"blank lines and indents between lines", spaced},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.label);
        test::TempDir dir;
        StartLog(dir);
        // The list names a.txt by a path from the game folder.
        test::WriteFile(dir / "data/load/disp.txt", "load=data/disp/a.txt\n");
        test::WriteFile(dir / "data/disp/a.txt", v.text);
        test::ScopedChdir in_game(dir.path());
        LoadLayouts();
        EXPECT_EQ(LayoutCount(), 1);
        ExpectBlueLayout(Layout(0));
    }
}

// The first part shows that without the list the closing line is never written and nothing is
// loaded. The second shows entries past kMaxLayouts are dropped without any log line.
TEST(LayoutLoader, ListSizeAndMissingFiles) {
    {
        SCOPED_TRACE("no disp.txt: logged instead of the closing line, no layouts");
        test::TempDir dir;
        StartLog(dir);
        test::ScopedChdir in_game(dir.path());
        LoadLayouts();
        EXPECT_EQ(LayoutCount(), 0);
        EXPECT_EQ(LogText(dir), "FILE NAME -> data/load/disp.txt\n");
    }
    {
        SCOPED_TRACE("300 entries: 256 layouts");
        test::TempDir dir;
        StartLog(dir);
        std::string list;
        for (int i = 0; i < 300; i++) list += "load=data/disp/a.txt\n";
        test::WriteFile(dir / "data/load/disp.txt", list);
        test::WriteFile(dir / "data/disp/a.txt", BlueLayoutText());
        test::ScopedChdir in_game(dir.path());
        LoadLayouts();
        // The 44 entries beyond the 256 slots are ignored, yet the last slot is still filled from
        // a.txt.
        EXPECT_EQ(LayoutCount(), kMaxLayouts);
        EXPECT_STREQ(Layout(kMaxLayouts - 1).name, "blue");
        EXPECT_EQ(LogText(dir), "DISP ALL OK\n");
    }
}

// The first load fills both slots. The second load, with b.txt gone, must leave slot 1 holding
// "second" and still count it.
TEST(LayoutLoader, MissingLayoutFileLeavesItsSlotAsItWas) {
    test::TempDir dir;
    StartLog(dir);
    test::WriteFile(dir / "data/load/disp.txt", "load=data/disp/a.txt\nload=data/disp/b.txt\n");
    test::WriteFile(dir / "data/disp/a.txt", "name=first\n");
    test::WriteFile(dir / "data/disp/b.txt", "name=second\n");
    test::ScopedChdir in_game(dir.path());
    LoadLayouts();
    ASSERT_STREQ(Layout(1).name, "second");

    fs::remove(dir / "data/disp/b.txt");
    LoadLayouts();
    EXPECT_EQ(LayoutCount(), 2);
    EXPECT_STREQ(Layout(0).name, "first");
    EXPECT_STREQ(Layout(1).name, "second");
    // The log is started only once, so it holds both loads' lines. That is why this uses find
    // instead of equality.
    EXPECT_NE(LogText(dir).find("FILE NAME -> data/disp/b.txt\nDISP ALL OK\n"), std::string::npos);
}

// In these cases, 641 and an int-overflowing 99999999999 are held to kMaxGaugeCells, while 640, 0
// and -4 pass unchanged. For count, 3, 0 and -70 all become 5, while 25 stays.
TEST(LayoutLoader, ItemLoopAndGaugeCountsAreHeldToSafeValues) {
    struct Case {
        const char* pixel_max;
        const char* picel_max;
        const char* count;
        int gauge_pixel_max;
        int burst_pixel_max;
        int item_count;
    };
    const Case cases[] = {
        {"200", "50", "25", 200, 50, 25},
        {"641", "99999999999", "3", kMaxGaugeCells, kMaxGaugeCells, 5},
        {"-4", "0", "0", -4, 0, 5},
        {"640", "640", "-70", 640, 640, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pixel_max) + " " + c.picel_max + " " + c.count);
        std::string text = BlueLayoutText();
        ReplaceLine(&text, "pixel_max=100", std::string("pixel_max=") + c.pixel_max);
        ReplaceLine(&text, "picel_max=21", std::string("picel_max=") + c.picel_max);
        ReplaceLine(&text, "count=20", std::string("count=") + c.count);
        test::TempDir dir;
        StartLog(dir);
        // The entry "a.txt" is taken as given, from the game folder's root, with no data/disp
        // prefix added.
        test::WriteFile(dir / "data/load/disp.txt", "load=a.txt\n");
        test::WriteFile(dir / "a.txt", text);
        test::ScopedChdir in_game(dir.path());
        LoadLayouts();
        EXPECT_EQ(Layout(0).gauge_pixel_max, c.gauge_pixel_max);
        EXPECT_EQ(Layout(0).burst_gauge_pixel_max, c.burst_pixel_max);
        EXPECT_EQ(Layout(0).item_count, c.item_count);
    }
}

// The cell is frame divided by count / 5. Tracing 20 gives 4 frames a cell, so frame 19 is cell 4.
// Tracing 12 gives 2, so frame 11 would be cell 5, which is held to the last cell, 4.
TEST(HudLayout, ItemCellStaysInsideTheStrip) {
    struct Case {
        int count;
        int frame;
        int cell;
    };
    const Case cases[] = {
        {20, 0, 0}, {20, 3, 0},  {20, 4, 1},  {20, 19, 4},
        {12, 2, 1}, {12, 10, 4}, {12, 11, 4},  // 12 / 5 = 2 frames a cell; 10 / 2 is cell 5
        {0, 3, 3},  {3, 4, 4},   {-5, 2, 2},   // an empty or short loop counts one frame a cell
    };
    // Only item_count is set on the zeroed layout. Hud() is one shared object, so item_frame is
    // set again for every case.
    HudLayout layout{};
    for (const Case& c : cases) {
        layout.item_count = c.count;
        Hud().item_frame = c.frame;
        EXPECT_EQ(ItemCell(Hud(), layout), c.cell) << "count " << c.count << " frame " << c.frame;
    }
}

// The frame counter must wrap to 0 after count frames. A count of 0 or -1 wraps after 5 frames,
// which matches the five cells ItemCell uses.
TEST(HudLayout, ItemFrameWrapsEvenForAnEmptyLayout) {
    struct Case {
        int count;
        int frames_per_loop;
    };
    for (const Case c : {Case{20, 20}, Case{7, 7}, Case{0, 5}, Case{-1, 5}}) {
        HudLayout layout{};
        layout.item_count = c.count;
        Hud().item_frame = 0;  // whatever an earlier test of this process left
        for (int i = 0; i < c.frames_per_loop - 1; i++) AdvanceItemFrame(Hud(), layout);
        EXPECT_EQ(Hud().item_frame, c.frames_per_loop - 1) << "count " << c.count;
        AdvanceItemFrame(Hud(), layout);
        EXPECT_EQ(Hud().item_frame, 0) << "count " << c.count;
    }
}

// Every field is first set to a non-default value, so each expected value below proves that
// ResetHudForBattle writes it. The overlay start offsets set beforehand must survive the reset.
TEST(HudLayout, BattleStartResetEmptiesItemsAndKeepsOverlayOffsets) {
    Hud().gauge_target = 40.0;
    Hud().gauge_shown = 35.0;
    Hud().gauge_fade = 200;
    Hud().blink_counter = 61;
    Hud().blink_direction = -1;
    Hud().blink_level = 90;
    Hud().overlay_level = 16;
    Hud().overlay_direction = -1;
    Hud().full_gauge_frames = 12;
    Hud().overlays[7].started = true;
    Hud().overlays[7].x[1][1] = 123.5;
    Hud().items[0] = ItemSlot{200.0, 300.0, -6.0, 1};
    Hud().items[kItemSlots - 1] = ItemSlot{201.0, 301.0, 8.0, 1};

    ResetHudForBattle(Hud());
    ExpectFields({
        {"gauge target", Hud().gauge_target, 0},
        {"gauge shown", Hud().gauge_shown, 0},
        {"gauge fade", Hud().gauge_fade, 0},
        {"blink counter", Hud().blink_counter, 0},
        {"blink direction", Hud().blink_direction, 1},
        {"blink level", Hud().blink_level, 0},
        {"overlay level", Hud().overlay_level, 255},
        {"overlay direction", Hud().overlay_direction, 1},
        {"full gauge frames", Hud().full_gauge_frames, 0},
        {"overlay offset kept", Hud().overlays[7].x[1][1], 123.5},
    });
    // Only the first and last item slots are checked, as the two ends of the table.
    for (int i : {0, kItemSlots - 1}) {
        const ItemSlot& item = Hud().items[i];
        EXPECT_EQ(item.live, 0);
        EXPECT_EQ(item.x + item.y + item.speed, 0.0) << "slot " << i;
    }
}

// Layout returns slot 0 for any index below 0 or at or past kMaxLayouts. The last valid index
// still gives its own slot.
TEST(HudLayout, IndexOutsideTheTableGivesLayoutZero) {
    EXPECT_EQ(&Layout(-1), &Layout(0));
    EXPECT_EQ(&Layout(kMaxLayouts), &Layout(0));
    EXPECT_NE(&Layout(kMaxLayouts - 1), &Layout(0));
}

}  // namespace
