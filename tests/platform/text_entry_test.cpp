// Text entries answered by the runner's hook: the answer is cut to the byte limit without
// splitting a character, a cancel leaves the buffer alone, and headless runs never wait for typing.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "headless_platform.h"
#include "platform/harness.h"
#include "platform/platform.h"

namespace {

struct HookAnswer {
    bool takes = true;
    bool accepted = true;
    std::string text_utf8;
};

HookAnswer hook_answer;
int observer_calls = 0;

bool AnswerEntry(std::string* text_utf8, bool* accepted) {
    if (!hook_answer.takes) return false;
    *text_utf8 = hook_answer.text_utf8;
    *accepted = hook_answer.accepted;
    return true;
}

void ObserveEntry(const std::string&, bool) { ++observer_calls; }

struct EntryCase {
    const char* name;
    HookAnswer answer;
    int max_bytes;
    int expected_result;
    const char* expected_utf8;  // what the buffer holds afterwards, converted back
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class PlatformTextEntry : public platform_test::HeadlessTest,
                          public ::testing::WithParamInterface<EntryCase> {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        observer_calls = 0;
        platform::SetTextEntryHook(AnswerEntry);
        platform::SetTextEntryObserver(ObserveEntry);
    }
    void TearDown() override {
        platform::SetTextEntryHook(nullptr);
        platform::SetTextEntryObserver(nullptr);
        HeadlessTest::TearDown();
    }
};

TEST_P(PlatformTextEntry, Answers) {
    const EntryCase& c = GetParam();
    hook_answer = c.answer;
    char buffer[64];
    std::strcpy(buffer, "before");
    EXPECT_EQ(KeyInputString(10, 10, c.max_bytes, buffer, 1), c.expected_result);
    EXPECT_EQ(platform::SjisToUtf8(buffer), c.expected_utf8);
    if (c.expected_result == 1) {
        EXPECT_LE(std::strlen(buffer), static_cast<size_t>(c.max_bytes));
    }
    // Only an entry a person typed is reported to the observer.
    EXPECT_EQ(observer_calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Hooked, PlatformTextEntry,
    ::testing::Values(EntryCase{"Fits", {true, true, "翠門ABC"}, 16, 1, "翠門ABC"},
                      EntryCase{"CutAfterASingleByte", {true, true, "翠門ABC"}, 5, 1, "翠門A"},
                      EntryCase{"CutBeforeADoubleByte", {true, true, "翠門ABC"}, 3, 1, "翠"},
                      EntryCase{"HalfWidthKanaIsOneByte", {true, true, "ｱ翠"}, 2, 1, "ｱ"},
                      EntryCase{"NoRoom", {true, true, "abc"}, 0, 1, ""},
                      EntryCase{"Cancelled", {true, false, "abc"}, 16, 0, "before"},
                      // The hook passes and nobody is there to type: cancelled.
                      EntryCase{"HookDeclines", {false, true, "abc"}, 16, 0, "before"}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST(PlatformTextEntryArguments, NoBufferIsAnError) {
    EXPECT_EQ(KeyInputString(0, 0, 10, nullptr, 1), -1);
    char buffer[4] = "abc";
    EXPECT_EQ(KeyInputString(0, 0, -1, buffer, 1), -1);
    EXPECT_STREQ(buffer, "abc");
}

}  // namespace
