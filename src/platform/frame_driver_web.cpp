// The main loop in the browser: the page's display refresh (requestAnimationFrame) calls a pass
// when it is due, and after a pass that wrote the player's files, hands them to IndexedDB.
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
