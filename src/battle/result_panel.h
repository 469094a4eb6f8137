// The results panel of the result screen: the battle's score, its time, the lives and bombs it
// cost and the ranking row the score entered, in a box between the banner and the result menu.
#pragma once

#include <string>
#include <vector>

#include "world/battle_world.h"

// The labels and words of the panel (result1.. of a design's texts.txt).
enum ResultTextId {
    kResultScore,
    kResultTime,
    kResultLivesLost,
    kResultBombsUsed,
    kResultRank,
    kResultNewRecord,   // beside "1st"
    kResultNotRanked,   // a score below the tenth row
    kResultTestBattle,  // the test battle ranks nothing
    kResultReplay,      // nor does a replay being watched
    kResultTextCount,
};
// Shift-JIS: the current design's own or the built-in one; "" for any other id.
const char* ResultText(int id);

// "38,059,900": the score in groups of three digits, without leading zeros.
std::string GroupedScoreText(const Score& score);
// "1:23.45": minutes, seconds and hundredths of `frames` passes at 60 a second.
std::string BattleTimeText(int frames);

struct ResultRow {
    std::string label;  // Shift-JIS
    std::string value;  // Shift-JIS
};
// The panel's rows as the result screen shows them for this battle: score, time, lives lost,
// bombs used and rank.
std::vector<ResultRow> ResultRows(const BattleWorld& world);

// Draws the panel while the result menu shows (game over or enemy defeated).
void DrawResultPanel(const BattleWorld& world);
