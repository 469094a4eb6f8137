// The frame-rate figure in the corner: the passes presented per second and their mean length,
// averaged over the last second's sixty passes and written once a second.
#pragma once

constexpr int kFrameRateWindow = 60;  // passes in one average

class FrameRateMeter {
  public:
    // Once a pass: the clock in milliseconds as the pass is drawn. Returns true when the pass
    // closed a window, so the figures changed.
    bool Measure(int frame, int now_ms);
    // "60.0FPS" and "16ms"; empty until the first window is closed.
    const char* RateText() const { return rate_text_; }
    const char* TimeText() const { return time_text_; }
    // The mean pass length in whole milliseconds (0 until the first window is closed).
    int AverageMs() const { return average_ms_; }

  private:
    int intervals_[kFrameRateWindow] = {};  // ms between successive passes, by frame mod 60
    int previous_ms_ = 0;
    bool started_ = false;
    int average_ms_ = 0;
    char rate_text_[32] = "";
    char time_text_[32] = "";
};
