// The test battle's data overlays: the formatted lines from live state.
#include "battle/test_overlay.h"

#include <cstring>
#include <string>

#include "battle/battle_definitions.h"
#include "enemies/enemy_def.h"
#include "fighters/fighter_def.h"
#include "hud/items_fixture.h"
#include "world/battle_world.h"

namespace items_test {
namespace {

using TestOverlayTest = ItemsTest;

struct ExpectedLine {
    int x;
    int y;
    const char* text;
};

// The builder formats values as whole numbers truncated toward zero: x 321.9 shows as "321", y
// -5.5 as "-5", and 45.7 as " 45", padded to width 3. Each line's position and text are checked in
// the order the builder fills them.
TEST_F(TestOverlayTest, LinesShowEnemyShotsAndFighterInDrawingOrder) {
    std::strcpy(EnemyToFill(0).name, "GOLEM");
    Boss().state.x = 321.9;
    Boss().state.y = -5.5;
    Boss().state.hp = 750;
    Battle().step = 3;
    std::strcpy(fighter->name, "SWIFT");
    Player().state.x = 45.7;
    Player().state.y = 400.2;
    Player().state.invulnerability = 0;
    PlayerBattle().lives = 2;
    PlayerBattle().bombs = 1;
    PlayerBattle().burst_time = 77;

    OverlayLine lines[kOverlayLineCount];
    // The builder returns how many lines it filled, so a short count fails here before any text is
    // read.
    ASSERT_EQ(BuildTestOverlayLines(World(), BattleDefinitions(), lines), kOverlayLineCount);
    const ExpectedLine expected[] = {
        {320, 80, "ENEMY_DATA"},    {320, 120, "NAME_ GOLEM"},    {320, 140, "X_ 321"},
        {320, 160, "Y_ -5"},        {320, 180, "HP_ 750 / 1000"}, {320, 200, "NO = 3"},
        {0, 300, "SHOT_ "},         {320, 240, "SHOT_ "},         {0, 80, "JIKI_DATA"},
        {0, 120, "NAME_ SWIFT"},    {0, 140, "X_  45"},           {0, 160, "Y_ 400"},
        {0, 180, "INVINCIBIL OFF"}, {0, 200, "STOCK_ 2"},         {0, 220, "BOMBER_ 1"},
        {0, 240, "GAGE_ 0.500"},    {0, 260, "BURST_ 77"},
    };
    for (int i = 0; i < kOverlayLineCount; i++) {
        EXPECT_EQ(lines[i].x, expected[i].x) << i;
        EXPECT_EQ(lines[i].y, expected[i].y) << i;
        // the shot counters depend on the last motion step; only their label is fixed here
        if (i == 6 || i == 7) {
            // An rfind from position 0 matches only at the start, so this checks that the text
            // begins with the "SHOT_ " label.
            EXPECT_EQ(std::string(lines[i].text).rfind("SHOT_ ", 0), 0u) << lines[i].text;
        } else {
            EXPECT_STREQ(lines[i].text, expected[i].text) << i;
        }
    }
    // The lengths stay fixed while the counters fit their field widths: 6 characters of label plus
    // 3 digits gives 9, and 6 plus 5 gives 11.
    EXPECT_EQ(std::strlen(lines[6].text), 9u);   // "SHOT_ %3d"
    EXPECT_EQ(std::strlen(lines[7].text), 11u);  // "SHOT_ %5d"
}

TEST_F(TestOverlayTest, InvulnerabilityAndFullGaugeLines) {
    Player().state.invulnerability = 2;
    PlayerBattle().gauge = 1000.0;
    OverlayLine lines[kOverlayLineCount];
    BuildTestOverlayLines(World(), BattleDefinitions(), lines);
    EXPECT_STREQ(lines[12].text, "INVINCIBIL ON");
    EXPECT_STREQ(lines[15].text, "GAGE_ 1.000");
}

TEST_F(TestOverlayTest, MissingGaugeMaximumAndLongNamesStaySafe) {
    PlayerBattle().gauge_max = 0.0;
    // This fills every byte of the enemy's name except the last with 'A', and the terminator goes
    // in that last byte.
    std::memset(EnemyToFill(0).name, 'A', sizeof EnemyToFill(0).name - 1);
    EnemyToFill(0).name[sizeof EnemyToFill(0).name - 1] = '\0';
    Battle().chosen_fighter = -1;  // no fighter slot: a blank fighter is shown
    OverlayLine lines[kOverlayLineCount];
    BuildTestOverlayLines(World(), BattleDefinitions(), lines);
    EXPECT_STREQ(lines[15].text, "GAGE_ 0.000");
    EXPECT_STREQ(lines[9].text, "NAME_ ");
    // "NAME_ " is 6 characters, so the whole 255-letter name comes through without being cut.
    EXPECT_EQ(std::strlen(lines[1].text), 6u + 255u);
    // This empties the name again, so the long name does not stay in the enemy slot.
    EnemyToFill(0).name[0] = '\0';
}

}  // namespace
}  // namespace items_test
