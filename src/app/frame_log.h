// The frame log (--frame-log FILE): one line per pass of the main loop with where its time went,
// so that a content maker sees whether a boss is too heavy and we can measure the drawn frame.
#pragma once

#include <string>

// Microseconds of the real clock, in live and headless runs alike (the game's own clock is
// virtual in a headless run; the log measures the work, not the game).
long long RealMicros();

// What one pass took, in microseconds of the real clock.
struct PassTimes {
    long long update_us = 0;   // input, the scene's update and the runner
    long long draw_us = 0;     // clearing, the scene's drawing and the frame-rate text
    long long present_us = 0;  // showing the picture (ScreenFlip)
    long long wait_us = 0;     // sleeping out the frame budget (0 in a headless run)
};

// Starts writing to `path` (replaced if it exists). false with a message when it cannot be
// written.
bool OpenFrameLog(const std::string& path, std::string* error);
bool FrameLogOpen();
// "pass update_us draw_us present_us wait_us", one line per call; nothing without a log.
void LogPass(long long pass, const PassTimes& times);
void CloseFrameLog();
