// Ranking files and the score record: the default file, reading, digits and lengths, the
// insertion order, rewriting (and failing to), and junk.
#include "rankings/ranking.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "enemies/enemy_test_util.h"
#include "rankings/score.h"
#include "test_util.h"

namespace {

using test::ReadFile;
using test::WriteFile;

// Clears every loaded ranking before each test, so tables and file names from earlier tests do not
// leak in.
class Ranking : public enemy_test::ScratchGameTest {
  protected:
    Ranking() { ClearRankings(); }
};

// Folds the groups back into one number, with group g worth 10000^g. For example, {2345, 1, 0, 0,
// 0} gives 1 × 10000 + 2345 = 12345.
unsigned long long Value(const Score& score) {
    unsigned long long value = 0;
    for (int g = kScoreGroups - 1; g >= 0; g--) value = value * 10000 + score.group[g];
    return value;
}

std::vector<unsigned long long> Rows(int enemy) {
    std::vector<unsigned long long> rows;
    for (const Score& row : GetRanking(enemy).row) rows.push_back(Value(row));
    return rows;
}

// Each line lists the groups highest first, so "1st=0,0,1,0,0" puts 1 in group 2, worth
// 100,000,000.
const char kDefaultFile[] =
    "1st=0,0,1,0,0\n2nd=0,0,0,5000,0\n3rd=0,0,0,3000,0\n4th=0,0,0,2000,0\n5th=0,0,0,1000,0\n"
    "6th=0,0,0,500,0\n7th=0,0,0,300,0\n8th=0,0,0,200,0\n9th=0,0,0,100,0\n10th=0,0,0,50,0\n";

const std::vector<unsigned long long> kDefaultRows = {
    100000000, 50000000, 30000000, 20000000, 10000000, 5000000, 3000000, 2000000, 1000000, 500000};

// Each line is 14 bytes, so kZeroFile + 14 starts at the 2nd line and kZeroFile + 56 starts at the
// 5th.
const char kZeroFile[] =
    "1st=0,0,0,0,0\n2nd=0,0,0,0,0\n3rd=0,0,0,0,0\n4th=0,0,0,0,0\n5th=0,0,0,0,0\n"
    "6th=0,0,0,0,0\n7th=0,0,0,0,0\n8th=0,0,0,0,0\n9th=0,0,0,0,0\n10th=0,0,0,0,0\n";

TEST_F(Ranking, MissingFileIsCreatedWithTheDefaultTable) {
    std::filesystem::create_directories("data/score");
    // The file is checked at the slash path, while file_name keeps the backslashed name as given.
    LoadRanking(3, "data\\score\\new.txt");
    EXPECT_EQ(ReadFile("data/score/new.txt"), kDefaultFile);
    EXPECT_STREQ(GetRanking(3).file_name, "data\\score\\new.txt");
    EXPECT_EQ(Rows(3), kDefaultRows);
    // 100,000,000 has its highest digit in group 2's ones cell, cell 8
    const std::vector<int> lengths = {9, 8, 8, 8, 8, 7, 7, 7, 7, 6};
    // length counts the decimal digits of each row: 100,000,000 has 9 and 500,000 has 6.
    EXPECT_EQ(std::vector<int>(GetRanking(3).length, GetRanking(3).length + kRankRows), lengths);
    EXPECT_EQ(GetRanking(3).digit[0][2][0], 1);
    // 50,000,000 is 5000 in group 1. Digit k is the 10^k place within a group, so digit 3 holds
    // the 5.
    EXPECT_EQ(GetRanking(3).digit[1][1][3], 5);
    EXPECT_EQ(Log(), "");  // creating a ranking file is not a load error
    // nothing but the file itself is left in the folder
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("data/score"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(Ranking, FileThatCannotBeCreatedGivesTheDefaultTableInMemory) {
    LoadRanking(0, "no_such_folder/rank.txt");
    // No folder is made for a ranking whose folder is missing.
    EXPECT_FALSE(test::FileExists("no_such_folder"));
    EXPECT_EQ(Rows(0), kDefaultRows);
    // An empty name also leaves the default table in memory.
    LoadRanking(1, "");
    EXPECT_EQ(Rows(1), kDefaultRows);
}

TEST_F(Ranking, ReadsRowsHighestGroupFirstWithDigitsAndLengths) {
    WriteFile("rank.txt", std::string("1st=1,2,3,4,5\n2nd=0,0,0,1,2345\n3rd=0,0,0,0,0\n") +
                              "4th=9999,9999,9999,9999,9999\n5th=0,0,0,0,7\n6th=0,0,0,0,10\n" +
                              "7th=0,0,0,0,1000\n8th=0,0,0,0,0\n9th=0,0,0,0,0\n10th=0,0,0,0,0\n");
    LoadRanking(0, "rank.txt");
    const RankData& rank = GetRanking(0);
    EXPECT_EQ(rank.row[0].group[4], 1u);
    EXPECT_EQ(rank.row[0].group[0], 5u);
    EXPECT_EQ(rank.length[0], 17);  // group 4's ones cell is cell 16
    // 12,345: group 0 2345, group 1 1
    EXPECT_EQ(rank.row[1].group[0], 2345u);
    EXPECT_EQ(rank.row[1].group[1], 1u);
    // 12,345 has five digits.
    EXPECT_EQ(rank.length[1], 5);
    const int expected_digits[kGroupDigits] = {5, 4, 3, 2};
    for (int k = 0; k < kGroupDigits; k++) EXPECT_EQ(rank.digit[1][0][k], expected_digits[k]);
    EXPECT_EQ(rank.digit[1][1][0], 1);
    const struct {
        int row;
        int length;
    } lengths[] = {{2, 1}, {3, 20}, {4, 1}, {5, 2}, {6, 4}};
    for (const auto& l : lengths) EXPECT_EQ(rank.length[l.row], l.length) << "row " << l.row;
}

TEST_F(Ranking, HandEditedGroupsStaySingleDigitCells) {
    // kZeroFile + 56 supplies rows 5 to 10 after the four hand-edited rows.
    WriteFile("rank.txt", std::string("1st=0,0,0,0,12345\n2nd=-5,0,0,-1,3\n") +
                              "3rd=10000,0,0,0,0\n4th=0,0,0,99999999999,0\n" + (kZeroFile + 56));
    LoadRanking(0, "rank.txt");
    // 12345 in group 0 carries 1 into group 1, which leaves the value unchanged.
    EXPECT_EQ(Value(GetRanking(0).row[0]), 12345u);  // carried
    EXPECT_EQ(Value(GetRanking(0).row[1]), 3u);      // negatives count as 0
    // 10000 in the top group has nowhere to carry, so every group is filled to 9999.
    for (int g = 0; g < kScoreGroups; g++) EXPECT_EQ(GetRanking(0).row[2].group[g], 9999u);  // full
    // 99,999,999,999 in group 1 is read as 2,147,483,647 and spread over three groups: 3647 in
    // group 1, 4748 in group 2 and 21 in group 3.
    EXPECT_EQ(GetRanking(0).row[3].group[1], 3647u);  // 2147483647 carried up
    EXPECT_EQ(GetRanking(0).row[3].group[2], 4748u);
    EXPECT_EQ(GetRanking(0).row[3].group[3], 21u);
    for (int r = 0; r < kRankRows; r++) {
        for (int g = 0; g < kScoreGroups; g++) {
            for (int k = 0; k < kGroupDigits; k++) {
                EXPECT_TRUE(GetRanking(0).digit[r][g][k] >= 0 && GetRanking(0).digit[r][g][k] <= 9);
            }
        }
    }
}

TEST_F(Ranking, MissingLineKeepsWhatThePreviousFileRead) {
    WriteFile("a.txt", kDefaultFile);
    // erase(56, 14) cuts exactly the 14-byte 5th line.
    WriteFile("b.txt", std::string(kZeroFile).erase(56, 14));  // no "5th=" line
    LoadRanking(0, "a.txt");
    LoadRanking(1, "b.txt");
    // The row with no line keeps the 10,000,000 that a.txt gave, while the next row, which has a
    // line, reads 0.
    EXPECT_EQ(Rows(1)[4], 10000000u);  // a.txt's 5th row
    EXPECT_EQ(Rows(1)[5], 0u);
}

TEST_F(Ranking, InsertGoesBelowEqualScores) {
    const struct {
        const char* label;
        unsigned long long score;
        std::vector<unsigned long long> rows;
    } cases[] = {
        {"equal to the 3rd goes 4th",
         30000000,
         {100000000, 50000000, 30000000, 30000000, 20000000, 10000000, 5000000, 3000000, 2000000,
          1000000}},
        {"above all",
         100000001,
         {100000001, 100000000, 50000000, 30000000, 20000000, 10000000, 5000000, 3000000, 2000000,
          1000000}},
        {"just above the 10th",
         500001,
         {100000000, 50000000, 30000000, 20000000, 10000000, 5000000, 3000000, 2000000, 1000000,
          500001}},
        {"equal to the 10th stays out", 500000, kDefaultRows},
        {"zero stays out", 0, kDefaultRows},
        {"the top group decides first",
         10000000000000000u,
         {10000000000000000u, 100000000, 50000000, 30000000, 20000000, 10000000, 5000000, 3000000,
          2000000, 1000000}},
    };
    // Each case reloads the default file, so insertions never pile up across cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WriteFile("rank.txt", kDefaultFile);
        LoadRanking(0, "rank.txt");
        Score score{};
        unsigned long long value = c.score;
        // Splits the value into groups, lowest first. For example, 500001 gives 1 in group 0 and
        // 50 in group 1.
        for (int g = 0; g < kScoreGroups; g++) {
            score.group[g] = static_cast<unsigned int>(value % 10000);
            value /= 10000;
        }
        InsertRanking(0, score);
        EXPECT_EQ(Rows(0), c.rows);
    }
}

TEST_F(Ranking, WritesTheTableAndReadsItBack) {
    WriteFile("rank.txt", kZeroFile);
    LoadRanking(0, "rank.txt");
    EXPECT_EQ(GetRanking(0).length[0], 1);  // a score of 0 still shows one digit
    EXPECT_EQ(InsertRanking(0, ScoreFromValue(12345)), 0);  // the row it entered
    EXPECT_EQ(GetRanking(0).length[0], 5);
    ASSERT_TRUE(WriteRanking(0));
    // The new top row is written as "0,0,0,1,2345", and the 14-byte offset keeps the other nine
    // zero lines.
    EXPECT_EQ(ReadFile("rank.txt"), std::string("1st=0,0,0,1,2345\n") + (kZeroFile + 14));

    EXPECT_EQ(InsertRanking(0, ScoreFromValue(100000000)), 0);
    // 100,000,000 took row 0 and pushed the first 12345 down to row 1. The second 12345 is equal
    // to it, so it goes below, into row 2.
    EXPECT_EQ(InsertRanking(0, ScoreFromValue(12345)), 2);  // below the equal score
    // -1 means the score entered no row.
    EXPECT_EQ(InsertRanking(0, ScoreFromValue(0)), -1);     // not above the zeros
    ASSERT_TRUE(WriteRanking(0));
    const std::vector<unsigned long long> written = Rows(0);
    // Clearing and then loading the written file must give back the same rows.
    ClearRankings();
    LoadRanking(0, "rank.txt");
    EXPECT_EQ(Rows(0), written);
    // The first 48 bytes are the top three lines, of 14, 17 and 17 bytes.
    EXPECT_EQ(ReadFile("rank.txt").substr(0, 48),
              "1st=0,0,1,0,0\n2nd=0,0,0,1,2345\n3rd=0,0,0,1,2345\n");
}

TEST_F(Ranking, FileThatCannotBeWrittenKeepsTheOldFileAndTheNewTable) {
    // the longest path the `score=` field holds
    const std::string name = "scores/" + std::string(kPathSize - 1 - 7, 'r');
    // The name is 7 characters of "scores/" plus kPathSize - 8 of 'r', kPathSize - 1 in all.
    WriteFile(name, kDefaultFile);
    LoadRanking(0, name.c_str());
    InsertRanking(0, ScoreFromValue(70000000));
    {
        // The rename step fails, so the old file must survive unchanged and no temporary file may
        // be left in the folder.
        test::FailingWrites read_only(WriteStep::kRename, "scores/");
        EXPECT_FALSE(WriteRanking(0));
    }
    EXPECT_EQ(ReadFile(name), kDefaultFile);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("scores"),
                            std::filesystem::directory_iterator()),
              1);
    // In memory, the new 70,000,000 sits between 100,000,000 and 50,000,000.
    EXPECT_EQ(Rows(0)[1], 70000000u);
    // its temporary file fits beside it as well
    EXPECT_TRUE(WriteRanking(0)) << LastWriteFailure();
    EXPECT_NE(ReadFile(name), kDefaultFile);

    // an enemy whose ranking was never loaded has no file to write
    EXPECT_FALSE(WriteRanking(5));
    // -1 and kMaxEnemies lie outside the enemy range, so there is nothing to write.
    EXPECT_FALSE(WriteRanking(-1));
    EXPECT_FALSE(WriteRanking(kMaxEnemies));
}

// Plain random bytes and noise sprinkled with the row keys must both load into a table whose
// lengths, groups and digits stay in range.
TEST_F(Ranking, TenMegabytesOfJunkLoadWithoutHarm) {
    WriteFile("random.bin", enemy_test::RandomBytes(enemy_test::kTenMegabytes, 5));
    WriteFile("keys.bin", enemy_test::KeyNoise(enemy_test::kTenMegabytes, 6,
                                               {"1st=", "2nd=", "3rd=", "4th=", "5th=", "6th=",
                                                "7th=", "8th=", "9th=", "10th="}));
    LoadRanking(0, "random.bin");
    LoadRanking(1, "keys.bin");
    for (int e = 0; e < 2; e++) {
        const RankData& rank = GetRanking(e);
        for (int r = 0; r < kRankRows; r++) {
            EXPECT_TRUE(rank.length[r] >= 1 && rank.length[r] <= kRankCells);
            for (int g = 0; g < kScoreGroups; g++) {
                EXPECT_LT(rank.row[r].group[g], kGroupLimit);
                for (int k = 0; k < kGroupDigits; k++) {
                    EXPECT_TRUE(rank.digit[r][g][k] >= 0 && rank.digit[r][g][k] <= 9);
                }
            }
        }
    }
}

TEST(ScoreRecord, NormaliseCarriesAndFills) {
    const struct {
        Score in;
        Score out;
    } cases[] = {
        {{{12345, 0, 0, 0, 0}}, {{2345, 1, 0, 0, 0}}},
        {{{9999, 9999, 9999, 9999, 9999}}, {{9999, 9999, 9999, 9999, 9999}}},
        {{{10000, 9999, 9999, 9999, 9999}}, {{9999, 9999, 9999, 9999, 9999}}},
        {{{UINT_MAX, UINT_MAX, 0, 0, 0}}, {{7295, 6791, 9539, 42, 0}}},  // no 32-bit wrap
        {{{0, 0, 0, 0, 10000}}, {{9999, 9999, 9999, 9999, 9999}}},
        {{{40000, 0, 0, 9999, 0}}, {{0, 4, 0, 9999, 0}}},
    };
    // Overflow carries upward without wrapping. UINT_MAX in groups 0 and 1 is 4,294,967,295 ×
    // 10,001 = 42,953,967,917,295, which splits as 7295, 6791, 9539 and 42. Overflow past the top
    // group fills every group with 9999.
    for (const auto& c : cases) {
        Score s = c.in;
        NormaliseScore(&s);
        for (int g = 0; g < kScoreGroups; g++) EXPECT_EQ(s.group[g], c.out.group[g]) << g;
    }
}

TEST(ScoreRecord, CompareAndBuild) {
    EXPECT_EQ(Value(ScoreFromValue(12345)), 12345u);
    EXPECT_EQ(ScoreFromValue(12345).group[1], 1u);
    // ULLONG_MAX, 18,446,744,073,709,551,615, has 20 digits, exactly five groups of four, so it
    // round-trips.
    EXPECT_EQ(Value(ScoreFromValue(ULLONG_MAX)), ULLONG_MAX);
    // CompareScores returns a negative, zero or positive result as the first score is lower, equal
    // or higher.
    EXPECT_LT(CompareScores(ScoreFromValue(99999), ScoreFromValue(100000)), 0);
    EXPECT_GT(CompareScores(ScoreFromValue(100000000), ScoreFromValue(99999999)), 0);
    EXPECT_EQ(CompareScores(ScoreFromValue(7), ScoreFromValue(7)), 0);
}

}  // namespace
