// Milliseconds for the game's timers and frame pacing: the real clock, or in headless runs a
// virtual one that moves only when the game sleeps, so a run never depends on the machine's speed.
#include <SDL.h>
#if defined(_WIN32)
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <time.h>
#endif

#include <algorithm>
#include <cstdint>

#include "platform/harness.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

std::int64_t virtual_now = 0;
Uint64 real_start = 0;

constexpr std::int64_t kDisplayPeriodNs = 1'000'000'000 / 60;  // 16.67 ms, rounded down
std::int64_t last_start_ns = -1;  // when the pass that is running was due; -1 before the first

#if defined(_WIN32)

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

std::int64_t MonotonicNs() {
    static LARGE_INTEGER frequency{};
    if (frequency.QuadPart == 0) QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    const std::int64_t per_second = frequency.QuadPart;
    return count.QuadPart / per_second * 1'000'000'000 +
           count.QuadPart % per_second * 1'000'000'000 / per_second;
}

// Sleeps until MonotonicNs reads `deadline_ns`, on a high-resolution waitable timer (a tenth of
// a millisecond or so; Sleep's default tick is 15.6 ms, a whole frame). Where the system has no
// such timer, a plain one is asked for one-millisecond ticks instead.
void SleepUntil(std::int64_t deadline_ns) {
    static HANDLE timer = [] {
        HANDLE made = CreateWaitableTimerExW(
            nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        if (made == nullptr) {
            timeBeginPeriod(1);
            made = CreateWaitableTimerW(nullptr, TRUE, nullptr);
        }
        return made;
    }();
    for (;;) {
        const std::int64_t left = deadline_ns - MonotonicNs();
        if (left <= 0) return;
        if (timer == nullptr) {
            ::Sleep(static_cast<DWORD>(left / 1'000'000 + 1));
            continue;
        }
        LARGE_INTEGER due{};
        due.QuadPart = -(left / 100 > 0 ? left / 100 : 1);  // relative, in 100 ns
        if (SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE) == 0) return;
        WaitForSingleObject(timer, INFINITE);
    }
}

#elif defined(__EMSCRIPTEN__)

std::int64_t MonotonicNs() { return static_cast<std::int64_t>(emscripten_get_now() * 1'000'000.0); }

// The browser never sleeps in a pass: the page's next display refresh at or after the deadline
// runs the next pass (PassDue).
std::int64_t due_ns = 0;
void SleepUntil(std::int64_t deadline_ns) { due_ns = deadline_ns; }

#else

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

#endif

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

#if defined(__EMSCRIPTEN__)
// A refresh a little before the deadline still runs the pass: a 60 Hz display's refreshes come a
// hair later or earlier than the game's 60ths, and a faster display's come in between.
bool PassDue() {
    constexpr std::int64_t kEarlyNs = 4'000'000;
    return MonotonicNs() + kEarlyNs >= due_ns;
}
#endif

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
