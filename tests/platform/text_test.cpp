// Text on screen: ASCII and Shift-JIS strings come out as pixels where they were put, in their
// colour, formatted like printf, and under the blend level and brightness.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "headless_platform.h"
#include "platform/platform.h"

namespace {

using platform_test::HeadlessTest;
using platform_test::Picture;
using platform_test::Rgb;

// Only the red channel is set here, so red text can be told apart from white by its green and blue
// staying zero.
constexpr unsigned int kWhite = 0xFFFFFF;
constexpr unsigned int kRed = 0xFF0000;

// Count, bounding box and peak channel of the non-black pixels in a region. Left and top start at
// 1<<30 and right and bottom at -1, so the first lit pixel replaces all four; when nothing is lit
// they keep those values.
struct Lit {
    int count = 0;
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
    int brightest = 0;
    bool only_red = true;
};

Lit Survey(const Picture& picture, int x0, int y0, int x1, int y1) {
    Lit lit;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgb c = picture.At(x, y);
            // A pixel counts as lit when any channel is non-zero, so text drawn in black cannot be
            // told from the background.
            if (c.r + c.g + c.b == 0) continue;
            ++lit.count;
            lit.left = std::min(lit.left, x);
            lit.top = std::min(lit.top, y);
            lit.right = std::max(lit.right, x);
            lit.bottom = std::max(lit.bottom, y);
            lit.brightest = std::max({lit.brightest, c.r, c.g, c.b});
            // only_red stays true only if every lit pixel has zero green and zero blue.
            if (c.g != 0 || c.b != 0) lit.only_red = false;
        }
    }
    return lit;
}

// Surveys the whole picture, from (0, 0) to its width and height, using a Picture made after the
// draw calls.
Lit SurveyScreen() {
    Picture picture;
    return Survey(picture, 0, 0, picture.Width(), picture.Height());
}

class PlatformText : public HeadlessTest {};

TEST_F(PlatformText, AsciiLineLandsToTheRightOfAndBelowItsPoint) {
    DrawFormatString(100, 200, kWhite, "Now Loading...");
    const Lit lit = SurveyScreen();
    EXPECT_GT(lit.count, 50);
    EXPECT_EQ(lit.brightest, 255);
    EXPECT_GE(lit.left, 100);
    EXPECT_GE(lit.top, 200);
    // The line must start at or after its point and stay within the 24 rows below y 200.
    EXPECT_LT(lit.bottom, 200 + 24);
    EXPECT_GT(lit.right, 100 + 60);  // fourteen characters, not one
}

TEST_F(PlatformText, ShiftJisLineIsDrawn) {
    const std::string sjis = platform::Utf8ToSjis("翠門の弾幕");
    DrawFormatString(10, 10, kWhite, "%s", sjis.c_str());
    const Lit lit = SurveyScreen();
    EXPECT_GT(lit.count, 80);
    // Five full-width characters at size 16.
    EXPECT_GT(lit.right - lit.left, 60);
}

TEST_F(PlatformText, UnderscoresShowBetweenTheirNeighbours) {
    DrawFormatString(10, 10, kWhite, "A B");
    DrawFormatString(10, 60, kWhite, "A_B");
    Picture picture;
    const Lit spaced = Survey(picture, 0, 0, 100, 40);
    const Lit joined = Survey(picture, 0, 50, 100, 90);
    // The two lines differ only in their middle character, so the extra pixels and the lower
    // bottom edge can come only from the underscore.
    EXPECT_GT(joined.count, spaced.count + 3) << "the underscore draws pixels";
    EXPECT_GT(joined.bottom - 50, spaced.bottom) << "and it lies below the letters' baseline";
}

TEST_F(PlatformText, ArgumentsAreFormattedBeforeDrawing) {
    DrawFormatString(10, 10, kWhite, "%05d pts %s", 1234, "ok");
    DrawFormatString(10, 60, kWhite, "01234 pts ok");
    Picture picture;
    int differences = 0;
    // Over a 300 by 30 area, each row of the formatted line at y 10 must match the same row of the
    // literal line at y 60.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 300; ++x) {
            const Rgb a = picture.At(x, 10 + y);
            const Rgb b = picture.At(x, 60 + y);
            if (a.r != b.r || a.g != b.g || a.b != b.b) ++differences;
        }
    }
    // This check keeps the comparison from passing just because neither line drew anything.
    EXPECT_GT(Survey(picture, 0, 0, 300, 40).count, 50);
    EXPECT_EQ(differences, 0);
}

TEST_F(PlatformText, ColourBlendAndBrightnessApply) {
    DrawFormatString(10, 10, kRed, "RED");
    Lit lit = SurveyScreen();
    EXPECT_GT(lit.count, 20);
    EXPECT_TRUE(lit.only_red);

    ClearDrawScreen();
    // At alpha 128, white drawn over the cleared black screen gives about 128 in each channel.
    SetDrawBlendMode(BlendMode::kAlpha, 128);
    DrawFormatString(10, 10, kWhite, "HALF");
    EXPECT_NEAR(SurveyScreen().brightest, 128, 2);

    ClearDrawScreen();
    // A negative blend level draws nothing at all.
    SetDrawBlendMode(BlendMode::kAlpha, -1);
    DrawFormatString(10, 10, kWhite, "NONE");
    EXPECT_EQ(SurveyScreen().count, 0);

    ClearDrawScreen();
    SetDrawBlendMode(BlendMode::kOpaque, 255);
    // Brightness 0 turns white into black, which the survey counts as unlit.
    SetDrawBright(0, 0, 0);
    DrawFormatString(10, 10, kWhite, "DARK");
    EXPECT_EQ(SurveyScreen().count, 0);
}

TEST_F(PlatformText, EmptyAndLongLinesAreHarmless) {
    EXPECT_EQ(DrawFormatString(10, 10, kWhite, "%s", ""), 0);
    EXPECT_EQ(SurveyScreen().count, 0);
    const std::string long_line(600, 'x');  // longer than the formatting buffer on the stack
    EXPECT_EQ(DrawFormatString(0, 100, kWhite, "%s", long_line.c_str()), 0);
    // More than 1000 lit pixels shows that the long line is still drawn rather than dropped.
    EXPECT_GT(SurveyScreen().count, 1000);
}

}  // namespace
