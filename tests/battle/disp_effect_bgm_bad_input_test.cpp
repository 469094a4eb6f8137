// Layout, effect and music files full of junk: the loaders must finish, log their closing line
// and leave every count, loop length and name inside its bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "battle/bgm_loader.h"
#include "effects/effect_loader.h"
#include "effects/effect_pool.h"
#include "hud/disp_loader.h"
#include "test_util.h"

namespace {

// Each junk file holds 10 MiB.
constexpr size_t kJunkSize = 10 * 1024 * 1024;

// A fixed seed gives the same bytes on every run, so any failure can be reproduced.
std::string RandomBytes(unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(kJunkSize, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Pieces of real lines in random order: keys that match for a while, then stop matching.
std::string DataLikeText(unsigned seed) {
    // Real keys are mixed with numbers that include an overflowing twenty-digit value, with both
    // line endings, and with NUL and 0xFF bytes.
    static const std::string kPieces[] = {
        "load=",
        "name=",
        "pos=",
        "size=",
        "side=",
        "count=",
        "pixel_max=",
        "picel_max=",
        "x=",
        "dead=",
        "shot=",
        "center=",
        "barrier=",
        "0",
        "3",
        "-7",
        "99999999999999999999",
        ",",
        "\n",
        "\r\n",
        " ",
        "\t",
        std::string(1, '\0'),
        "\xFF",
        "data/a.png",
        "-",
    };
    // The last index of the pick stands for this 300-character word.
    const std::string long_word(300, 'w');
    std::mt19937 random(seed);
    std::string text;
    // The final piece can overshoot the target size by up to the 300-character word, so this
    // reservation avoids any regrowth.
    text.reserve(kJunkSize + 400);
    while (text.size() < kJunkSize) {
        // The pick ranges over one value past the table, and that last value chooses long_word.
        const unsigned pick = random() % (std::size(kPieces) + 1);
        text += pick < std::size(kPieces) ? kPieces[pick] : long_word;
    }
    return text;
}

// The size check comes first, so the subtraction below cannot wrap around.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

struct Junk {
    const char* label;
    std::string (*make)(unsigned seed);
};

// Every test runs once with each kind of junk.
const Junk kJunks[] = {{"random bytes", RandomBytes}, {"data-like text", DataLikeText}};

TEST(LayoutBadInput, JunkListOrLayoutFileLoadsWithinBounds) {
    for (const Junk& junk : kJunks) {
        // The junk serves either as disp.txt itself or as a layout file that disp.txt names.
        for (const bool junk_list : {true, false}) {
            SCOPED_TRACE(std::string(junk.label) + (junk_list ? " as disp.txt" : " as a layout"));
            test::TempDir dir;
            test::WriteFile(dir / "data/error.txt", "");
            if (junk_list) {
                test::WriteFile(dir / "data/load/disp.txt", junk.make(1));
            } else {
                // The same junk layout is loaded twice, so a second load runs over the first one's
                // results.
                test::WriteFile(dir / "data/load/disp.txt", "load=bad.txt\nload=bad.txt\n");
                test::WriteFile(dir / "bad.txt", junk.make(2));
            }
            test::ScopedChdir in_game(dir.path());
            LoadLayouts();
            // Earlier lines may be logged for bad input, so only the closing line is checked.
            EXPECT_TRUE(EndsWith(test::ReadFile(dir / "data/error.txt"), "DISP ALL OK\n"));
            ASSERT_GE(LayoutCount(), 0);
            ASSERT_LE(LayoutCount(), kMaxLayouts);
            for (int i = 0; i < LayoutCount(); i++) {
                const HudLayout& layout = Layout(i);
                EXPECT_LT(std::strlen(layout.name), static_cast<size_t>(kPathSize));
                EXPECT_LE(layout.gauge_pixel_max, kMaxGaugeCells);
                EXPECT_LE(layout.burst_gauge_pixel_max, kMaxGaugeCells);
                // The item cell must fall in the range 0 to kItemCells - 1 for every loaded
                // layout.
                const int cell = ItemCell(Hud(), layout);
                EXPECT_TRUE(cell >= 0 && cell < kItemCells) << i;
            }
        }
    }
}

// Different seeds give the effect list and the plus list different junk.
TEST(EffectBadInput, JunkEffectAndPlusFilesLeaveLoopsOfAtLeastFive) {
    for (const Junk& junk : kJunks) {
        SCOPED_TRACE(junk.label);
        test::TempDir dir;
        test::WriteFile(dir / "data/error.txt", "");
        test::WriteFile(dir / "data/load/effect.txt", junk.make(3));
        test::WriteFile(dir / "data/load/plus.txt", junk.make(4));
        test::ScopedChdir in_game(dir.path());
        LoadEffects();
        LoadPlusEffects();
        // The whole log is compared exactly: each loader writes nothing but its closing line.
        EXPECT_EQ(test::ReadFile(dir / "data/error.txt"), "EFFECT ALL OK\nPLUS EFFECT ALL OK\n");
        // Every pool's lifetime and every animation's period must stay at 5 or more, whatever the
        // input held.
        for (int i = 0; i < kEffectPoolCount; i++) EXPECT_GE(EffectLook(i).lifetime, 5) << i;
        for (int i = 0; i < kPlusAnimationCount; i++) {
            EXPECT_GE(PlusAnimation(i).period, 5) << i;
        }
    }
}

TEST(BgmBadInput, JunkMusicListLoadsAtMost256Tunes) {
    for (const Junk& junk : kJunks) {
        SCOPED_TRACE(junk.label);
        test::TempDir dir;
        test::WriteFile(dir / "data/error.txt", "");
        test::WriteFile(dir / "data/load/bgm.txt", junk.make(5));
        test::ScopedChdir in_game(dir.path());
        LoadBgm();
        // As with the effects, nothing but the closing line may be logged.
        EXPECT_EQ(test::ReadFile(dir / "data/error.txt"), "BGM ALL OK\n");
        ASSERT_GE(TuneCount(), 0);
        // kMaxTunes bounds the count, so the count stays between 0 and that maximum even on junk.
        ASSERT_LE(TuneCount(), kMaxTunes);
        for (int i = 0; i < TuneCount(); i++) {
            EXPECT_LT(std::strlen(Tune(i).name), static_cast<size_t>(kPathSize));
        }
    }
}

}  // namespace
