// Drawing the fighter and its laser, probed on the headless platform's back buffer.
#include "fighters/fighter_draw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/battle_definitions.h"
#include "fighters/fighter_control_fixture.h"
#include "platform/headless_platform.h"

namespace fighter_test {
namespace {

using platform_test::Near;
using platform_test::Picture;
using platform_test::Rgb;

// Fighter drawing tests on the headless back buffer. The platform has to be running before the
// fixture's SetUp; if it fails to start, the ASSERT ends the test.
class FighterDrawTest : public FighterTest {
  public:
    void SetUp() override {
        ASSERT_TRUE(platform_test::StartHeadlessPlatform());
        FighterTest::SetUp();
        // nothing but what a test puts there: no animation cells, no aura
        for (int i = 0; i < kPlusAnimationCount; i++) {
            // Empties every plus animation, so only the body cells or beam under test reach the
            // screen.
            for (int& frame : PlusAnimationToFill(i).frames) frame = 0;
        }
        State().invulnerability = 0;
        // Opaque blending at full brightness, so a probed pixel should equal the source colour.
        SetDrawBlendMode(BlendMode::kOpaque, 0);
        SetDrawBright(255, 255, 255);
        ClearDrawScreen();
    }
};

// One ARGB colour per body cell; kCellRgb holds the same colours as RGB for comparing against the
// picture.
constexpr std::uint32_t kCellColours[kBodyCells] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF,
                                                    0xFFFFFF00};
constexpr Rgb kCellRgb[kBodyCells] = {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {255, 255, 0}};

TEST_F(FighterDrawTest, TheBodyCellFollowsTheBank) {
    std::vector<std::uint32_t> pixels(160 * 32);
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 160; x++)
            pixels[static_cast<size_t>(y * 160 + x)] = kCellColours[x / 32];
    }
    const std::string path = platform_test::WriteImage("body.png", 160, 32, pixels, true);
    // Splits the strip into five 32×32 cells, five across and one down, into body_cells; 0 means
    // success.
    ASSERT_EQ(LoadDivGraph(path.c_str(), 5, 5, 1, 32, 32, fighter->body_cells), 0);
    // Each band of five bank values picks the next cell (bank 14 → cell 2); -3 shows cell 0 and 99
    // shows cell 4.
    const int banks[] = {0, 4, 5, 9, 10, 14, 15, 19, 20, -3, 99};
    const int cells[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 0, 4};
    for (size_t i = 0; i < std::size(banks); i++) {
        ClearDrawScreen();
        State().bank = banks[i];
        // The 32-pixel cell is centred on the truncated position: 300 − 16 = 284 and 200 − 16 =
        // 184.
        State().x = 300.6;
        State().y = 200.2;
        DrawFighterLayer(World(), BattleDefinitions());
        const Picture picture;
        ASSERT_TRUE(picture.Valid());
        // drawn with its corner at (284, 184)
        EXPECT_TRUE(Near(picture.At(284, 184), kCellRgb[cells[i]])) << "bank " << banks[i];
        EXPECT_TRUE(Near(picture.At(315, 215), kCellRgb[cells[i]])) << "bank " << banks[i];
        // One pixel outside each corner stays black, which bounds the cell at 284..315 by
        // 184..215.
        EXPECT_TRUE(Near(picture.At(283, 184), platform_test::kBlackRgb));
        EXPECT_TRUE(Near(picture.At(316, 216), platform_test::kBlackRgb));
    }
    State().alive = 0;  // a destroyed fighter shows no body
    ClearDrawScreen();
    DrawFighterLayer(World(), BattleDefinitions());
    EXPECT_TRUE(Near(Picture().At(300, 200), platform_test::kBlackRgb));
}

struct BeamCase {
    int tip;
    int top_lit_row;  // the first beam copy drawn from the top, or -1 for none
};

TEST_F(FighterDrawTest, TheBeamReachesFromSixteenAboveTheFighterToTheTip) {
    const std::vector<std::uint32_t> white(2, 0xFFFFFFFF);
    fighter->laser_data.beam_image =
        LoadGraph(platform_test::WriteImage("beam.png", 2, 1, white, true).c_str());
    ASSERT_NE(fighter->laser_data.beam_image, -1);
    fighter->laser_data.r = 5;  // half width 2
    // The fighter is destroyed so its body cannot cover the probed rows. Only the beam image is
    // drawn.
    State().alive = 0;
    State().x = 300.0;
    State().y = 400.0;
    // The beam covers the rows from just below the tip down to 384 (16 above y 400): a tip at 368
    // lights 369..384. At 384 or lower nothing is lit.
    const BeamCase cases[] = {{300, 301}, {368, 369}, {384, -1}, {390, -1}};
    for (const BeamCase& c : cases) {
        Player().laser.active = 1;
        Player().laser.x = 300;
        Player().laser.y = c.tip;
        ClearDrawScreen();
        DrawShotLayer(World(), BattleDefinitions());
        const Picture picture;
        ASSERT_TRUE(picture.Valid());
        for (int row = 250; row < 420; row++) {
            const bool lit = c.top_lit_row != -1 && row >= c.top_lit_row && row <= 384;
            const Rgb expected = lit ? platform_test::kWhiteRgb : platform_test::kBlackRgb;
            // With r 5 the beam spans columns 298 and 299 and leaves column 300 black.
            ASSERT_TRUE(Near(picture.At(298, row), expected)) << "tip " << c.tip << " row " << row;
            ASSERT_TRUE(Near(picture.At(299, row), expected)) << "tip " << c.tip << " row " << row;
            ASSERT_TRUE(Near(picture.At(300, row), platform_test::kBlackRgb)) << row;
        }
    }
}

}  // namespace
}  // namespace fighter_test
