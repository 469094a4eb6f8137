// What the combat and burst tests share: a battle in play with fighter 0 (pow 10) at (320, 400),
// enemy 0 at (320, 100) with one 40 x 20 part and plenty of hit points, empty pools and effects,
// and a fresh chain.
#pragma once

#include <gtest/gtest.h>

#include "battle/battle_definitions.h"
#include "battle/combat.h"
#include "core/input.h"
#include "core/settings.h"
#include "effects/effect_pool.h"
#include "enemies/enemy_def.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"
#include "projectiles/shot_pool.h"
#include "world/battle_world.h"

namespace combat_test {

// Each test starts from the state SetUp builds; the helpers below write shots, bullets and the
// laser straight into their pool slots, bypassing spawning, and count what is still live.
class CombatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetLiveInputEnabled(false);
        Settings().active = DefaultSystemIni();
        // With the bomb setting at 1 a bullet's hit destroys the fighter; the tests that want a
        // hit to cost a bomb instead set it back to 0 themselves.
        Settings().active.bomb = 1;
        ResetInputCounters();
        // The Battle() fields below are set after NewWorld, on the world it has just created.
        NewWorld();
        Battle().chosen_fighter = 0;
        Battle().chosen_enemy = 0;
        Battle().phase = kPhasePlaying;
        Battle().hit_value = 10;
        Battle().bonus_level = 1;
        // Every bullet kind gets radius 4, and the tests' distances are built on it: a plain hit
        // below 4.5, a burst shot's reach of 4 + 8, a beam 20 wide (x 310 to 330 for a fighter at
        // 320).
        for (BulletKind& kind : ShotTableToFill().kinds) kind.sr = 4;
        ShotTableToFill().burst_sr = 8;
        ShotTableToFill().burst_r = 20;
        ClearEnemies();
        EnemyDef& enemy = EnemyToFill(0);
        // Hit points this high mean no test's shots can destroy the enemy.
        enemy.hp_max = 1000000;
        Boss().state.hp = 1000000;
        Boss().state.x = 320.0;
        Boss().state.y = 100.0;
        EnemyPart& part = enemy.parts[0];
        part.image = 1;
        part.has_block = true;
        Boss().parts[0].present = 1;
        part.hp_break = -1.0;
        part.size_width = 40.0;
        part.size_height = 20.0;

        // Copying a default-built definition over the slot clears whatever an earlier test set, so
        // only the fields assigned below are non-zero.
        static const FighterDef kBlank{};
        fighter = FighterSlotToFill(0);
        *fighter = kBlank;
        fighter->spd = 4;
        fighter->pow = 10;
        fighter->scount = 4;
        fighter->stock = 3;
        fighter->shot_sr = 2;
        fighter->laser = 1;
        fighter->laser_data.r = 20;
        fighter->laser_data.spd = 10;
        // The resets come after the definition is filled, and the invulnerability is cleared after
        // them, so a bullet can hit the fighter on the first step.
        ResetFighterForBattle(World(), BattleDefinitions());
        ResetCombatForBattle(World().status);
        Player().state.invulnerability = 0;
    }
    // Enemy 0 is cleared again so its filled definition does not carry into other tests.
    void TearDown() override { ClearEnemies(); }

    static EnemyDef& Enemy() { return EnemyToFill(0); }
    static int Hp() { return Boss().state.hp; }

    // A live shot of the fighter at (x, y) in slot `slot`.
    void PutShot(int slot, double x, double y) {
        PoolSlot& shot = Player().shots.slots[slot];
        // The slot is reset first so that no field from its previous use survives.
        shot = PoolSlot{};
        shot.live = 1;
        shot.x = x;
        shot.y = y;
        shot.angle = 90.0;
    }
    // A live bullet of pool k with the spawn life.
    static PoolSlot& PutBullet(int k, int slot, double x, double y, double speed = 2.0) {
        PoolSlot& bullet = EnemyBulletPool(k)->slots[slot];
        bullet = PoolSlot{};
        bullet.live = 1;
        bullet.x = x;
        bullet.y = y;
        bullet.angle = -90.0;
        bullet.speed = speed;
        // The spawn life is the 300 the burst tests subtract damage from, e.g. 300 - 65 gives 235.
        bullet.life = kSpawnLife;
        return bullet;
    }
    // The laser switched on with its tip at `tip_y`, straight above the fighter.
    void LaserOn(int tip_y) {
        LaserInPlay& laser = Player().laser;
        laser.active = 1;
        laser.x = static_cast<int>(Player().state.x);
        laser.y = tip_y;
    }
    void StartBurst(int level, int time = 600) {
        PlayerBattle().burst_level = level;
        PlayerBattle().burst_time = time;
    }

    static int LiveShots(const ProjectilePool& pool) {
        int live = 0;
        for (const PoolSlot& slot : pool.slots) live += slot.live == 1 ? 1 : 0;
        return live;
    }
    static int LiveBullets() {
        int live = 0;
        for (int k = 0; k < kBulletKinds; k++) live += LiveShots(*EnemyBulletPool(k));
        return live;
    }
    static int LiveEffects(int pool) {
        int live = 0;
        // Sums the active flags, so each active slot is expected to hold 1.
        for (const EffectSlot& slot : EffectPool(pool).slots) live += slot.active;
        return live;
    }

    // Points at fighter slot 0 once SetUp has run; tests change pow through it before resolving
    // combat.
    FighterDef* fighter = nullptr;
};

}  // namespace combat_test
