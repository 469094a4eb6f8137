// Shot and bullet motion, laser growth and the running bomb.
#include "battle/shot_motion.h"

#include "core/int_part.h"
#include "effects/effect_pool.h"
#include "enemies/danmaku_loader.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "hud/items.h"
#include "projectiles/shot_graphics.h"
#include "projectiles/shot_pool.h"
#include "world/battle_world.h"

constexpr int kLaserTop = -10;
constexpr int kLaserBottom = 480;
// Only a bomb whose first frame finds exactly this invulnerability (a Bomber press, not an
// automatic bomb) turns the bullets into items.
constexpr int kBombFirstFrameInvulnerability = 200;

static int MoveFighterShots(FighterInPlay& player, const FighterDef* fighter) {
    ProjectilePool& pool = player.shots;
    int moved = 0;
    for (int s = 0; s < kPoolSlots; s++) {
        const int stream = pool.slots[s].source;
        if (!pool.slots[s].live) continue;
        // option shots (source -1) fly straight; a source outside the streams is taken as one
        const int turn = (stream >= 0 && stream < kStreams) ? IntPart(fighter->turn[stream]) : 0;
        MoveShot(&pool, s, turn, fighter->shot_accel);
        moved++;
    }
    return moved;
}

static void GrowLaser(BattleWorld& world, const LaserDef& definition) {
    LaserInPlay* laser = &world.player.laser;
    laser->hit = false;
    laser->x = IntPart(world.player.state.x);
    const long long growth =
        static_cast<long long>(definition.spd) * (world.player_battle.burst_time != 0 ? 2 : 1);
    long long y = laser->y - growth;
    if (y <= kLaserTop) y = kLaserTop;
    if (y >= kLaserBottom) y = kLaserBottom;
    laser->y = static_cast<int>(y);
    laser->frame_counter++;
}

static void RunBomb(BattleWorld& world) {
    FighterInPlay& player = world.player;
    BombInPlay& bomb = player.bomb;
    bomb.timer--;
    if (bomb.timer <= 0) {
        bomb.active = false;
        PlayerBattleState& battle = world.player_battle;
        battle.burst_time = 0;
        battle.burst_level = 0;
        ClearPool(&player.shots);
        LaserOff(&player.laser);
    }
    const bool drop_items = player.state.invulnerability == kBombFirstFrameInvulnerability;
    // a bomb over a full screen spawns a spark and an item per bullet into pools that fill up
    BeginEffectSpawnRun(world.effects);
    BeginItemDropRun(world.hud);
    for (int k = 0; k < kBulletKinds; k++) {
        for (PoolSlot& slot : world.bullets[k].slots) {
            if (!slot.live) continue;
            SpawnEffect(&ShotEffectPool(world.effects, k), 0, slot.x, slot.y, 1.0);
            if (drop_items) DropItem(world.hud, slot.x, slot.y);
            const int life = slot.life;  // a cleared bullet keeps its life
            slot = PoolSlot{};
            slot.life = life;
        }
    }
    EndItemDropRun(world.hud);
    EndEffectSpawnRun(world.effects);
}

static int MoveEnemyBullets(BattleWorld& world, const Definitions& defs) {
    int moved = 0;
    for (int k = 0; k < kBulletKinds; k++) {
        ProjectilePool* pool = &world.bullets[k];
        // neighbouring bullets mostly come from one entry, whose motion the step does not change
        int source = 0;
        int turn = 0;
        double accel = 0.0;
        bool known = false;
        for (int s = 0; s < kPoolSlots; s++) {
            if (!pool->slots[s].live) continue;
            if (!known || pool->slots[s].source != source) {
                source = pool->slots[s].source;
                const PatternDef& entry = PatternEntry(defs.patterns, source);
                turn = IntPart(entry.theta_move);
                accel = entry.accel;
                known = true;
            }
            MoveShot(pool, s, turn, accel);
            moved++;
        }
    }
    return moved;
}

void MoveShotsAndBullets(BattleWorld& world, const Definitions& defs) {
    world.moved = MovedCounts{};
    const FighterDef* fighter = defs.fighter;
    if (fighter != nullptr) {
        world.moved.shots = MoveFighterShots(world.player, fighter);
        if (world.player.laser.active) GrowLaser(world, fighter->laser_data);
        if (world.player.bomb.active) RunBomb(world);
    }
    world.moved.bullets = MoveEnemyBullets(world, defs);
}
