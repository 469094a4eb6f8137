// What a battle replay says of its battle without playing it: the record line read and written,
// the summary of a file, and whether an enemy counts as defeated.
#include "rankings/replay_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "core/file_io.h"
#include "test_util.h"

namespace {

// Each case is the text that follows the word "record" on a replay line, with its leading space.
// An accepted case is then written with ReplayRecordLine and parsed again, so the test fails if
// the writer emits anything the parser refuses or loses a field. The empty text is accepted and
// gives an empty date with an unknown end.
TEST(ReplayRecord, ReadsWhatTheRecorderWritesAndRefusesTheRest) {
    const struct {
        const char* rest;
        bool ok;
        const char* date;
        BattleEnd end;
    } cases[] = {
        {" date=2026-12-18T04:20 result=defeated", true, "2026-12-18T04:20", BattleEnd::kDefeated},
        {" result=game_over", true, "", BattleEnd::kGameOver},
        {" result=left date=2027-01-02T23:59", true, "2027-01-02T23:59", BattleEnd::kLeft},
        {"", true, "", BattleEnd::kUnknown},
        {" date=2026-12-18", false, "", BattleEnd::kUnknown},           // no time
        {" date=2026-12-18T04:20:33", false, "", BattleEnd::kUnknown},  // seconds
        {" date=20x6-12-18T04:20", false, "", BattleEnd::kUnknown},
        {" result=won", false, "", BattleEnd::kUnknown},
        {" score=100", false, "", BattleEnd::kUnknown},
        {" result", false, "", BattleEnd::kUnknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rest);
        ReplayRecord record;
        std::string why;
        // A refused line must leave a reason in `why`, which is printed if the expectation fails.
        EXPECT_EQ(ParseReplayRecord(c.rest, &record, &why), c.ok) << why;
        if (!c.ok) {
            EXPECT_FALSE(why.empty());
            continue;
        }
        EXPECT_EQ(record.date, c.date);
        EXPECT_EQ(record.end, c.end);
        // written and read again, the same record
        const std::string line = ReplayRecordLine(record);
        ReplayRecord again;
        if (!line.empty()) {
            ASSERT_EQ(line.rfind("record ", 0), 0u) << line;
            // Index 6 is the space after "record", and the count drops the last character. For
            // "record result=left\n" (19 characters), substr(6, 12) gives " result=left", shaped
            // like the cases' own text.
            ASSERT_TRUE(ParseReplayRecord(line.substr(6, line.size() - 7), &again, &why)) << why;
        }
        EXPECT_EQ(again.date, record.date);
        EXPECT_EQ(again.end, record.end);
    }
}

// Each test runs in a fresh temporary directory. dir_ is declared before in_, so the directory
// exists before the chdir and is left before it is removed. ForgetEnemyRecords runs on both sides
// so that no answer EnemyDefeated holds over leaks into another test.
class ReplaySummaryTest : public ::testing::Test {
  protected:
    test::TempDir dir_;
    test::ScopedChdir in_{dir_.path().string()};
    void SetUp() override { ForgetEnemyRecords(); }
    void TearDown() override { ForgetEnemyRecords(); }
};

TEST_F(ReplaySummaryTest, ASummaryTakesTheBattleTheRecordAndTheLastPass) {
    test::WriteFile("r.txt",
                    "# telum battle replay\n"
                    "battle fighter=2 enemy=5 music=-1\n"
                    "setting stock=2\n"
                    "record date=2026-12-18T04:20 result=defeated\n"
                    "0 check 0123456789abcdef\n"
                    "12 down LSHIFT\n"
                    "1499 check 0123456789abcdef\n");
    const ReplaySummary summary = ReadReplaySummary("r.txt");
    EXPECT_TRUE(summary.read);
    EXPECT_EQ(summary.fighter, 2);
    EXPECT_EQ(summary.enemy, 5);
    // Pass numbers count from 0, so a last line at pass 1499 gives 1500 passes.
    EXPECT_EQ(summary.passes, 1500);
    EXPECT_EQ(summary.record.date, "2026-12-18T04:20");
    EXPECT_EQ(summary.record.end, BattleEnd::kDefeated);
}

// A file without a battle line counts as not read, but its passes are still counted (60 + 1 = 61).
// A pass number beyond what a battle can hold gives 0 passes, not an overflowed count. A refused
// record line leaves the end unknown without failing the summary.
TEST_F(ReplaySummaryTest, OldAndBrokenFilesTellWhatTheyCan) {
    const struct {
        const char* what;
        const char* text;
        bool read;
        long long passes;
    } cases[] = {
        {"a replay from before the record line",
         "battle fighter=0 enemy=1\n0 check a\n600 check b\n", true, 601},
        {"a broken record line", "battle fighter=0 enemy=1\nrecord result=won\n5 down Z\n", true,
         6},
        {"passes too large to be a battle",
         "battle fighter=0 enemy=1\n99999999999999999999 down Z\n", true, 0},
        {"no battle line: an input script, not a replay", "0 down Z\n60 up Z\n", false, 61},
        {"empty", "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteFile("r.txt", c.text);
        const ReplaySummary summary = ReadReplaySummary("r.txt");
        EXPECT_EQ(summary.read, c.read);
        EXPECT_EQ(summary.passes, c.passes);
        EXPECT_EQ(summary.record.end, BattleEnd::kUnknown);
    }
    // A file that does not exist is not read.
    EXPECT_FALSE(ReadReplaySummary("missing.txt").read);
}

TEST_F(ReplaySummaryTest, AnEnemyIsDefeatedWhenAKeptReplayEndsInItsDefeat) {
    // The folder is made first so that the replay can be written at kLastReplayPath.
    ASSERT_TRUE(MakeGameFolder(kReplayFolder));
    test::WriteFile(kLastReplayPath,
                    "battle fighter=0 enemy=3\nrecord result=defeated\n0 check a\n");
    EXPECT_TRUE(EnemyDefeated(3));
    EXPECT_FALSE(EnemyDefeated(2)) << "another enemy's defeat";
    // Enemy numbers out of any range, negative or huge, answer false.
    EXPECT_FALSE(EnemyDefeated(-1));
    EXPECT_FALSE(EnemyDefeated(100000));

    // read once: the answer holds until the replays change
    test::WriteFile(kLastReplayPath, "battle fighter=0 enemy=3\nrecord result=game_over\n");
    EXPECT_TRUE(EnemyDefeated(3));
    ForgetEnemyRecords();
    EXPECT_FALSE(EnemyDefeated(3)) << "a game over is no defeat";
}

}  // namespace
