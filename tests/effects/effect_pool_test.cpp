// Effect pools and looping animations: loading effect.txt and plus.txt, spawn, advance, clear.
#include "effects/effect_pool.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/battle_definitions.h"
#include "effects/effect_loader.h"
#include "test_util.h"

namespace {

// One line per pool in order: dead, bomb, then the three shot pools; the lifetimes 3 and 0 fall
// below the minimum of 5.
constexpr const char* kFiveEffects =
    "dead=20,64,64,data/effect/dead.png\n"
    "bomb=12,32,32,data/effect/bomb.png\n"
    "shot=3,16,16,data/effect/shot0.png\n"
    "shot=0,16,16,data/effect/shot1.png\n"
    "shot=25,16,16,data/effect/shot2.png\n";

// One line per plus animation in order; the timer's period of -2 is below the minimum of 5.
constexpr const char* kFourAnimations =
    "center=10,32,32,data/effect/center.png\n"
    "aura=15,48,48,data/effect/aura.png\n"
    "timer=-2,8,8,data/effect/timer.png\n"
    "barrier=40,128,128,data/effect/barrier.png\n";

// Loads the given effect.txt and plus.txt (null: no such file) in a fresh game folder and
// returns the log.
std::string LoadEffectFiles(const char* effect_txt, const char* plus_txt) {
    test::TempDir dir;
    // error.txt starts empty so the returned log holds only the lines the two loaders append.
    test::WriteFile(dir / "data/error.txt", "");
    if (effect_txt != nullptr) test::WriteFile(dir / "data/load/effect.txt", effect_txt);
    if (plus_txt != nullptr) test::WriteFile(dir / "data/load/plus.txt", plus_txt);
    // The loaders open data/load/... by relative path, so the working directory must be the game
    // folder while they run.
    test::ScopedChdir in_game(dir.path());
    // Effects load before plus animations, which is why the effect line comes first in every
    // expected log.
    LoadEffects();
    LoadPlusEffects();
    return test::ReadFile(dir / "data/error.txt");
}

int LiveSlots(const EffectSlots& pool) {
    int live = 0;
    // Summing the active flags counts live slots, assuming each flag is 0 or 1.
    for (const EffectSlot& slot : pool.slots) live += slot.active;
    return live;
}

TEST(EffectLoader, LoopLengthsAreStoredAndShortOnesHeldAtFive) {
    EXPECT_EQ(LoadEffectFiles(kFiveEffects, kFourAnimations),
              "EFFECT ALL OK\nPLUS EFFECT ALL OK\n");
    // Pools 2 and 3 read 3 and 0, both held at 5.
    const int lifetimes[kEffectPoolCount] = {20, 12, 5, 5, 25};
    for (int i = 0; i < kEffectPoolCount; i++) {
        EXPECT_EQ(EffectLook(i).lifetime, lifetimes[i]) << "pool " << i;
    }
    const int periods[kPlusAnimationCount] = {10, 15, 5, 40};
    for (int i = 0; i < kPlusAnimationCount; i++) {
        EXPECT_EQ(PlusAnimation(i).period, periods[i]) << "animation " << i;
    }
}

TEST(EffectLoader, LoadingEmptiesThePoolsAndResetsTheCounters) {
    LoadEffectFiles(kFiveEffects, kFourAnimations);
    // Each pool gets one live effect in slot 0 before the reload.
    for (int i = 0; i < kEffectPoolCount; i++) SpawnEffect(&EffectPool(i), 3, 10.0, 20.0, 1.0);
    AnimationCounter(kAuraAnimation) = 7;
    LoadEffectFiles(kFiveEffects, kFourAnimations);
    EXPECT_EQ(LiveEffectCount(), 0);
    const EffectSlot& slot = EffectPool(kBombEffect).slots[0];
    EXPECT_EQ(slot.kind, -1);
    // A cleared slot has x, y, scale and counter all zero, checked here through their sum.
    EXPECT_EQ(slot.x + slot.y + slot.scale + slot.counter, 0.0);
    EXPECT_EQ(AnimationCounter(kAuraAnimation), 0);
}

TEST(EffectLoader, ShortFilesLeaveTheRestAsTheyWere) {
    LoadEffectFiles(kFiveEffects, kFourAnimations);
    ClearAllEffects();
    SpawnEffect(&EffectPool(kShotEffect2), 0, 100.0, 100.0, 1.0);
    AnimationCounter(kBarrierAnimation) = 9;
    AnimationCounter(kCenterAnimation) = 4;

    // two effect lines, three animation lines, the last without its line break
    const std::string log =
        LoadEffectFiles("dead=30,64,64,a.png\r\nbomb=35,32,32,b.png\r\n",
                        "center=50,32,32,c.png\naura=55,48,48,d.png\ntimer=60,8,8,e.png");
    EXPECT_EQ(log, "EFFECT ALL OK\nPLUS EFFECT ALL OK\n");
    EXPECT_EQ(EffectLook(kDeadEffect).lifetime, 30);
    EXPECT_EQ(EffectLook(kBombEffect).lifetime, 35);
    // Shot pool 0 has no line in the new file, so it keeps the 5 from the earlier load.
    EXPECT_EQ(EffectLook(kShotEffect0).lifetime, 5);
    EXPECT_EQ(EffectLook(kShotEffect2).lifetime, 25);
    EXPECT_EQ(LiveSlots(EffectPool(kShotEffect2)), 1);
    EXPECT_EQ(PlusAnimation(kTimerAnimation).period, 60);
    // The center line was read, so its counter resets; the barrier line was not, so its counter
    // keeps 9.
    EXPECT_EQ(AnimationCounter(kCenterAnimation), 0);
    EXPECT_EQ(PlusAnimation(kBarrierAnimation).period, 40);
    EXPECT_EQ(AnimationCounter(kBarrierAnimation), 9);
}

TEST(EffectLoader, MissingFilesAreLoggedInPlaceOfTheClosingLines) {
    LoadEffectFiles(kFiveEffects, kFourAnimations);
    // Each missing file writes a FILE NAME line where its ALL OK line would be, and leaves earlier
    // values in place.
    EXPECT_EQ(LoadEffectFiles(nullptr, nullptr),
              "FILE NAME -> data/load/effect.txt\nFILE NAME -> data/load/plus.txt\n");
    EXPECT_EQ(EffectLook(kDeadEffect).lifetime, 20);
    EXPECT_EQ(LoadEffectFiles(kFiveEffects, nullptr),
              "EFFECT ALL OK\nFILE NAME -> data/load/plus.txt\n");
}

TEST(EffectLoader, GarbledLineStillEmptiesItsPoolWithSafeValues) {
    // the third line does not match: it fills nothing, and the lines after it fail as well
    LoadEffectFiles(kFiveEffects, kFourAnimations);
    SpawnEffect(&EffectPool(kShotEffect1), 0, 1.0, 1.0, 1.0);
    // The log still reads ALL OK although the third line holds an unknown key.
    EXPECT_EQ(LoadEffectFiles("dead=20,64,64,a.png\nbomb=12,32,32,b.png\nspark=1,2,3,c.png\n",
                              kFourAnimations),
              "EFFECT ALL OK\nPLUS EFFECT ALL OK\n");
    for (int i = 0; i < kEffectPoolCount; i++) {
        EXPECT_GE(EffectLook(i).lifetime, 5) << "pool " << i;
    }
    // The garbled line's pool is emptied even though no value was read into it.
    EXPECT_EQ(LiveSlots(EffectPool(kShotEffect1)), 0);
}

TEST(EffectPool, EffectShowsEachCellForAFifthOfItsLifetimeThenVanishes) {
    struct Case {
        int lifetime;
        const char* cells;  // the cell shown at counter 0, 1, 2, ... until the effect is freed
    };
    const Case cases[] = {
        {20, "00001111222233334444"},
        {12, "001122334444"},  // 12 / 5 = 2: the last two frames would be cell 5
        {5, "01234"},
        {3, "01234"},  // a lifetime below 5 is taken as 5
        {0, "01234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifetime);
        EffectSlots& pool = EffectPool(kBombEffect);
        ClearEffects(&pool);
        // In a freshly cleared pool the spawn takes slot 0 and keeps kind, position and scale as
        // given.
        SpawnEffect(&pool, 4, -12.0, 30.5, 1.5);
        const EffectSlot& slot = pool.slots[0];
        EXPECT_EQ(slot.kind, 4);
        EXPECT_EQ(slot.x, -12.0);
        EXPECT_EQ(slot.y, 30.5);
        EXPECT_EQ(slot.scale, 1.5);
        std::string shown;
        // Each frame records the cell, then advances; the 100-frame cap stops the loop if the slot
        // never frees.
        for (int frame = 0; frame < 100 && slot.active == 1; frame++) {
            shown += static_cast<char>('0' + EffectCell(c.lifetime, slot));
            AdvanceEffects(&pool, c.lifetime);
        }
        EXPECT_EQ(shown, c.cells);
        // When the lifetime runs out the slot is reset, not only marked inactive.
        EXPECT_EQ(slot.kind, -1);
        EXPECT_EQ(slot.x + slot.y + slot.scale + slot.counter, 0.0);
    }
}

TEST(EffectPool, FullPoolDropsTheEffectAndAFreedSlotIsReusedFirst) {
    EffectSlots& pool = EffectPool(kDeadEffect);
    ClearEffects(&pool);
    SpawnEffect(&pool, 0, 0.0, 0.0, 1.0);
    // Slot 0 is aged 10 frames before the rest are filled, so it is the first to reach its
    // lifetime of 20.
    for (int i = 0; i < 10; i++) AdvanceEffects(&pool, 20);
    for (int i = 1; i < kEffectSlots; i++) SpawnEffect(&pool, i, 0.0, 0.0, 1.0);
    EXPECT_EQ(LiveSlots(pool), kEffectSlots);

    // kind 5000 is not written anywhere: with every slot live a spawn is dropped, not put over an
    // old effect.
    SpawnEffect(&pool, 5000, 0.0, 0.0, 1.0);  // no room: dropped
    for (const EffectSlot& slot : pool.slots) EXPECT_NE(slot.kind, 5000);

    // the first effect is the oldest and dies first; its slot 0 is the first free one
    for (int i = 0; i < 10; i++) AdvanceEffects(&pool, 20);
    EXPECT_EQ(LiveSlots(pool), kEffectSlots - 1);
    SpawnEffect(&pool, 6000, 0.0, 0.0, 1.0);
    // The new effect takes the lowest free index and starts counting from 0.
    EXPECT_EQ(pool.slots[0].kind, 6000);
    EXPECT_EQ(pool.slots[0].counter, 0);
    EXPECT_EQ(LiveSlots(pool), kEffectSlots);

    ClearAllEffects();
    EXPECT_EQ(LiveEffectCount(), 0);
}

TEST(EffectPool, ASlotFreedBetweenLiveOnesIsTheNextTaken) {
    EffectSlots& pool = EffectPool(kDeadEffect);
    ClearEffects(&pool);
    SpawnEffect(&pool, 1, 0.0, 0.0, 1.0);  // slot 0
    // Slot 0's counter reaches 19, one frame short of its lifetime.
    for (int i = 0; i < 19; i++) AdvanceEffects(&pool, 20);
    SpawnEffect(&pool, 2, 0.0, 0.0, 1.0);                    // slot 1
    AdvanceEffects(&pool, 20);                               // slot 0 dies
    SpawnEffect(&pool, 3, 0.0, 0.0, 1.0);                    // slot 0 again
    SpawnEffect(&pool, 4, 0.0, 0.0, 1.0);                    // slot 2
    // Slot 1, spawned one frame later, now reaches 20 while slots 0 and 2 are at 19.
    for (int i = 0; i < 19; i++) AdvanceEffects(&pool, 20);  // slot 1 dies, slots 0 and 2 live on
    SpawnEffect(&pool, 5, 0.0, 0.0, 1.0);
    EXPECT_EQ(pool.slots[0].kind, 3);
    EXPECT_EQ(pool.slots[1].kind, 5);
    EXPECT_EQ(pool.slots[2].kind, 4);
    EXPECT_EQ(LiveSlots(pool), 3);
}

TEST(EffectPool, ShotPoolFollowsTheBulletPoolAndLiveEffectsAreCounted) {
    ClearAllEffects();
    // sparks of bullet pool k go to shot pool k mod 3
    struct Case {
        int bullet_pool;
        int effect_pool;
    };
    // 4 mod 3 is 1 and 14 mod 3 is 2; bullet pool -1 also lands on shot pool 2.
    for (const Case c : {Case{0, kShotEffect0}, Case{4, kShotEffect1}, Case{14, kShotEffect2},
                         Case{-1, kShotEffect2}}) {
        EXPECT_EQ(&ShotEffectPool(c.bullet_pool), &EffectPool(c.effect_pool)) << c.bullet_pool;
    }
    // Indices outside the tables give the first pool or animation instead of reading past the end.
    EXPECT_EQ(&EffectPool(-1), &EffectPool(kDeadEffect));
    EXPECT_EQ(&EffectPool(kEffectPoolCount), &EffectPool(kDeadEffect));
    EXPECT_EQ(&PlusAnimation(kPlusAnimationCount), &PlusAnimation(kCenterAnimation));

    SpawnEffect(&EffectPool(kDeadEffect), 0, 1.0, 1.0, 1.0);
    // Bullet pool 7 maps to shot pool 1, since 7 mod 3 is 1.
    SpawnEffect(&ShotEffectPool(7), 0, 1.0, 1.0, 1.0);
    SpawnEffect(&ShotEffectPool(7), 0, 2.0, 2.0, 1.0);
    EXPECT_EQ(LiveSlots(EffectPool(kShotEffect1)), 2);
    // The count spans all pools: one dead effect plus two shot effects.
    EXPECT_EQ(LiveEffectCount(), 3);
    ClearAllEffects();
}

TEST(EffectPool, AnimationLoopsOverItsPeriodAndShowsCellsInsideTheStrip) {
    struct Case {
        int period;
        const char* cells;  // one loop, from counter 0
    };
    const Case cases[] = {
        {10, "0011223344"},
        {7, "0123444"},  // 7 / 5 = 1 frame a cell; counters 5 and 6 would be cells 5 and 6
        {2, "01234"},    // below 5: a loop of 5
        {0, "01234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        // The period is changed through the writable strip and restored at the end of each case,
        // so later tests see the loaded value.
        AnimationStrip& animation = PlusAnimationToFill(kAuraAnimation);
        const int period = animation.period;
        animation.period = c.period;
        AnimationCounter(kAuraAnimation) = 0;
        std::string shown;
        // One loop is exactly as long as the expected cells, so the counter must be back at 0
        // afterwards.
        const int loop = static_cast<int>(std::string(c.cells).size());
        for (int frame = 0; frame < loop; frame++) {
            shown += static_cast<char>(
                '0' + AnimationCell(World().effects, BattleDefinitions(), kAuraAnimation));
            AdvanceAnimation(World().effects, BattleDefinitions(), kAuraAnimation);
        }
        EXPECT_EQ(shown, c.cells);
        EXPECT_EQ(AnimationCounter(kAuraAnimation), 0);
        animation.period = period;
    }
}

}  // namespace
