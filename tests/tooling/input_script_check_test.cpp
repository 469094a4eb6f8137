// The check lines of input scripts, which --record writes and a replay compares.
#include <gtest/gtest.h>

#include "tooling/input_script.h"

namespace {

// An upper-case hash is kept in lower case, and press Z becomes two events, so three lines give
// four events, with the check at 600 last.
TEST(InputScriptCheck, ACheckLineKeepsItsPassAndHash) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript(
        "0 check 0123456789ABCDEF\n5 press Z\n600 check ffffffffffffffff\n", &script, &error))
        << error;
    ASSERT_EQ(script.events.size(), 4u);
    EXPECT_EQ(script.events[0].kind, ScriptEventKind::kCheck);
    EXPECT_EQ(script.events[0].pass, 0);
    EXPECT_EQ(script.events[0].text, "0123456789abcdef");
    EXPECT_EQ(script.events[3].kind, ScriptEventKind::kCheck);
    EXPECT_EQ(script.events[3].pass, 600);
}

TEST(InputScriptCheck, ABadHashNamesItsLine) {
    const char* const kBad[] = {"60 check\n", "60 check 0123\n", "60 check 0123456789abcdeg\n",
                                "60 check 0123456789abcdef 1\n"};
    for (const char* text : kBad) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(ParseInputScript(std::string("1 press Z\n") + text, &script, &error)) << text;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

}  // namespace
