// The notice over every scene: how long it stays, and what ends it.
#include "core/notice.h"

#include <gtest/gtest.h>

#include "core/scene.h"

namespace {

// Both scene state and the notice are cleared before and after each test, since a notice posted
// with kNoticeUntilSceneChanges ends on a scene change.
class Notice : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSceneState();
        ClearNotice();
    }
    void TearDown() override {
        ClearNotice();
        ResetSceneState();
    }
};

// A notice posted for 3 passes still shows after 2 AdvanceNotice calls and reads as an empty
// string after the third.
TEST_F(Notice, AShortOneRunsOutAfterItsPasses) {
    PostNotice("short", 3);
    for (int pass = 0; pass < 2; pass++) {
        AdvanceNotice();
        EXPECT_EQ(CurrentNotice(), "short") << pass;
    }
    AdvanceNotice();
    EXPECT_EQ(CurrentNotice(), "");
}

// kNoticeUntilSceneChanges ignores passes entirely: 1000 keep it, yet one pass after SetScene to
// another scene clears it.
TEST_F(Notice, OneUntilTheSceneChangesStaysThenGoesWithTheScene) {
    SetScene(kSceneOption);
    PostNotice("kept", kNoticeUntilSceneChanges);
    for (int pass = 0; pass < 1000; pass++) AdvanceNotice();
    EXPECT_EQ(CurrentNotice(), "kept");
    SetScene(kSceneTitle);
    AdvanceNotice();
    EXPECT_EQ(CurrentNotice(), "");
}

// Posting replaces both the text and the lifetime, so two passes end "second" even though "first"
// was posted to last until the scene changes.
TEST_F(Notice, ANewOneReplacesTheOld) {
    PostNotice("first", kNoticeUntilSceneChanges);
    PostNotice("second", 2);
    AdvanceNotice();
    AdvanceNotice();
    EXPECT_EQ(CurrentNotice(), "") << "the second's own time counts";
}

}  // namespace
