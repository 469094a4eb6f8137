// The main loop on the desktop: the passes pace themselves.
#include "platform/platform.h"

int platform::RunFrames(bool (*pass)(), int (*finish)()) {
    while (pass()) {
    }
    return finish();
}
