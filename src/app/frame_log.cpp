// The frame log: a plain text file, one line per pass, written as the passes run.
#include "app/frame_log.h"

#include <chrono>
#include <cstdio>

// One log for the process; null means none is open, which makes LogPass and CloseFrameLog do
// nothing.
static std::FILE* log_file = nullptr;

// steady_clock never goes back, but its epoch is arbitrary, so only the difference between two
// readings means anything.
long long RealMicros() {
    using std::chrono::steady_clock;
    return std::chrono::duration_cast<std::chrono::microseconds>(
               steady_clock::now().time_since_epoch())
        .count();
}

bool OpenFrameLog(const std::string& path, std::string* error) {
    // Any log already open is closed first, so opening twice does not leak the first file.
    CloseFrameLog();
    log_file = std::fopen(path.c_str(), "w");
    if (log_file == nullptr) {
        *error = "cannot write the frame log " + path;
        return false;
    }
    return true;
}

bool FrameLogOpen() { return log_file != nullptr; }

void LogPass(long long pass, const PassTimes& times) {
    if (log_file == nullptr) return;
    std::fprintf(log_file, "%lld %lld %lld %lld %lld\n", pass, times.update_us, times.draw_us,
                 times.present_us, times.wait_us);
}

void CloseFrameLog() {
    if (log_file == nullptr) return;
    std::fclose(log_file);
    log_file = nullptr;
}
