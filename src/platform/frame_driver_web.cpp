// The main loop in the browser: the page's display refresh (requestAnimationFrame) calls a pass
// when it is due, and after a pass that wrote the player's files, hands them to IndexedDB. And
// what the page does for the window: scaling the canvas, full screen.
#include <emscripten.h>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

bool (*run_pass)() = nullptr;
int (*finish_run)() = nullptr;

// The page's telumKeepFiles copies the player's folder to IndexedDB (one sync at a time; a
// request during a sync runs once more after it).
void KeepWrittenFiles() {
    if (!platform::internal::TakeFilesWritten()) return;
    // clang-format off
    EM_ASM({ if (Module.telumKeepFiles) Module.telumKeepFiles(); });
    // clang-format on
}

void Refresh() {
    if (!platform::internal::PassDue()) return;
    if (run_pass()) {
        KeepWrittenFiles();
        return;
    }
    emscripten_cancel_main_loop();
    const int status = finish_run();
    KeepWrittenFiles();
    // clang-format off
    EM_ASM({ if (Module.telumEnded) Module.telumEnded($0); }, status);
    // clang-format on
}

}  // namespace

namespace platform::internal {

void PageScalePicture(PictureScaling scaling) {
    // clang-format off
    EM_ASM({ if (Module.telumScalePicture) Module.telumScalePicture($0); },
           scaling == PictureScaling::kFill ? 1 : 0);
    // clang-format on
}

// (the browser allows it for a few seconds after the player's key, so the pass after
// Alt+Enter may ask)
void PageFullScreen(bool full_screen) {
    // clang-format off
    EM_ASM({ if (Module.telumFullScreen) Module.telumFullScreen($0); }, full_screen ? 1 : 0);
    // clang-format on
}

bool PageIsFullScreen() {
    // clang-format off
    return EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0;
    // clang-format on
}

}  // namespace platform::internal

int platform::RunFrames(bool (*pass)(), int (*finish)()) {
    run_pass = pass;
    finish_run = finish;
    // clang-format off
    EM_ASM({ Module.telumRunning = true; });
    // clang-format on
    // 0: at the display's own rate; true: main's stack is left here, never returned to
    emscripten_set_main_loop(Refresh, 0, true);
    return 0;
}
