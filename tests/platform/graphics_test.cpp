// Drawing, checked by reading back the pixels: transparency, blending, brightness, boxes,
// turned and mirrored images, image cells, and the handles that must draw nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "headless_platform.h"
#include "platform/harness.h"
#include "platform/platform.h"

namespace {

using platform_test::HeadlessTest;
using platform_test::Near;
using platform_test::Picture;
using platform_test::Rgb;
using platform_test::WriteImage;

// Pixels for WriteImage in 0xAARRGGBB form; kSeeThroughRed has kRed's colour with alpha 0.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kSeeThroughRed = 0x00FF0000;

// Colours for DrawBox, in the 0xRRGGBB form GetColor makes.
constexpr unsigned int kWhiteColor = 0xFFFFFF;
constexpr unsigned int kBlueColor = 0x0000FF;

struct Probe {
    int x;
    int y;
    Rgb expected;
};

// All probes read one Picture, so they see the same moment; a Picture that is not valid stops the
// test before any probe.
void ExpectProbes(const std::vector<Probe>& probes) {
    Picture picture;
    ASSERT_TRUE(picture.Valid());
    for (const Probe& probe : probes) {
        EXPECT_TRUE(Near(picture.At(probe.x, probe.y), probe.expected))
            << "at (" << probe.x << ", " << probe.y << ")";
    }
}

// Counts pixels with any channel above zero; the tests use it to show that nothing at all was
// drawn.
int CountLitPixels() {
    Picture picture;
    int lit = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb c = picture.At(x, y);
            if (c.r + c.g + c.b > 0) ++lit;
        }
    }
    return lit;
}

// A 16x8 image: left half red, right half green.
std::string HalvesImage() {
    // Row-major, y * 16 + x: columns 0..7 red and 8..15 green in every row.
    std::vector<std::uint32_t> pixels(16 * 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x)
            pixels[static_cast<size_t>(y * 16 + x)] = x < 8 ? kRed : kGreen;
    }
    return WriteImage("halves.png", 16, 8, pixels, true);
}

// A 4x4 image in four 2x2 quarters: red, green / blue, white.
std::string QuartersImage() {
    std::vector<std::uint32_t> pixels(16);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The top two rows hold red then green, the bottom two blue then white, each colour
            // over a 2x2 block.
            pixels[static_cast<size_t>(y * 4 + x)] =
                y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
        }
    }
    return WriteImage("quarters.png", 4, 4, pixels, true);
}

class PlatformDrawing : public HeadlessTest {};

TEST_F(PlatformDrawing, ScreenBasics) {
    // GetColor packs the three channels as 0xRRGGBB: 0x12, 0x34, 0x56 give 0x123456.
    EXPECT_EQ(SetDrawScreen(DrawTarget::kBackBuffer), 0);
    EXPECT_EQ(GetColor(0x12, 0x34, 0x56), 0x123456u);

    DrawBox(0, 0, 640, 480, kWhiteColor, 1);
    // A full-screen white box followed by a clear must leave no lit pixel.
    ClearDrawScreen();
    EXPECT_EQ(CountLitPixels(), 0);

    // The modal text entry draws over the last frame, so presenting must not lose it.
    DrawBox(10, 10, 20, 20, kWhiteColor, 1);
    ScreenFlip();
    ExpectProbes({{15, 15, platform_test::kWhiteRgb}});
}

TEST_F(PlatformDrawing, BoxEndsAreExclusive) {
    // Both boxes span x1..x2-1 and y1..y2-1: the filled one covers 10..19 each way.
    DrawBox(10, 10, 20, 20, kWhiteColor, 1);
    DrawBox(30, 10, 40, 20, kWhiteColor, 0);
    ExpectProbes({
        {10, 10, platform_test::kWhiteRgb},
        {19, 19, platform_test::kWhiteRgb},
        {20, 15, platform_test::kBlackRgb},
        {15, 20, platform_test::kBlackRgb},
        {9, 15, platform_test::kBlackRgb},
        // The outline: its edges inside, its middle empty, nothing at x2 or y2.
        {30, 15, platform_test::kWhiteRgb},
        {39, 15, platform_test::kWhiteRgb},
        {35, 10, platform_test::kWhiteRgb},
        {35, 19, platform_test::kWhiteRgb},
        {35, 15, platform_test::kBlackRgb},
        {40, 15, platform_test::kBlackRgb},
        {35, 20, platform_test::kBlackRgb},
    });
    EXPECT_EQ(DrawBox(50, 50, 50, 60, kWhiteColor, 1), 0);  // empty: nothing at all
    // 100 from the filled 10x10 box and 36 from the outline, its 10x10 square less the 8x8 inside,
    // with nothing from the empty box.
    EXPECT_EQ(CountLitPixels(), 100 + 36);
}

struct BlendCase {
    BlendMode mode;
    int level;
    int expected_gray;
};

void PrintTo(const BlendCase& c, std::ostream* out) {
    *out << (c.mode == BlendMode::kAlpha ? "alpha" : "opaque") << " level " << c.level;
}

class PlatformBlending : public HeadlessTest, public ::testing::WithParamInterface<BlendCase> {};

// White over black shows the blend level directly as grey; levels outside 0..255 are clamped, and
// opaque drawing ignores the level and gives 255.
TEST_P(PlatformBlending, WhiteBoxOverBlack) {
    const BlendCase& c = GetParam();
    SetDrawBlendMode(c.mode, c.level);
    DrawBox(100, 100, 110, 110, kWhiteColor, 1);
    const int g = c.expected_gray;
    ExpectProbes({{105, 105, Rgb{g, g, g}}});
}

INSTANTIATE_TEST_SUITE_P(Levels, PlatformBlending,
                         ::testing::Values(BlendCase{BlendMode::kAlpha, 128, 128},
                                           BlendCase{BlendMode::kAlpha, 255, 255},
                                           BlendCase{BlendMode::kAlpha, 256, 255},
                                           BlendCase{BlendMode::kAlpha, 0, 0},
                                           BlendCase{BlendMode::kAlpha, -20, 0},
                                           BlendCase{BlendMode::kOpaque, 10, 255}));

TEST_F(PlatformDrawing, BrightnessMultipliesBoxesAndImages) {
    // Brightness multiplies each channel of what is drawn: white times (255, 128, 0) is (255, 128,
    // 0), for the box and for the white image alike.
    SetDrawBright(255, 128, 0);
    DrawBox(10, 10, 20, 20, kWhiteColor, 1);
    const std::vector<std::uint32_t> white(16, kWhite);
    const int image = LoadGraph(WriteImage("white.png", 4, 4, white, true).c_str());
    ASSERT_GT(image, 0);
    DrawGraph(30, 10, image, 1);
    SetDrawBright(-5, 300, 64);  // clamped to 0, 255, 64
    DrawBox(50, 10, 60, 20, kWhiteColor, 1);
    ExpectProbes({
        {15, 15, Rgb{255, 128, 0}},
        {31, 11, Rgb{255, 128, 0}},
        {55, 15, Rgb{0, 255, 64}},
    });
}

struct TransparencyCase {
    bool with_alpha;
    int trans;
    int blend_level;  // -1: opaque drawing
    Rgb left;         // where the image is black (no alpha) or see-through red (alpha)
    Rgb right;        // an ordinary red pixel
};

void PrintTo(const TransparencyCase& c, std::ostream* out) {
    *out << (c.with_alpha ? "alpha" : "no alpha") << " trans " << c.trans << " level "
         << c.blend_level;
}

class PlatformTransparency : public HeadlessTest,
                             public ::testing::WithParamInterface<TransparencyCase> {};

TEST_P(PlatformTransparency, OverBlue) {
    const TransparencyCase& c = GetParam();
    const std::uint32_t hole = c.with_alpha ? kSeeThroughRed : kBlack;
    // Two rows of four: two holes then two red pixels. The probes read (10, 11), a hole in row 1,
    // and (13, 11), a red pixel.
    const std::vector<std::uint32_t> pixels{hole, hole, kRed, kRed, hole, hole, kRed, kRed};
    const int image = LoadGraph(
        WriteImage(c.with_alpha ? "holes.png" : "holes.bmp", 4, 2, pixels, c.with_alpha).c_str());
    ASSERT_GT(image, 0);
    DrawBox(0, 0, 100, 100, kBlueColor, 1);
    // A blend level of -1 leaves the drawing opaque.
    if (c.blend_level >= 0) SetDrawBlendMode(BlendMode::kAlpha, c.blend_level);
    DrawGraph(10, 10, image, c.trans);
    ExpectProbes({{10, 11, c.left}, {13, 11, c.right}});
}

// Half-blended red over blue gives about (128, 0, 127): 128 parts red to 127 parts of the blue
// beneath, out of 255.
INSTANTIATE_TEST_SUITE_P(
    Images, PlatformTransparency,
    ::testing::Values(
        // Without alpha, black is keyed out only when transparency is asked for.
        TransparencyCase{false, 1, -1, platform_test::kBlueRgb, platform_test::kRedRgb},
        TransparencyCase{false, 0, -1, platform_test::kBlackRgb, platform_test::kRedRgb},
        // With alpha, transparency honours it; without, the hidden colour shows.
        TransparencyCase{true, 1, -1, platform_test::kBlueRgb, platform_test::kRedRgb},
        TransparencyCase{true, 0, -1, platform_test::kRedRgb, platform_test::kRedRgb},
        // Blending still applies on top of either.
        TransparencyCase{true, 0, 128, Rgb{128, 0, 127}, Rgb{128, 0, 127}},
        TransparencyCase{true, 1, 128, platform_test::kBlueRgb, Rgb{128, 0, 127}},
        TransparencyCase{false, 1, 128, platform_test::kBlueRgb, Rgb{128, 0, 127}}));

// One picture drawn with and without its transparency in the same frame, in both orders: the
// opaque form is made on first use and must not disturb what the frame already holds.
TEST_F(PlatformDrawing, OnePictureDrawsOpaqueAndKeyedInOneFrame) {
    // Two rows of a see-through pixel then red, so column 0 shows the drawing mode: blue where
    // keyed, red where drawn opaque.
    const std::vector<std::uint32_t> pixels{kSeeThroughRed, kRed, kSeeThroughRed, kRed};
    const int image = LoadGraph(WriteImage("both.png", 2, 2, pixels, true).c_str());
    ASSERT_GT(image, 0);
    DrawBox(0, 0, 100, 100, kBlueColor, 1);
    // Keyed, opaque, keyed, opaque: the probes at x 10 and 30 check that keyed drawing still keys
    // out the hole after the opaque form was made, and those at 20 and 40 that the opaque form
    // shows the hidden red.
    DrawGraph(10, 10, image, 1);
    DrawGraph(20, 10, image, 0);
    DrawGraph(30, 10, image, 1);
    DrawGraph(40, 10, image, 0);
    ExpectProbes({
        {5, 5, platform_test::kBlueRgb},
        {10, 10, platform_test::kBlueRgb},
        {11, 10, platform_test::kRedRgb},
        {20, 10, platform_test::kRedRgb},
        {30, 10, platform_test::kBlueRgb},
        {40, 10, platform_test::kRedRgb},
        {41, 11, platform_test::kRedRgb},
    });
}

// A turned picture is drawn from a kept copy once it has been drawn twice at the same angle; the
// pixels must be the ones the renderer made turning it afresh, whatever the blending, brightness
// and mirroring, over a background that the blending shows.
struct KeptTurnCase {
    const char* name;
    bool blend;
    // The blend level, used only when blend is true.
    int level;
    // The brightness set with SetDrawBright while the picture is drawn.
    int red, green, blue;
    // Radians, as passed to DrawRotaGraph.
    double angle;
    // DrawRotaGraph's last argument; 1 mirrors the picture, as the Mirrored turn case below shows.
    int turn;
};

void PrintTo(const KeptTurnCase& c, std::ostream* out) { *out << c.name; }

class PlatformKeptTurns : public HeadlessTest,
                          public ::testing::WithParamInterface<KeptTurnCase> {};

// A 20x12 picture with hard and soft edges: inked pixels of every alpha, and see-through corners.
std::string SoftEdgedImage() {
    std::vector<std::uint32_t> pixels(20 * 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Alpha rises with x by 13 a column, reaching 247 at x = 19, and the 2x2 top-left
            // corner is fully see-through; at x = 10, y = 5 the pixel is alpha 130, red 120, green
            // 100, blue 0x80.
            const std::uint32_t alpha = (x < 2 && y < 2) ? 0 : static_cast<std::uint32_t>(x * 13);
            pixels[static_cast<size_t>(y * 20 + x)] =
                (alpha << 24) | static_cast<std::uint32_t>(x * 12) << 16 |
                static_cast<std::uint32_t>(y * 20) << 8 | 0x80;
        }
    }
    return WriteImage("soft_edged.png", 20, 12, pixels, true);
}

std::vector<Rgb> DrawFrameWithTurn(int image, const KeptTurnCase& c) {
    ClearDrawScreen();
    SetDrawBlendMode(BlendMode::kOpaque, 255);
    SetDrawBright(255, 255, 255);
    // A backdrop half blue, half white, split at x = 100 under the picture's centre, so blending
    // shows against two different colours.
    DrawBox(60, 60, 100, 140, kBlueColor, 1);
    DrawBox(100, 60, 140, 140, kWhiteColor, 1);
    SetDrawBlendMode(c.blend ? BlendMode::kAlpha : BlendMode::kOpaque, c.level);
    SetDrawBright(c.red, c.green, c.blue);
    DrawRotaGraph(100, 100, 1.0, c.angle, image, 1, c.turn);
    // Drawing mode and brightness go back to plain, so the next frame's backdrop is neither dimmed
    // nor blended.
    SetDrawBlendMode(BlendMode::kOpaque, 255);
    SetDrawBright(255, 255, 255);
    Picture picture;
    std::vector<Rgb> area;
    // The 60x60 square from (70, 70) is read before ScreenFlip, so the area compared is this
    // frame's.
    for (int y = 70; y < 130; ++y) {
        for (int x = 70; x < 130; ++x) area.push_back(picture.At(x, y));
    }
    ScreenFlip();
    return area;
}

TEST_P(PlatformKeptTurns, DrawTheSamePixelsAsTurningAfresh) {
    const KeptTurnCase& c = GetParam();
    const int image = LoadGraph(SoftEdgedImage().c_str());
    ASSERT_GT(image, 0);
    // The count is read before any draw, so the check below needs exactly one new kept copy from
    // these three frames.
    const std::size_t kept_before = platform::internal::KeptTurnedCopies();
    const std::vector<Rgb> afresh = DrawFrameWithTurn(image, c);
    DrawFrameWithTurn(image, c);  // the second use makes the copy
    const std::vector<Rgb> kept = DrawFrameWithTurn(image, c);
    ASSERT_EQ(platform::internal::KeptTurnedCopies(), kept_before + 1) << "no copy was kept";
    int differing = 0;
    // Pixels must match exactly, not merely be near, since the kept copy must give the renderer's
    // own result.
    for (size_t i = 0; i < afresh.size(); ++i) {
        if (afresh[i].r != kept[i].r || afresh[i].g != kept[i].g || afresh[i].b != kept[i].b) {
            ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, PlatformKeptTurns,
    ::testing::Values(KeptTurnCase{"Opaque", false, 255, 255, 255, 255, 0.3, 0},
                      KeptTurnCase{"OpaqueMirrored", false, 255, 255, 255, 255, 2.0, 1},
                      KeptTurnCase{"HalfBlended", true, 128, 255, 255, 255, 0.3, 0},
                      KeptTurnCase{"FaintAndDimmed", true, 37, 128, 200, 64, 4.1, 0},
                      KeptTurnCase{"DimmedMirrored", false, 255, 90, 90, 255, 5.5, 1},
                      KeptTurnCase{"BlendedDimmedMirrored", true, 200, 255, 40, 160, 1.2, 1}),
    [](const ::testing::TestParamInfo<KeptTurnCase>& info) {
        // Each case is named by its name field, so a failure shows e.g. FaintAndDimmed.
        return std::string(info.param.name);
    });

struct TurnCase {
    const char* name;
    double scale;
    double angle;
    int turn;
    std::vector<Probe> probes;
};

void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class PlatformRotaGraph : public HeadlessTest, public ::testing::WithParamInterface<TurnCase> {};

// The blue backdrop covers 60..139 each way, so a probe beside the picture reads blue.
TEST_P(PlatformRotaGraph, CentredScaledTurned) {
    const TurnCase& c = GetParam();
    const int image = LoadGraph(HalvesImage().c_str());
    ASSERT_GT(image, 0);
    DrawBox(60, 60, 140, 140, kBlueColor, 1);
    DrawRotaGraph(100, 100, c.scale, c.angle, image, 1, c.turn);
    ExpectProbes(c.probes);
}

// Doubled, the 16x8 picture becomes 32x16, covering x 84..115 and y 92..107; quarter turned, it
// covers x 96..103 and y 92..107, red above the centre and green below.
INSTANTIATE_TEST_SUITE_P(
    Turns, PlatformRotaGraph,
    ::testing::Values(
        // 16x8 centred at (100, 100) covers x 92..107, y 96..103.
        TurnCase{"Plain",
                 1.0,
                 0.0,
                 0,
                 {{92, 96, platform_test::kRedRgb},
                  {99, 103, platform_test::kRedRgb},
                  {100, 96, platform_test::kGreenRgb},
                  {107, 103, platform_test::kGreenRgb},
                  {91, 100, platform_test::kBlueRgb},
                  {108, 100, platform_test::kBlueRgb},
                  {100, 95, platform_test::kBlueRgb},
                  {100, 104, platform_test::kBlueRgb}}},
        TurnCase{"Mirrored",
                 1.0,
                 0.0,
                 1,
                 {{92, 96, platform_test::kGreenRgb}, {107, 103, platform_test::kRedRgb}}},
        TurnCase{"Doubled",
                 2.0,
                 0.0,
                 0,
                 {{84, 92, platform_test::kRedRgb},
                  {115, 107, platform_test::kGreenRgb},
                  {83, 100, platform_test::kBlueRgb},
                  {116, 100, platform_test::kBlueRgb}}},
        // A quarter turn clockwise on screen: the left half goes up; 8 wide by 16 tall.
        TurnCase{"QuarterTurn",
                 1.0,
                 std::numbers::pi / 2,
                 0,
                 {{100, 94, platform_test::kRedRgb},
                  {98, 98, platform_test::kRedRgb},
                  {100, 105, platform_test::kGreenRgb},
                  {98, 101, platform_test::kGreenRgb},
                  {94, 100, platform_test::kBlueRgb},
                  {105, 100, platform_test::kBlueRgb}}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(PlatformDrawing, DivGraphCellsRunAcrossThenDown) {
    const std::string path = QuartersImage();
    int handles[4] = {};
    // The arguments here: 4 cells, 2 across, 2 down, each 2x2, with the handles written into
    // handles; 0 means the load worked.
    ASSERT_EQ(LoadDivGraph(path.c_str(), 4, 2, 2, 2, 2, handles), 0);
    for (int i = 0; i < 4; ++i) DrawGraph(100 + i * 10, 100, handles[i], 1);
    // Cells are numbered across then down: handle 0 red, 1 green, 2 blue, 3 white; (102, 100) is
    // black because each cell is only 2 wide.
    ExpectProbes({
        {100, 100, platform_test::kRedRgb},
        {111, 101, platform_test::kGreenRgb},
        {120, 100, platform_test::kBlueRgb},
        {131, 101, platform_test::kWhiteRgb},
        {102, 100, platform_test::kBlackRgb},
    });
}

TEST_F(PlatformDrawing, DivGraphCellsPastTheImageAreEmptyOrClipped) {
    const std::string path = QuartersImage();
    // Three cells across a picture two cells wide: the third of each row lies outside.
    int handles[5] = {};
    ASSERT_EQ(LoadDivGraph(path.c_str(), 5, 3, 2, 2, 2, handles), 0);
    // Every cell gets a handle, even one that lies wholly outside the picture.
    for (int h : handles) EXPECT_GT(h, 0);
    for (int i = 0; i < 5; ++i) DrawGraph(100 + i * 10, 100, handles[i], 0);
    // Cell 2 is the empty third of the first row, so x 120 is black; cells 3 and 4 start the
    // second row with blue and white.
    ExpectProbes({
        {100, 100, platform_test::kRedRgb},
        {110, 100, platform_test::kGreenRgb},
        {120, 100, platform_test::kBlackRgb},
        {130, 100, platform_test::kBlueRgb},
        {140, 100, platform_test::kWhiteRgb},
    });

    // 3x3 cells: the second one keeps only the picture's last column, at its own place.
    ClearDrawScreen();
    int partial[2] = {};
    // Two 3x3 cells across: cell 1 starts at column 3, the picture's last, so it holds green in
    // rows 0 and 1 and white in row 2; (201, 200) lies in the cell but past the picture and (200,
    // 203) below the cell, and both read black.
    ASSERT_EQ(LoadDivGraph(path.c_str(), 2, 2, 1, 3, 3, partial), 0);
    DrawGraph(200, 200, partial[1], 0);
    ExpectProbes({
        {200, 200, platform_test::kGreenRgb},
        {200, 202, platform_test::kWhiteRgb},
        {201, 200, platform_test::kBlackRgb},
        {200, 203, platform_test::kBlackRgb},
    });

    // Doubled, the cell covers 297..302 about its centre; mirrored, the kept column changes side.
    ClearDrawScreen();
    DrawRotaGraph(300, 300, 2.0, 0.0, partial[1], 0, 0);
    DrawRotaGraph(400, 300, 2.0, 0.0, partial[1], 0, 1);
    // The doubled 6x6 cell at 300 keeps its column as x 297..298 and leaves 299..302 empty;
    // mirrored at 400 the column moves to 401..402 with 397..400 empty.
    ExpectProbes({
        {297, 297, platform_test::kGreenRgb},
        {298, 302, platform_test::kWhiteRgb},
        {299, 297, platform_test::kBlackRgb},
        {401, 297, platform_test::kGreenRgb},
        {402, 302, platform_test::kWhiteRgb},
        {400, 297, platform_test::kBlackRgb},
        {397, 297, platform_test::kBlackRgb},
    });
}

TEST_F(PlatformDrawing, HugeCellSizesFromDataFilesLeaveEmptyCells) {
    const std::string path = QuartersImage();
    int handles[4] = {};
    // The loads succeed even with INT_MAX, the largest int, as both cell sizes.
    ASSERT_EQ(LoadDivGraph(path.c_str(), 4, 2, 2, 2147483647, 2147483647, handles), 0);
    for (int i = 0; i < 4; ++i) {
        DrawGraph(10, 10, handles[i], 0);
        // Each cell is also drawn turned, about the screen's centre.
        DrawRotaGraph(320, 240, 1.0, 0.3, handles[i], 1, 0);
    }
    // cell 0 starts at the picture's corner and shows all of it; the others lie past it
    ExpectProbes({{10, 10, platform_test::kRedRgb}, {200, 200, platform_test::kBlackRgb}});
}

TEST_F(PlatformDrawing, HandlesThatNameNoImageDrawNothing) {
    const int image = LoadGraph(QuartersImage().c_str());
    ASSERT_GT(image, 0);
    // InitGraph comes after the load, and the loaded image's handle must then draw nothing, like
    // the handles never made.
    InitGraph();
    for (int handle : {-1, 0, image, image + 1000}) {
        DrawGraph(10, 10, handle, 1);
        DrawRotaGraph(50, 50, 1.0, 0.5, handle, 0, 1);
    }
    EXPECT_EQ(CountLitPixels(), 0);
}

// A deleted cell draws nothing while the other cells of its picture still draw; once the last
// goes, the picture goes, and every handle keeps naming nothing.
TEST_F(PlatformDrawing, DeletedCellsDrawNothingAndTheirPictureGoesWithTheLast) {
    // NextGraphHandle is the handle the next load will give; a division into four takes four in a
    // row, first to first + 3.
    const int first = NextGraphHandle();
    int handles[4] = {};
    ASSERT_EQ(LoadDivGraph(QuartersImage().c_str(), 4, 2, 2, 2, 2, handles), 0);
    EXPECT_EQ(handles[0], first);
    EXPECT_EQ(NextGraphHandle(), first + 4);
    // DeleteGraph gives 0 for a live cell and -1 for one deleted already or never made.
    EXPECT_EQ(DeleteGraph(handles[0]), 0);
    EXPECT_EQ(DeleteGraph(handles[0]), -1) << "already gone";
    EXPECT_EQ(DeleteGraph(first + 1000), -1);
    DrawGraph(100, 100, handles[0], 1);
    DrawGraph(110, 100, handles[1], 1);
    DrawRotaGraph(130, 100, 1.0, 0.5, handles[0], 0, 1);
    // Cell 0 (red) draws nothing, even turned, while cell 1 still draws its green.
    ExpectProbes({{100, 100, platform_test::kBlackRgb}, {111, 101, platform_test::kGreenRgb}});
    for (int i = 1; i < 4; ++i) EXPECT_EQ(DeleteGraph(handles[i]), 0);
    platform::PrepareOpaquePictures();  // a freed picture is skipped
    ClearDrawScreen();
    // Every handle, the last one deleted included, draws nothing once its picture has gone.
    for (int handle : handles) DrawGraph(100, 100, handle, 0);
    EXPECT_EQ(CountLitPixels(), 0);
    // a new load never reuses a freed handle
    EXPECT_GE(LoadGraph(QuartersImage().c_str()), first + 4);
}

TEST_F(PlatformDrawing, MissingFilesGiveMinusOne) {
    const std::string missing = (platform_test::ScratchFolder() / "no-such.png").string();
    EXPECT_EQ(LoadGraph(missing.c_str()), -1);
    // Filled with 7 so the test shows that a failed load writes -1 over every slot it was asked
    // for.
    int handles[3] = {7, 7, 7};
    EXPECT_EQ(LoadDivGraph(missing.c_str(), 3, 3, 1, 2, 2, handles), -1);
    EXPECT_EQ(handles[0], -1);
    EXPECT_EQ(handles[1], -1);
    EXPECT_EQ(handles[2], -1);
}

TEST_F(PlatformDrawing, BackslashPathsLoad) {
    std::filesystem::create_directories(platform_test::ScratchFolder() / "data");
    WriteImage("data/dot.bmp", 1, 1, {kWhite}, false);
    // The same file, named with backslashes after the scratch folder, must load and draw the white
    // dot.
    const std::string windows_path = platform_test::ScratchFolder().string() + "\\data\\dot.bmp";
    const int image = LoadGraph(windows_path.c_str());
    ASSERT_GT(image, 0);
    DrawGraph(5, 5, image, 0);
    ExpectProbes({{5, 5, platform_test::kWhiteRgb}});
}

}  // namespace
