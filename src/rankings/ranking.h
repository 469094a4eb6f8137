// The rankings: ten scores per enemy, each enemy's in the file its `score=` line names, read at
// start-up (created with a default table when missing) and rewritten after each normal battle.
#pragma once

#include "core/data_files.h"
#include "core/table_sizes.h"
#include "rankings/score.h"

constexpr int kRankRows = 10;
constexpr int kRankCells = kScoreGroups * kGroupDigits;  // digit cells of a row, 20

struct RankData {
    char file_name[kPathSize];  // the `score=` value, used to rewrite the file
    Score row[kRankRows];       // row 0 is "1st"
    // per group: ones, tens, hundreds, thousands; digit cell f of a row is
    // digit[row][f / 4][f % 4], cell 0 the ones of group 0, cell 19 the thousands of group 4
    int digit[kRankRows][kScoreGroups][kGroupDigits];
    // cells to draw for the row, 1..20: up to its highest non-zero cell; 1 for a score of 0.
    // 0 for an enemy whose ranking was never loaded (nothing is drawn).
    int length[kRankRows];
};

// "1st" .. "10th": the row's key in the ranking file.
const char* RankRowName(int row);

// The text a missing ranking file is created with.
extern const char kDefaultRankingText[];

// Empties the rankings of every enemy and the read buffers, as at program start.
void ClearRankings();

// Reads enemy `enemy`'s ranking file, first creating it with the default table when it cannot be
// opened. A file that can be neither read nor created gives the default table in memory.
void LoadRanking(int enemy, const char* file_name);

// Enters `score` into enemy `enemy`'s table: above every lower row, below every equal or higher
// one; the old tenth row falls off when the score enters. The row it entered, or -1.
int InsertRanking(int enemy, const Score& score);

// Rewrites enemy `enemy`'s ranking file from its table, replacing the file in one step. false
// when it cannot be written: the old file stays as it was and the table keeps the update.
bool WriteRanking(int enemy);

// The table of enemy `enemy`; an index outside the table gets an empty ranking.
const RankData& GetRanking(int enemy);
