// The window's focus: a loss is told for the one frame whose messages carried it, and never in a
// headless run, so scripts and replays are never paused by it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "platform/platform.h"

namespace {

void PushFocusLoss() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
}

TEST(WindowFocus, AHeadlessRunNeverLosesItAndALossLastsOneFrame) {
    ASSERT_TRUE(platform_test::StartHeadlessPlatform());
    PushFocusLoss();
    ProcessMessage();
    EXPECT_FALSE(platform::WindowFocusLost()) << "a headless window has no focus to lose";

    platform::SimulateFocusLoss();
    EXPECT_TRUE(platform::WindowFocusLost());
    ProcessMessage();
    EXPECT_FALSE(platform::WindowFocusLost()) << "the next frame's messages said nothing";
}

}  // namespace
