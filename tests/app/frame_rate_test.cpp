// The frame-rate figure shows the passes a player sees each second, whatever the clock's
// resolution makes of each pass's length.
#include "app/frame_rate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PaceCase {
    const char* what;
    double present_ms;  // the time between two presents, as the display or the pacing gives it
    const char* rate;
    const char* time;
};

// Passes presented on a virtual clock every `present_ms`, read in whole milliseconds as the
// game's clock reads them, for two seconds.
TEST(FrameRateMeter, ShowsThePresentsPerSecond) {
    const PaceCase cases[] = {
        // 16 and 17 ms in turn: the rounded mean (16) would say 62.5
        {"a 60 Hz display", 1000.0 / 60.0, "60.0FPS", "16ms"},
        {"a 59.94 Hz display", 1000.0 / 59.94, "59.9FPS", "16ms"},
        {"every other refresh", 2000.0 / 60.0, "30.0FPS", "33ms"},
        {"the headless virtual clock's 16 ms", 16.0, "62.5FPS", "16ms"},
    };
    for (const PaceCase& pace : cases) {
        SCOPED_TRACE(pace.what);
        FrameRateMeter meter;
        int closed = 0;
        for (int frame = 0; frame < 2 * kFrameRateWindow; frame++) {
            // a little after the start, as a real clock would be
            const int now = static_cast<int>(1234.0 + frame * pace.present_ms);
            if (meter.Measure(frame, now)) closed++;
            if (frame < kFrameRateWindow - 1) {
                EXPECT_STREQ(meter.RateText(), "");
            }
        }
        EXPECT_EQ(closed, 2);
        EXPECT_STREQ(meter.RateText(), pace.rate);
        EXPECT_STREQ(meter.TimeText(), pace.time);
    }
}

TEST(FrameRateMeter, AClockThatDoesNotMoveShowsNothing) {
    FrameRateMeter meter;
    for (int frame = 0; frame < kFrameRateWindow; frame++) meter.Measure(frame, 500);
    EXPECT_STREQ(meter.RateText(), "");
    EXPECT_EQ(meter.AverageMs(), 0);
}

}  // namespace
