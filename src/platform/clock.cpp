// Milliseconds for the game's timers and frame pacing: the real clock, or in headless runs a
// virtual one that moves only when the game sleeps, so a run never depends on the machine's speed.
#include <SDL.h>

#include <cstdint>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

std::int64_t virtual_now = 0;
Uint64 real_start = 0;

}  // namespace

namespace platform::internal {

void StartClock() {
    virtual_now = 0;
    real_start = SDL_GetTicks64();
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
