// The replays beside a ranking: where they are, moving down with their rows when a score enters,
// the one pushed off the table deleted, and what a killed move leaves.
#include "rankings/rank_replays.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "enemies/enemy_test_util.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

class RankReplays : public enemy_test::ScratchGameTest {};

constexpr const char* kRanking = "data/enemy/heron/score.txt";

// The text of each row's replay; "-" for a row without one.
std::vector<std::string> Replays() {
    std::vector<std::string> rows;
    for (int r = 0; r < 10; r++) {
        const std::string path = RankReplayPath(kRanking, r);
        rows.push_back(fs::exists(path) ? test::ReadFile(path) : "-");
    }
    return rows;
}

TEST_F(RankReplays, AFolderBesideTheRankingWithOneFilePerRow) {
    const struct {
        const char* ranking;
        int row;
        const char* path;
    } cases[] = {
        {"data/enemy/heron/score.txt", 0, "data/enemy/heron/score-replays/1st.txt"},
        {"data\\enemy\\heron\\score.txt", 9, "data\\enemy\\heron\\score-replays/10th.txt"},
        {"scores/heron", 2, "scores/heron-replays/3rd.txt"},
        {"data/v1.2/rank", 1, "data/v1.2/rank-replays/2nd.txt"},
        {"rank.txt", 10, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ranking);
        EXPECT_EQ(RankReplayPath(c.ranking, c.row), c.path);
    }
}

TEST_F(RankReplays, RowsBelowTheNewScoreMoveDownAndTheEleventhIsGone) {
    ASSERT_TRUE(KeepRankReplay(kRanking, 0, "first"));
    EXPECT_TRUE(HasRankReplay(kRanking, 0));
    EXPECT_FALSE(HasRankReplay(kRanking, 1));
    for (int r = 1; r < 10; r++) ASSERT_TRUE(KeepRankReplay(kRanking, r, "r" + std::to_string(r)));
    EXPECT_EQ(Replays(), (std::vector<std::string>{"first", "r1", "r2", "r3", "r4", "r5", "r6",
                                                   "r7", "r8", "r9"}));

    // a better score enters the 3rd row: the 3rd and the rows below move down, the 10th is gone
    ASSERT_TRUE(KeepRankReplay(kRanking, 2, "better"));
    EXPECT_EQ(Replays(), (std::vector<std::string>{"first", "r1", "better", "r2", "r3", "r4",
                                                   "r5", "r6", "r7", "r8"}));
    // a score whose replay was not kept leaves its row without one; rows with none move too
    ASSERT_TRUE(KeepRankReplay(kRanking, 0, ""));
    ASSERT_TRUE(KeepRankReplay(kRanking, 0, "top"));
    EXPECT_EQ(Replays(), (std::vector<std::string>{"top", "-", "first", "r1", "better", "r2",
                                                   "r3", "r4", "r5", "r6"}));
    // nothing of the moves is left beside the folder
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator("data/enemy/heron")) {
        beside.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(beside, std::vector<std::string>{"score-replays"});
}

TEST_F(RankReplays, AFailedMoveLeavesTheReplaysAsTheyWere) {
    ASSERT_TRUE(KeepRankReplay(kRanking, 0, "kept"));
    {
        test::FailingWrites full(WriteStep::kWrite, "score-replays");
        EXPECT_FALSE(KeepRankReplay(kRanking, 0, "new"));
    }
    EXPECT_EQ(Replays()[0], "kept");
    EXPECT_EQ(Replays()[1], "-");
    EXPECT_FALSE(fs::exists(std::string("data/enemy/heron/score-replays") + kSwapInSuffix));
}

// A game killed between the two renames of a file system that cannot swap finds the old folder
// parked: it comes back, and a half-made new one is removed.
TEST_F(RankReplays, WhatAKilledMoveLeftIsTidied) {
    const std::string live = "data/enemy/heron/score-replays";
    test::WriteFile(live + kSwappedOutSuffix + "/1st.txt", "old");
    test::WriteFile(live + kSwapInSuffix + "/1st.txt", "half");
    TidyRankReplays(kRanking);
    EXPECT_EQ(Replays()[0], "old");
    EXPECT_FALSE(fs::exists(live + kSwapInSuffix));
    EXPECT_FALSE(fs::exists(live + kSwappedOutSuffix));
    // with the folder in place, a parked one is a leftover
    test::WriteFile(live + kSwappedOutSuffix + "/1st.txt", "older");
    TidyRankReplays(kRanking);
    EXPECT_EQ(Replays()[0], "old");
    EXPECT_FALSE(fs::exists(live + kSwappedOutSuffix));
}

}  // namespace
