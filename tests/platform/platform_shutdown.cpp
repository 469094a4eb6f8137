// Ends the headless platform after the last test of the process, the way the game ends it, so
// that the sanitizers' leak check at exit sees only what a finished run really keeps.
#include <gtest/gtest.h>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

class PlatformShutdown : public ::testing::Environment {
public:
    void TearDown() override {
        if (!platform::internal::IsRunning()) return;
        InitGraph();
        InitSoundMem();
        DxLib_End();
    }
};

[[maybe_unused]] const ::testing::Environment* const kShutdown =
    ::testing::AddGlobalTestEnvironment(new PlatformShutdown);

}  // namespace
