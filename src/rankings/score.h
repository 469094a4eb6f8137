// A score: a 20-digit decimal number kept as five groups of four digits, group 0 the lowest. The
// battle adds to it, the rankings compare and store it.
#pragma once

#include <string>

constexpr int kScoreGroups = 5;
constexpr int kGroupDigits = 4;
constexpr unsigned int kGroupLimit = 10000;  // a group holds 0..9999

struct Score {
    unsigned int group[kScoreGroups];  // group 0: the lowest four digits
};

// Carries every group of 10000 or more into the next one up; when the top group still holds
// 10000 or more, every group becomes 9999 (the score is full).
void NormaliseScore(Score* score);

// Compares group by group from the top: negative when a < b, 0 when equal, positive when a > b.
int CompareScores(const Score& a, const Score& b);

// The score of a plain number (for sums that fit in 64 bits), normalised.
Score ScoreFromValue(unsigned long long value);

// The score as its 20 decimal digits, highest first (the state dump's form).
std::string ScoreText(const Score& score);
