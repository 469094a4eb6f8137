// Spawn runs: inside one, the spark and item pools remember where their free slots start; the
// slot taken must always be the one a search from slot 0 would take, also after slots were freed
// by the pools' own steps inside the run or written directly between runs.
#include <gtest/gtest.h>

#include "effects/effect_pool.h"
#include "hud/items_fixture.h"

namespace {

using items_test::ItemsTest;

TEST(EffectSpawnRun, ASlotFreedBetweenRunsIsTakenAgain) {
    EffectSlots& pool = EffectPool(kShotEffect1);
    ClearEffects(&pool);
    BeginEffectSpawnRun(World().effects);
    for (int i = 0; i <= kEffectSlots; i++) SpawnEffect(&pool, i, 1.0, 1.0, 1.0);
    EndEffectSpawnRun(World().effects);
    EXPECT_EQ(pool.slots[kEffectSlots - 1].kind, kEffectSlots - 1) << "the last spawn was dropped";

    // freed by hand, the way a test restores a pool
    pool.slots[700] = EffectSlot{};
    SpawnEffect(&pool, 5000, 2.0, 2.0, 1.0);
    EXPECT_EQ(pool.slots[700].kind, 5000);
    pool.slots[300] = EffectSlot{};
    BeginEffectSpawnRun(World().effects);
    SpawnEffect(&pool, 6000, 3.0, 3.0, 1.0);
    EndEffectSpawnRun(World().effects);
    EXPECT_EQ(pool.slots[300].kind, 6000);
    ClearEffects(&pool);
}

TEST(EffectSpawnRun, SlotsFreedInsideARunAreTakenLowestFirst) {
    EffectSlots& pool = EffectPool(kShotEffect2);
    ClearEffects(&pool);
    for (int i = 0; i < 10; i++) SpawnEffect(&pool, i, 0.0, 0.0, 1.0);
    pool.slots[7].counter = 4;  // both live out their lifetime in the next advance
    pool.slots[2].counter = 4;
    BeginEffectSpawnRun(World().effects);
    SpawnEffect(&pool, 10, 0.0, 0.0, 1.0);
    AdvanceEffects(&pool, 5);
    SpawnEffect(&pool, 11, 0.0, 0.0, 1.0);
    SpawnEffect(&pool, 12, 0.0, 0.0, 1.0);
    SpawnEffect(&pool, 13, 0.0, 0.0, 1.0);
    EXPECT_EQ(pool.slots[10].kind, 10);
    EXPECT_EQ(pool.slots[2].kind, 11);
    EXPECT_EQ(pool.slots[7].kind, 12);
    EXPECT_EQ(pool.slots[11].kind, 13);
    ClearEffects(&pool);
    SpawnEffect(&pool, 14, 0.0, 0.0, 1.0);
    EndEffectSpawnRun(World().effects);
    EXPECT_EQ(pool.slots[0].kind, 14) << "a cleared pool starts again at slot 0";
    ClearEffects(&pool);
}

TEST_F(ItemsTest, ItemDropRunsTakeTheSlotsASearchFromZeroTakes) {
    BeginItemDropRun(Hud());
    for (int i = 0; i <= kItemSlots; i++) DropItem(Hud(), 200.0 + i % 100, 100.0);
    EndItemDropRun(Hud());
    EXPECT_EQ(LiveItems(), kItemSlots);

    // freed by hand between runs
    Hud().items[1234] = ItemSlot{0.0, 0.0, 0.0, 0};
    BeginItemDropRun(Hud());
    DropItem(Hud(), 400.0, 300.0);
    EndItemDropRun(Hud());
    EXPECT_EQ(Hud().items[1234].x, 400.0);

    // freed by the item step inside a run: items that leave the area go, the lowest is refilled
    Hud().items[3000].y = 489.9;
    Hud().items[3000].speed = 8.0;
    Hud().items[2000].y = 489.9;
    Hud().items[2000].speed = 8.0;
    Player().state.alive = 0;
    BeginItemDropRun(Hud());
    DropItem(Hud(), 410.0, 300.0);  // full: dropped
    UpdateItems(World(), BattleDefinitions());
    DropItem(Hud(), 420.0, 300.0);
    DropItem(Hud(), 430.0, 300.0);
    EndItemDropRun(Hud());
    EXPECT_EQ(Hud().items[2000].x, 420.0);
    EXPECT_EQ(Hud().items[3000].x, 430.0);
}

}  // namespace
