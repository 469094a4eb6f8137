// Milliseconds for the game's timers and frame pacing: the real clock, or in headless runs a
// virtual one that moves only when the game sleeps, so a run never depends on the machine's speed.
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdint>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

std::int64_t virtual_now = 0;
Uint64 real_start = 0;

constexpr std::int64_t kDisplayPeriodNs = 1'000'000'000 / 60;  // 16.67 ms, rounded down
std::int64_t last_start_ns = -1;  // when the pass that is running was due; -1 before the first

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Sleeps until the monotonic clock reads `deadline_ns` (to within the scheduler's tenth of a
// millisecond or so, which SDL_Delay's whole milliseconds cannot give).
void SleepUntil(std::int64_t deadline_ns) {
    timespec at{};
    at.tv_sec = static_cast<time_t>(deadline_ns / 1'000'000'000);
    at.tv_nsec = static_cast<long>(deadline_ns % 1'000'000'000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
        // interrupted by a signal: sleep on to the same deadline
    }
}

}  // namespace

namespace platform::internal {

void StartClock() {
    virtual_now = 0;
    real_start = SDL_GetTicks64();
    last_start_ns = -1;
}

std::int64_t NowMs() {
    if (platform::IsHeadless()) return virtual_now;
    return static_cast<std::int64_t>(SDL_GetTicks64() - real_start);
}

}  // namespace platform::internal

int GetNowCount() { return static_cast<int>(platform::internal::NowMs()); }

void Sleep(int ms) {
    if (ms <= 0) return;
    if (platform::IsHeadless()) {
        virtual_now += ms;
    } else {
        SDL_Delay(static_cast<Uint32>(ms));
    }
}

void platform::PaceFrame(int budget_ms) {
    const std::int64_t now = MonotonicNs();
    if (last_start_ns < 0) {
        last_start_ns = now;
        return;
    }
    const std::int64_t period =
        std::max<std::int64_t>(kDisplayPeriodNs, static_cast<std::int64_t>(budget_ms) * 1'000'000);
    if (period == kDisplayPeriodNs && platform::internal::PresentWaitsForDisplay()) {
        last_start_ns = now;
        return;
    }
    std::int64_t next = last_start_ns + period;
    // more than a whole period late: the schedule starts again now rather than rushing to catch up
    if (now > next + period) next = now;
    if (next > now) SleepUntil(next);
    last_start_ns = next;
}
