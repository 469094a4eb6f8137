// The enemy's battle start, guard, part breaking, defeat bonus, damage and tint.
#include "enemies/enemy_behaviour_fixture.h"
#include "rankings/score.h"

namespace enemy_behaviour_test {
namespace {

// Every field below is set away from its start value, so that the reset is seen to restore each
// one.
TEST_F(EnemyBehaviourTest, BattleStartRestoresTheEnemyItsEntriesAndThePools) {
    AddPart(0, -1.0, 1.5);
    AddPart(2, 50.0, 0.5);
    // A part taken away before the reset comes back, because the reset goes by the definition's
    // block and not by the last presence.
    Boss().parts[2].present = 0;
    Enemy().spd = 4.0;
    AddEntry(0);
    DisableOtherEntries(1);
    StartAfterEntry();
    RunFrames(5);
    EnemyState& state = Boss().state;
    state.hp = 3;
    state.guard = 9;
    state.angle_mode = 1;
    state.sweep = 1;
    state.hit = 1;
    state.move_angle = 50;
    Boss().parts[5].tint_r = 99;
    Boss().entries[0].running = 0;
    Boss().entries[0].finished_wait = 40;
    // A bullet in pool 14 checks that the reset empties every bullet pool and not only pool 0.
    SpawnShot(EnemyBulletPool(14), 0, 200, 200, 0.0, 1.0);
    Battle().step = 3;
    Battle().step_frame = 77;
    Battle().barrier_frame = 4;

    ResetEnemyForBattle(World(), BattleDefinitions());
    EXPECT_DOUBLE_EQ(state.x, 320.0);
    EXPECT_DOUBLE_EQ(state.y, 200.0);
    EXPECT_EQ(state.hp, 100);
    EXPECT_EQ(state.entering, 1);
    EXPECT_EQ(state.guard, 0);
    EXPECT_EQ(state.angle_mode, 0);
    EXPECT_EQ(state.sweep, 0);
    EXPECT_EQ(state.hit, 0);
    EXPECT_EQ(state.move_angle, 0);
    EXPECT_EQ(Boss().parts[2].present, 1);
    EXPECT_EQ(Boss().parts[3].present, 0) << "a part with no block stays away";
    EXPECT_EQ(Boss().parts[5].tint_r, 0);
    // Speed is spd minus the heaviest present part: 4 - 1.5 = 2.5.
    EXPECT_DOUBLE_EQ(state.speed, 2.5);
    EXPECT_EQ(Boss().entries[0].running, 1);
    EXPECT_EQ(Boss().entries[0].volley_count, 0);
    EXPECT_EQ(Boss().entries[0].finished_wait, 0);
    EXPECT_EQ(AllLiveBullets(), 0);
    EXPECT_EQ(Battle().step, 0);
    EXPECT_EQ(Battle().step_frame, 0);
    EXPECT_EQ(Battle().barrier_frame, 0);
}

// Part 0 (hp_break 0) outlasts 50 hit points, while part 1 breaks at 50. The start speed is 5 - 3
// = 2.
TEST_F(EnemyBehaviourTest, PartBreakExplodesForTheGuardThenFallsOffAndFreesTheSpeed) {
    AddPart(0, 0.0, 1.0);
    AddPart(1, 50.0, 3.0);
    Enemy().spd = 5.0;
    StartAfterEntry();
    // A long lifetime keeps each explosion alive, so one per guard frame can be counted.
    EffectLookToFill(kBombEffect).lifetime = 1000;  // keep every explosion to count them
    ASSERT_DOUBLE_EQ(Boss().state.speed, 2.0);

    DamageEnemy(World(), BattleDefinitions(), 50);
    EXPECT_EQ(Boss().state.guard, kBreakGuard);
    EXPECT_EQ(Boss().state.hp, 50);
    DamageEnemy(World(), BattleDefinitions(), 10);
    EXPECT_EQ(Boss().state.hp, 50) << "no damage while guarded";

    RunFrames(kBreakGuard);
    EXPECT_EQ(Boss().state.guard, 0);
    EXPECT_EQ(Boss().parts[1].present, 1) << "the part vanishes only once the guard is over";
    EXPECT_EQ(LiveEffects(kBombEffect), kBreakGuard);
    for (const EffectSlot& slot : EffectPool(kBombEffect).slots) {
        if (slot.active != 1) continue;
        EXPECT_EQ(slot.kind, 1);
        // Explosions fall within the part's 40 x 20 box, which is ±20 by ±10 around its centre.
        EXPECT_GE(slot.x, -20.0);
        EXPECT_LE(slot.x, 20.0);
        EXPECT_GE(slot.y, -10.0);
        EXPECT_LE(slot.y, 10.0);
        EXPECT_GE(slot.scale, 0.5 - 1e-9);
        EXPECT_LE(slot.scale, 1.6 + 1e-9);
    }

    RunFrames(1);
    EXPECT_EQ(Boss().parts[1].present, 0);
    EXPECT_EQ(LiveEffects(kBombEffect), 0);
    // Without part 1 (weight 3), part 0's weight 1 sets the speed: 5 - 1 = 4.
    EXPECT_DOUBLE_EQ(Boss().state.speed, 4.0) << "part 0 is now the heaviest";
    EXPECT_EQ(Battle().phase, kPhasePlaying);

    DamageEnemy(World(), BattleDefinitions(), 10);
    EXPECT_EQ(Boss().state.hp, 40);
}

// Both parts break at 99, so one point of damage starts both at once.
TEST_F(EnemyBehaviourTest, ExplosionsLiveTheirLifetime) {
    AddPart(0);
    AddPart(1, 99.0);
    AddPart(2, 99.0);
    StartAfterEntry();
    EffectLookToFill(kBombEffect).lifetime = 5;
    DamageEnemy(World(), BattleDefinitions(), 1);
    RunFrames(30);
    // each frame ages the old ones first, then two parts add one each
    EXPECT_EQ(LiveEffects(kBombEffect), 2 * 5);
}

// The expected speed is spd minus the heaviest weight, never below 0. {1, 3, 2} gives 5 - 3 = 2.
// For {-4, -1, 0} the heaviest is 0, which leaves 5. For {1, 7, 0} the result 2 - 7 is held at 0.
struct SpeedCase {
    double spd;
    double weights[3];
    double expected;
};

class EnemyBehaviourSpeedTest : public EnemyBehaviourTest,
                                public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(EnemyBehaviourSpeedTest, HeaviestPresentPartSlowsTheEnemy) {
    const SpeedCase& c = GetParam();
    for (int p = 0; p < 3; p++) AddPart(p, -1.0, c.weights[p]);
    Enemy().spd = c.spd;
    ResetEnemyForBattle(World(), BattleDefinitions());
    EXPECT_DOUBLE_EQ(Boss().state.speed, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyBehaviourSpeedTest,
                         ::testing::Values(SpeedCase{5.0, {1.0, 3.0, 2.0}, 2.0},
                                           SpeedCase{5.0, {-4.0, -1.0, 0.0}, 5.0},
                                           SpeedCase{2.0, {1.0, 7.0, 0.0}, 0.0},
                                           SpeedCase{-1.0, {0.0, 0.0, 0.0}, 0.0}));

TEST_F(EnemyBehaviourTest, GuardedDamageOnlySetsTheHitFlag) {
    AddPart(0);
    AddPart(1, 90.0);
    StartAfterEntry();
    Boss().state.guard = 5;
    DamageEnemy(World(), BattleDefinitions(), 50);
    EXPECT_EQ(Boss().state.hit, 1);
    EXPECT_EQ(Boss().state.hp, 100);
    EXPECT_EQ(Boss().state.guard, 5);
    EXPECT_EQ(Boss().state.angle_mode, 0);

    Boss().state.guard = 0;
    // 500 damage also takes hp past part 1's break at 90; the check here is only that hp stops at
    // 0.
    DamageEnemy(World(), BattleDefinitions(), 500);
    EXPECT_EQ(Boss().state.hp, 0) << "never below 0";
    // Negative damage still marks a hit.
    DamageEnemy(World(), BattleDefinitions(), -1000);
    EXPECT_EQ(Boss().state.hit, 1);
}

TEST_F(EnemyBehaviourTest, BarrierGuardsFollowTheFighter) {
    AddPart(0);
    StartAfterEntry();
    Battle().barrier_period = 3;
    Enemy().barrier = 1;
    Player().bomb.active = 1;
    // While the bomb is active the guard is set again each frame and counted down the same frame,
    // so it reads kBombBarrierGuard - 1. barrier_frame runs modulo the period: 4 frames of 3 → 1.
    RunFrames(4);
    EXPECT_EQ(Boss().state.guard, kBombBarrierGuard - 1);
    EXPECT_EQ(Battle().barrier_frame, 1) << "4 frames of a 3-frame loop";
    DamageEnemy(World(), BattleDefinitions(), 10);
    EXPECT_EQ(Boss().state.hp, 100);

    Player().bomb.active = 0;
    RunFrames(kBombBarrierGuard - 1);
    EXPECT_EQ(Boss().state.guard, 0);

    // Barrier 2 answers the fighter's invulnerability the way barrier 1 answers a bomb.
    Enemy().barrier = 2;
    Player().state.invulnerability = 200;
    RunFrames(1);
    EXPECT_EQ(Boss().state.guard, kInvulnerableBarrierGuard - 1);
    Enemy().barrier = 1;  // a bomb barrier ignores invulnerability
    RunFrames(kInvulnerableBarrierGuard - 1);
    EXPECT_EQ(Boss().state.guard, 0);
}

// The expected bonuses fit 10 × items (negative counted as 0) plus 10 × hp_max × (lives / stock in
// integer division, 0 when stock is 0). For example 50 + 10000 for 3/3 lives, 50 for 2/3, and
// 20000 for 6/3.
struct BonusCase {
    int lives;
    int stock;
    int items;
    int hp_max;
    unsigned long long expected;
};

class EnemyBehaviourDefeatTest : public EnemyBehaviourTest,
                                 public ::testing::WithParamInterface<BonusCase> {};

TEST_P(EnemyBehaviourDefeatTest, DefeatAddsItsBonusOnce) {
    const BonusCase& c = GetParam();
    AddPart(0, 0.0);
    Enemy().hp_max = c.hp_max;
    StartAfterEntry();
    PlayerBattle().lives = c.lives;
    Settings().active.stock = c.stock;
    Battle().items_taken = c.items;
    // Starting the score at 7 shows the bonus is added to it and does not replace it.
    Battle().score = ScoreFromValue(7);
    // Removing the only part ends the enemy on the next update.
    Boss().parts[0].present = 0;

    RunFrames(1);
    EXPECT_EQ(Battle().phase, kPhaseEnemyDefeated);
    const Score expected = ScoreFromValue(c.expected + 7);
    EXPECT_EQ(CompareScores(Battle().score, expected), 0);
    RunFrames(3);
    EXPECT_EQ(CompareScores(Battle().score, expected), 0) << "the bonus comes once";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyBehaviourDefeatTest,
    ::testing::Values(BonusCase{3, 3, 5, 1000, 10050},         // no life lost
                      BonusCase{2, 3, 5, 1000, 50},            // one life lost
                      BonusCase{0, 0, 5, 1000, 50},            // stock 0: no division
                      BonusCase{6, 3, 0, 1000, 20000},         // more lives than the stock
                      BonusCase{3, 3, 2000000000, 2000000000,  // beyond 32 bits
                                40000000000ULL},
                      BonusCase{3, 3, -5, 10, 100}));  // negative items count 0

// 100 damage breaks part 0. It falls off after the guard, and the defeat is seen one frame later
// still.
TEST_F(EnemyBehaviourTest, DefeatByDamageComesOnTheNextFrame) {
    AddPart(0, 0.0);
    AddEntry(0);
    DisableOtherEntries(1);
    StartAfterEntry();
    DamageEnemy(World(), BattleDefinitions(), 100);
    EXPECT_EQ(Boss().state.guard, kBreakGuard);
    RunFrames(kBreakGuard + 1);
    EXPECT_EQ(Boss().parts[0].present, 0);
    EXPECT_EQ(Battle().phase, kPhasePlaying);
    RunFrames(1);
    EXPECT_EQ(Battle().phase, kPhaseEnemyDefeated);
}

// An enemy index past the table reaches no definition; every call still runs, and the battle ends
// as defeated.
TEST_F(EnemyBehaviourTest, EnemyOutsideTheTableIsDefeatedAtOnce) {
    Battle().chosen_enemy = kMaxEnemies + 3;
    ResetEnemyForBattle(World(), BattleDefinitions());
    UpdateEnemy(World(), BattleDefinitions());
    DamageEnemy(World(), BattleDefinitions(), 5);
    TintEnemyParts(World(), BattleDefinitions());
    EXPECT_EQ(Battle().phase, kPhaseEnemyDefeated);
}

struct TintCase {
    int hp;
    int guard;
    int hit;
    int r;
    int g;
    int b;
};

class EnemyBehaviourTintTest : public EnemyBehaviourTest,
                               public ::testing::WithParamInterface<TintCase> {};

TEST_P(EnemyBehaviourTintTest, TintFollowsBreakingAndHits) {
    const TintCase& c = GetParam();
    AddPart(0, 40.0);
    ResetEnemyForBattle(World(), BattleDefinitions());
    Boss().state.hp = c.hp;
    Boss().state.guard = c.guard;
    Boss().state.hit = c.hit;
    TintEnemyParts(World(), BattleDefinitions());
    const PartInPlay& part = Boss().parts[0];
    EXPECT_EQ(part.tint_r, c.r);
    EXPECT_EQ(part.tint_g, c.g);
    EXPECT_EQ(part.tint_b, c.b);
}

// The part breaks at 40. At or below that, red is 315 minus half the guard: guard 7 → 312, guard
// 120 → 255. Above it, a hit gives 159, 159, 256, and no hit gives 256 throughout.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyBehaviourTintTest,
                         ::testing::Values(TintCase{40, 120, 1, 255, 128, 128},
                                           TintCase{30, 0, 0, 315, 128, 128},
                                           TintCase{40, 7, 0, 312, 128, 128},
                                           TintCase{41, 0, 1, 159, 159, 256},
                                           TintCase{41, 50, 0, 256, 256, 256}));

}  // namespace
}  // namespace enemy_behaviour_test
