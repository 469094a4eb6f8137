// What the enemy behaviour tests share: empty enemy and pattern tables, a fresh battle world with
// enemy 0 and fighter 0 chosen, and small builders for parts and pattern entries.
#pragma once

#include <gtest/gtest.h>

#include "battle/battle_definitions.h"
#include "core/settings.h"
#include "effects/effect_pool.h"
#include "enemies/danmaku_loader.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/enemy_def.h"
#include "fighters/fighter_def.h"
#include "projectiles/shot_graphics.h"
#include "world/battle_world.h"

namespace enemy_behaviour_test {

class EnemyBehaviourTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_bomb_lifetime_ = EffectLook(kBombEffect).lifetime;
        ClearTables();
        Battle().chosen_enemy = 0;
        Battle().chosen_fighter = 0;
        Battle().phase = kPhasePlaying;
        Player().state.x = 320.0;
        Player().state.y = 400.0;
        Player().bomb.active = 0;
        Settings().active.stock = 3;
        Settings().active.se = 100;
        Enemy().hp_max = 100;
        Enemy().start_x = 320.0;
        Enemy().start_y = 200.0;
    }
    void TearDown() override {
        ClearTables();
        EffectLookToFill(kBombEffect).lifetime = saved_bomb_lifetime_;
    }

    static void ClearTables() {
        ClearEnemies();
        ClearPatterns();
        NewWorld();
    }

    static EnemyDef& Enemy() { return EnemyToFill(0); }

    // A part that never breaks unless `hp_break` says so.
    static EnemyPart& AddPart(int p, double hp_break = -1.0, double weight = 0.0) {
        EnemyPart& part = Enemy().parts[p];
        part.image = 1;
        part.has_block = true;
        Boss().parts[p].present = 1;
        part.hp_break = hp_break;
        part.weight = weight;
        part.size_width = 40.0;
        part.size_height = 20.0;
        return part;
    }

    // An entry of step `no` for the whole hit-point range that fires one bullet per volley from
    // part 0 into pool 0, every frame, and never finishes.
    static PatternDef& AddEntry(int l, int no = 0) {
        PatternDef& entry = PatternToFill(0, l);
        entry = PatternDef{};
        entry.listed = true;
        Boss().entries[l].running = 1;
        entry.index = l;
        entry.no = no;
        entry.hp_upper = 100.0;
        entry.hp_lower = -1.0;
        entry.count = 1;
        entry.num1 = 1;
        entry.num2 = 1;
        entry.spd = 2.0;
        entry.can_fire = 1;
        return entry;
    }

    // Every unused entry disabled, as a real list leaves them only when they were read.
    static void DisableOtherEntries(int from) {
        for (int l = from; l < kMaxPatterns; l++) PatternToFill(0, l).no = -1;
    }

    // Battle start with the entry already over: the enemy stands at its start position.
    static void StartAfterEntry() {
        ResetEnemyForBattle(World(), BattleDefinitions());
        EnemyState& state = Boss().state;
        state.entering = 0;
        state.base_x = state.x;
        state.base_y = state.y;
    }

    static void RunFrames(int frames) {
        for (int f = 0; f < frames; f++) UpdateEnemy(World(), BattleDefinitions());
    }

    static int LiveBullets(int pool) {
        int live = 0;
        for (const PoolSlot& slot : EnemyBulletPool(pool)->slots) live += slot.live == 1 ? 1 : 0;
        return live;
    }

    static int AllLiveBullets() {
        int live = 0;
        for (int k = 0; k < kBulletKinds; k++) live += LiveBullets(k);
        return live;
    }

    static int LiveEffects(int pool) {
        int live = 0;
        for (const EffectSlot& slot : EffectPool(pool).slots) live += slot.active;
        return live;
    }

  private:
    int saved_bomb_lifetime_ = 0;
};

}  // namespace enemy_behaviour_test
