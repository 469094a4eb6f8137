// Ranking files: reading (and creating), inserting a score, digits and lengths, rewriting.
#include "rankings/ranking.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/file_io.h"

static RankData rank_table[kMaxEnemies];
static RankData outside_rank;

static const char* const kRowNames[kRankRows] = {"1st", "2nd", "3rd", "4th", "5th",
                                                 "6th", "7th", "8th", "9th", "10th"};
static const NumbersFormat<kScoreGroups> kRowFormats[kRankRows] = {
    "1st=%d,%d,%d,%d,%d\n", "2nd=%d,%d,%d,%d,%d\n", "3rd=%d,%d,%d,%d,%d\n", "4th=%d,%d,%d,%d,%d\n",
    "5th=%d,%d,%d,%d,%d\n", "6th=%d,%d,%d,%d,%d\n", "7th=%d,%d,%d,%d,%d\n", "8th=%d,%d,%d,%d,%d\n",
    "9th=%d,%d,%d,%d,%d\n", "10th=%d,%d,%d,%d,%d\n"};

const char kDefaultRankingText[] =
    "1st=0,0,1,0,0\n"
    "2nd=0,0,0,5000,0\n"
    "3rd=0,0,0,3000,0\n"
    "4th=0,0,0,2000,0\n"
    "5th=0,0,0,1000,0\n"
    "6th=0,0,0,500,0\n"
    "7th=0,0,0,300,0\n"
    "8th=0,0,0,200,0\n"
    "9th=0,0,0,100,0\n"
    "10th=0,0,0,50,0\n";

// Read buffers of the ranking files, the same for every enemy's file: a line that fails to read
// leaves the numbers the previous file put here. [row][0] is the first number, the top group.
static int row_buffers[kRankRows][kScoreGroups];

void ClearRankings() {
    std::memset(rank_table, 0, sizeof rank_table);
    std::memset(row_buffers, 0, sizeof row_buffers);
}

const RankData& GetRanking(int enemy) {
    if (enemy < 0 || enemy >= kMaxEnemies) {
        std::memset(&outside_rank, 0, sizeof outside_rank);
        return outside_rank;
    }
    return rank_table[enemy];
}

static void ComputeDigits(RankData* rank) {
    for (int r = 0; r < kRankRows; r++) {
        for (int g = 0; g < kScoreGroups; g++) {
            const unsigned int v = rank->row[r].group[g];
            rank->digit[r][g][0] = static_cast<int>(v % 10);
            rank->digit[r][g][1] = static_cast<int>(v / 10 % 10);
            rank->digit[r][g][2] = static_cast<int>(v / 100 % 10);
            // a single digit only because every group is kept below 10000
            rank->digit[r][g][3] = static_cast<int>(v / 1000);
        }
        rank->length[r] = 1;
        for (int cell = kRankCells - 1; cell >= 1; cell--) {
            if (rank->digit[r][cell / kGroupDigits][cell % kGroupDigits] != 0) {
                rank->length[r] = cell + 1;
                break;
            }
        }
    }
}

// A hand-edited group may be negative or 10000 and more: negative counts as 0, and large ones
// carry upward like a score does, so every digit cell stays a single digit.
static Score ScoreFromBuffers(const int* numbers) {
    Score score{};
    for (int g = 0; g < kScoreGroups; g++) {
        const int value = numbers[kScoreGroups - 1 - g];
        score.group[g] = value < 0 ? 0u : static_cast<unsigned int>(value);
    }
    NormaliseScore(&score);
    return score;
}

static void ReadRows(DataFile* file) {
    for (int r = 0; r < kRankRows; r++) {
        ScanNumbers(file, kRowFormats[r], row_buffers[r]);
    }
}

void LoadRanking(int enemy, const char* file_name) {
    if (enemy < 0 || enemy >= kMaxEnemies) return;
    DataFile file;
    if (!OpenDataFile(file_name, &file)) {
        if (file_name[0] != '\0') WriteGameFile(file_name, kDefaultRankingText);
        if (!OpenDataFile(file_name, &file)) {
            // neither readable nor creatable (a missing folder, say): read the default table as
            // the created file would have been read
            file.bytes = kDefaultRankingText;
            file.pos = 0;
        }
    }
    ReadRows(&file);
    RankData& rank = rank_table[enemy];
    const size_t length = strnlen(file_name, kPathSize - 1);
    std::memcpy(rank.file_name, file_name, length);
    rank.file_name[length] = '\0';
    for (int r = 0; r < kRankRows; r++) rank.row[r] = ScoreFromBuffers(row_buffers[r]);
    ComputeDigits(&rank);
}

const char* RankRowName(int row) { return row >= 0 && row < kRankRows ? kRowNames[row] : ""; }

int InsertRanking(int enemy, const Score& score) {
    if (enemy < 0 || enemy >= kMaxEnemies) return -1;
    int entered = -1;
    RankData& rank = rank_table[enemy];
    Score candidate = score;
    NormaliseScore(&candidate);
    for (int r = 0; r < kRankRows; r++) {
        if (CompareScores(candidate, rank.row[r]) > 0) {
            const Score displaced = rank.row[r];
            if (entered < 0) entered = r;
            rank.row[r] = candidate;
            candidate = displaced;
        }
    }
    ComputeDigits(&rank);
    return entered;
}

bool WriteRanking(int enemy) {
    if (enemy < 0 || enemy >= kMaxEnemies) return false;
    const RankData& rank = rank_table[enemy];
    if (rank.file_name[0] == '\0') return false;
    std::string text;
    for (int r = 0; r < kRankRows; r++) {
        const unsigned int* g = rank.row[r].group;
        char line[64];
        std::snprintf(line, sizeof line, "%s=%d,%d,%d,%d,%d\n", kRowNames[r],
                      static_cast<int>(g[4]), static_cast<int>(g[3]), static_cast<int>(g[2]),
                      static_cast<int>(g[1]), static_cast<int>(g[0]));
        text += line;
    }
    return WriteGameFile(rank.file_name, text);
}
