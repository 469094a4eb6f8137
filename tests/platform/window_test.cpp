// Where the 640x480 picture goes in windows of different sizes: whole-number scales, centred,
// shrunk only when the window is smaller than the screen; or filling the window at 4:3.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/internal.h"

namespace {

struct FitCase {
    int window_w;
    int window_h;
    SDL_Rect expected;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.window_w << "x" << c.window_h; }

class PlatformPictureFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(PlatformPictureFit, LetterboxedAtAWholeScale) {
    const FitCase& c = GetParam();
    const SDL_Rect got = platform::internal::FitPicture(c.window_w, c.window_h);
    EXPECT_EQ(got.x, c.expected.x);
    EXPECT_EQ(got.y, c.expected.y);
    EXPECT_EQ(got.w, c.expected.w);
    EXPECT_EQ(got.h, c.expected.h);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlatformPictureFit,
    ::testing::Values(FitCase{640, 480, {0, 0, 640, 480}},
                      FitCase{1279, 959, {319, 239, 640, 480}},  // not yet room for 2x
                      FitCase{1300, 1000, {10, 20, 1280, 960}},
                      FitCase{1920, 1080, {320, 60, 1280, 960}},  // height decides
                      FitCase{2560, 1440, {320, 0, 1920, 1440}},
                      FitCase{320, 240, {0, 0, 320, 240}},  // smaller: shrunk, still 4:3
                      FitCase{800, 400, {133, 0, 533, 400}},
                      FitCase{500, 900, {0, 262, 500, 375}}));

class PlatformPictureFill : public ::testing::TestWithParam<FitCase> {};

TEST_P(PlatformPictureFill, AsLargeAsTheWindowAllowsAtFourToThree) {
    const FitCase& c = GetParam();
    const SDL_Rect got =
        platform::internal::FitPicture(c.window_w, c.window_h, platform::PictureScaling::kFill);
    EXPECT_EQ(got.x, c.expected.x);
    EXPECT_EQ(got.y, c.expected.y);
    EXPECT_EQ(got.w, c.expected.w);
    EXPECT_EQ(got.h, c.expected.h);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlatformPictureFill,
    ::testing::Values(FitCase{640, 480, {0, 0, 640, 480}},
                      FitCase{1279, 959, {0, 0, 1278, 959}},  // 1.998x: the whole mode gives 1x
                      FitCase{1920, 1080, {240, 0, 1440, 1080}},
                      FitCase{1024, 1024, {0, 128, 1024, 768}},  // width decides
                      FitCase{320, 240, {0, 0, 320, 240}},       // smaller: as in the whole mode
                      FitCase{1, 1, {0, 0, 1, 1}}));             // never an empty picture

}  // namespace
