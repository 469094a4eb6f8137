// The runner hands the keyboard and pads back to the player once its script has run out, so a
// replay watched with --input in a window ends in a game the player can go on with.
#include "tooling/headless_runner.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/harness.h"
#include "platform/platform.h"

namespace {

TEST(HeadlessRunner, ThePlayerTakesOverWhenTheScriptRunsOut) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript("5 down LSHIFT\n10 up LSHIFT\n12 check 0123456789abcdef\n",
                                 &script, &error))
        << error;
    const RunOptions options;
    ASSERT_TRUE(StartRunner(options, &script, 1, &error)) << error;
    // the last line is the check of pass 12
    const struct {
        int pass;
        bool live;
    } kPasses[] = {{0, false}, {12, false}, {13, true}, {14, true}};
    for (const auto& c : kPasses) {
        RunnerBeginPass(c.pass);
        EXPECT_EQ(platform::LiveInputEnabled(), c.live) << "pass " << c.pass;
    }
    FinishRunner();

    // without a script the player has them from the start
    ASSERT_TRUE(StartRunner(options, nullptr, 1, &error)) << error;
    EXPECT_TRUE(platform::LiveInputEnabled());
    FinishRunner();
    platform::SetLiveInputEnabled(false);
}

}  // namespace
