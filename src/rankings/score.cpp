// Carrying, comparing and building scores.
#include "rankings/score.h"

#include <cstdint>
#include <cstdio>

void NormaliseScore(Score* score) {
    // 64-bit carries: a group near the 32-bit limit must not wrap while it carries upward
    uint64_t wide[kScoreGroups];
    for (int g = 0; g < kScoreGroups; g++) wide[g] = score->group[g];
    for (int g = 0; g < kScoreGroups - 1; g++) {
        wide[g + 1] += wide[g] / kGroupLimit;
        wide[g] %= kGroupLimit;
    }
    const bool full = wide[kScoreGroups - 1] >= kGroupLimit;
    for (int g = 0; g < kScoreGroups; g++) {
        score->group[g] = full ? kGroupLimit - 1 : static_cast<unsigned int>(wide[g]);
    }
}

int CompareScores(const Score& a, const Score& b) {
    for (int g = kScoreGroups - 1; g >= 0; g--) {
        if (a.group[g] != b.group[g]) return a.group[g] < b.group[g] ? -1 : 1;
    }
    return 0;
}

Score ScoreFromValue(unsigned long long value) {
    Score score{};
    for (int g = 0; g < kScoreGroups - 1; g++) {
        score.group[g] = static_cast<unsigned int>(value % kGroupLimit);
        value /= kGroupLimit;
    }
    // whatever is left may exceed the top group: clamp through the normal carry rule
    score.group[kScoreGroups - 1] =
        value >= kGroupLimit ? kGroupLimit : static_cast<unsigned int>(value);
    NormaliseScore(&score);
    return score;
}

std::string ScoreText(const Score& score) {
    char text[kScoreGroups * kGroupDigits + 1];
    std::snprintf(text, sizeof text, "%04u%04u%04u%04u%04u", score.group[4] % kGroupLimit,
                  score.group[3] % kGroupLimit, score.group[2] % kGroupLimit,
                  score.group[1] % kGroupLimit, score.group[0] % kGroupLimit);
    return text;
}
