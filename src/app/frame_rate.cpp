// The frame-rate figure.
#include "app/frame_rate.h"

#include <cstdio>

bool FrameRateMeter::Measure(int frame, int now_ms) {
    if (frame < 0) return false;
    intervals_[frame % kFrameRateWindow] = started_ ? now_ms - previous_ms_ : 0;
    previous_ms_ = now_ms;
    started_ = true;
    if (frame % kFrameRateWindow != kFrameRateWindow - 1) return false;
    int sum = 0;
    for (int ms : intervals_) sum += ms;
    // the whole window's length, not its rounded mean: a 60 Hz display gives passes of 16 and
    // 17 ms, whose mean rounded down to 16 would read as 62.5 passes a second
    if (sum <= 0) return false;
    average_ms_ = sum / kFrameRateWindow;
    std::snprintf(rate_text_, sizeof rate_text_, "%.1fFPS", 1000.0 * kFrameRateWindow / sum);
    std::snprintf(time_text_, sizeof time_text_, "%dms", average_ms_);
    return true;
}
