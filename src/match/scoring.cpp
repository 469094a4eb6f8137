// Scoring: chain raises, score additions with carries, chain breaks.
#include "match/scoring.h"

#include "rankings/score.h"

// Raises the bonus level first (held at kMaxBonusLevel), then adds the step times the new level;
// level 1, hit value 10, step 20 gives level 2, hit value 50.
static void LevelUp(BattleStatus& b, int hit_value_step) {
    if (b.bonus_level < kMaxBonusLevel) b.bonus_level++;
    // a hit value near the int limit stays there instead of wrapping
    const long long raised = static_cast<long long>(b.hit_value) +
                             static_cast<long long>(hit_value_step) * b.bonus_level;
    b.hit_value = raised > 2000000000LL ? 2000000000 : static_cast<int>(raised);
}

void Raise(BattleStatus& b, RaiseKind kind) {
    switch (kind) {
        case RaiseKind::kShot:
            b.shot_hits++;
            // The remainder 1 makes the 1st, 17th and 33rd shot hits level up.
            if (b.shot_hits % 16 == 1) LevelUp(b, 20);
            if (b.chain_timer < kMaxChainTimer) b.chain_timer++;
            break;
        case RaiseKind::kLaser:
            b.laser_hits++;
            if (b.laser_hits % 100 == 1) LevelUp(b, 10);
            if (b.chain_timer < kMaxChainTimer) b.chain_timer++;
            break;
        case RaiseKind::kBullet:
            b.bullet_kills++;
            if (b.bullet_kills % 5 == 1) LevelUp(b, 2);
            // A bullet kill never lengthens the chain timer; it only cuts it down to 50.
            if (b.chain_timer > 50) b.chain_timer = 50;
            break;
    }
}

void AddHitValueToScore(BattleStatus& battle) {
    Score& score = battle.score;
    // A negative hit value adds nothing.
    score.group[0] += static_cast<unsigned int>(battle.hit_value > 0 ? battle.hit_value : 0);
    NormaliseScore(&score);
}

void BreakChain(BattleStatus& b) {
    b.chain_timer = 0;
    b.shot_hits = 0;
    b.laser_hits = 0;
    b.bullet_kills = 0;
    b.items_taken = 0;
    // The drop uses the level before it falls: hit value 100 at level 5 becomes 50, then level 4.
    const long long lowered = static_cast<long long>(b.hit_value) - 10LL * b.bonus_level;
    b.hit_value = lowered < 10 ? 10 : static_cast<int>(lowered);
    b.bonus_level--;
    // Breaking at level 1 leaves level 1 with the hit value back at 10.
    if (b.bonus_level < 1) {
        b.bonus_level = 1;
        b.hit_value = 10;
    }
}
