// The results panel: the score and time as the panel writes them, and the rank line for every way
// a battle's result can go.
#include "battle/result_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "design/design_texts.h"
#include "world/battle_world.h"

namespace {

// The arguments run from the highest group down to group 0.
Score ScoreOf(unsigned g4, unsigned g3, unsigned g2, unsigned g1, unsigned g0) {
    Score score{};
    score.group[4] = g4;
    score.group[3] = g3;
    score.group[2] = g2;
    score.group[1] = g1;
    score.group[0] = g0;
    return score;
}

// Each group holds four decimal digits. For example, groups 1 and 2345 make 12345, shown as
// "12,345", and group 2 set to 1 means 10^8, shown as "100,000,000".
TEST(ResultPanel, ScoresAreGroupedByThousandsWithoutLeadingZeros) {
    const struct {
        Score score;
        const char* text;
    } cases[] = {
        {ScoreOf(0, 0, 0, 0, 0), "0"},
        {ScoreOf(0, 0, 0, 0, 999), "999"},
        {ScoreOf(0, 0, 0, 1, 2345), "12,345"},
        {ScoreOf(0, 0, 1, 0, 0), "100,000,000"},
        {ScoreOf(0, 0, 0, 3805, 9900), "38,059,900"},
        {ScoreOf(9999, 9999, 9999, 9999, 9999), "99,999,999,999,999,999,999"},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupedScoreText(c.score), c.text);
}

// At 60 frames a second, 59 frames give 5900 / 60 = 98.3 hundredths, shown as .98, and 549 frames
// give 9 s plus 9 frames = .15. A negative count shows as zero.
TEST(ResultPanel, TimesAreMinutesSecondsAndHundredthsAtSixtyPasses) {
    const struct {
        int frames;
        const char* text;
    } cases[] = {
        {0, "0:00.00"},   {1, "0:00.01"},    {59, "0:00.98"},      {60, "0:01.00"},
        {549, "0:09.15"}, {3600, "1:00.00"}, {216000, "60:00.00"}, {-5, "0:00.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(BattleTimeText(c.frames), c.text) << c.frames;
}

TEST(ResultPanel, TheRankLineSaysWhatBecameOfTheScore) {
    // The labels checked below are the ones produced with no design texts loaded.
    ClearDesignTexts();
    const struct {
        const char* what;
        bool test_battle;
        bool replayed;
        int ranked_row;
        const char* rank;
    } cases[] = {
        {"first", false, false, 0, "1st  NEW RECORD"},
        {"third", false, false, 2, "3rd"},
        {"tenth", false, false, 9, "10th"},
        {"below the tenth", false, false, -1, "not ranked"},
        {"a row outside the table", false, false, 10, "not ranked"},
        {"the test battle", true, false, -1, "TEST BATTLE"},
        {"a watched replay", false, true, 0, "REPLAY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // a world is megabytes: not on the stack
        const auto made = std::make_unique<BattleWorld>();
        BattleWorld& world = *made;
        world.status.test_battle = c.test_battle;
        world.status.replayed = c.replayed;
        world.status.ranked_row = c.ranked_row;
        // 600 frames at 60 a second make 10 s, which is the "0:10.00" expected below.
        world.status.battle_frames = 600;
        world.player_battle.lives_lost = 3;
        world.player_battle.bombs_used = 2;
        // Exactly five rows are expected, read by their kResult indices.
        const std::vector<ResultRow> rows = ResultRows(world);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[kResultRank].label, "RANK");
        // Rows 0 to 9 are given as ordinals, with row 0 also marked as a new record. Row -1 or row
        // 10 is "not ranked". A test battle or a replay replaces the rank whatever the row.
        EXPECT_EQ(rows[kResultRank].value, c.rank);
        EXPECT_EQ(rows[kResultTime].value, "0:10.00");
        EXPECT_EQ(rows[kResultLivesLost].value, "3");
        EXPECT_EQ(rows[kResultBombsUsed].value, "2");
    }
}

}  // namespace
