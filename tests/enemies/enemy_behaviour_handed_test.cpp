// The enemy's steps act on the world and read the definitions they are handed: a world that is
// not the one in play, and an enemy and patterns that are not the tables' chosen ones.
#include <memory>

#include "enemies/enemy_behaviour_fixture.h"

namespace enemy_behaviour_test {
namespace {

TEST_F(EnemyBehaviourTest, StepsReadTheEnemyAndPatternsTheyAreHanded) {
    // the tables' enemy 0: 100 hit points at (320, 200), one part, no pattern entry; the handed
    // patterns: the fixture's entry, firing into pool 3
    AddPart(0);
    auto patterns = std::make_unique<PatternDef[]>(kMaxPatterns);
    patterns[0] = AddEntry(0);
    patterns[0].type = 3;
    for (int l = 1; l < kMaxPatterns; l++) patterns[l].no = -1;
    DisableOtherEntries(0);

    EnemyDef handed{};
    handed.hp_max = 400;
    handed.start_x = 100.0;
    handed.start_y = 60.0;
    handed.parts[0] = Enemy().parts[0];
    handed.parts[1] = Enemy().parts[0];
    handed.parts[1].hp_break = 50.0;
    Definitions defs = BattleDefinitions();
    defs.enemy = &handed;
    defs.patterns = patterns.get();

    ResetEnemyForBattle(World(), defs);
    EXPECT_EQ(Boss().state.hp, 400);
    EXPECT_DOUBLE_EQ(Boss().state.x, 100.0);
    EXPECT_EQ(Boss().parts[1].present, 1) << "a part only the handed enemy has";
    Boss().state.entering = false;
    Boss().state.base_x = Boss().state.x;
    Boss().state.base_y = Boss().state.y;

    UpdateEnemy(World(), defs);
    EXPECT_EQ(LiveBullets(3), 1) << "the handed entry fires";
    EXPECT_DOUBLE_EQ(EnemyBulletPool(3)->slots[0].x, 100.0);

    DamageEnemy(World(), defs, 200);
    EXPECT_EQ(Boss().state.hp, 200) << "not held to the tables' maximum of 100";
    EXPECT_EQ(Boss().state.guard, kBreakGuard) << "the handed part breaks at half";
    TintEnemyParts(World(), defs);
    EXPECT_EQ(Boss().parts[1].tint_r, 315 - kBreakGuard / 2);
    EXPECT_EQ(Boss().parts[0].tint_r, 159) << "hit, not breaking";
}

TEST_F(EnemyBehaviourTest, StepsChangeOnlyTheWorldTheyAreHanded) {
    AddPart(0);
    AddEntry(0);
    DisableOtherEntries(1);
    const Definitions defs = BattleDefinitions();
    auto other = std::make_unique<BattleWorld>();

    ResetEnemyForBattle(*other, defs);
    other->boss.state.entering = false;
    UpdateEnemy(*other, defs);
    DamageEnemy(*other, defs, 10);
    TintEnemyParts(*other, defs);

    int fired = 0;
    for (const PoolSlot& slot : other->bullets[0].slots) fired += slot.live ? 1 : 0;
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(other->boss.state.hp, 90);
    EXPECT_EQ(other->status.step_frame, 1);
    EXPECT_EQ(other->boss.parts[0].tint_r, 159);
    // the world in play stays as the fixture left it
    EXPECT_EQ(AllLiveBullets(), 0);
    EXPECT_EQ(Boss().state.hp, 0);
    EXPECT_EQ(Battle().step_frame, 0);
    EXPECT_EQ(Boss().parts[0].tint_r, 0);
}

}  // namespace
}  // namespace enemy_behaviour_test
