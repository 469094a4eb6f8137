// Combat resolution: shots, laser and bomb against the enemy's parts, the chain's decay and the
// burst's drain, then the enemy's bullets (combat_bullets.cpp).
#include "battle/combat.h"

#include <cmath>

#include "battle/battle_definitions.h"
#include "battle/combat_bullets.h"
#include "battle/combat_rules.h"
#include "core/int_part.h"
#include "core/play_field.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "effects/effect_pool.h"
#include "enemies/enemy_behaviour.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "match/scoring.h"
#include "platform/platform.h"
#include "projectiles/shot_pool.h"
#include "world/battle_world.h"

constexpr int kShotHitsPerGaugeStep = 16;
// A bomb applies its damage this many times each frame: pow 5 gives 10 per call, 300 per frame.
constexpr int kBombDamageTimes = 30;
constexpr double kContactReach = 24.0;
constexpr int kTipAboveFighter = 32;
constexpr int kHeavyDrainLevel = 5000;

// This runs at the start of each battle.
void ResetCombatForBattle(BattleStatus& battle) { battle.shot_hits_toward_gauge = 0; }

struct PartBox {
    double left;
    double right;
    double top;
    double bottom;
};

// The box is centred on the enemy's position plus the part's offset. An enemy at x 200 with set_x
// 10 and width 40 spans 190..230.
static PartBox BoxOf(const EnemyState& enemy, const EnemyPart& part) {
    const double cx = enemy.x + part.set_x;
    const double cy = enemy.y + part.set_y;
    return PartBox{cx - part.size_width / 2, cx + part.size_width / 2, cy - part.size_height / 2,
                   cy + part.size_height / 2};
}

static void BreakChainWhenRunOut(BattleStatus& battle) {
    battle.chain_timer--;
    if (battle.chain_timer <= 0) BreakChain(battle);
}

// A hit on the enemy scores while it still stands; during a bomb it does not feed the chain.
static void ScoreHit(BattleWorld& world, RaiseKind kind) {
    if (world.boss.state.hp <= 0) return;
    // The hit value is added to the score during a bomb too.
    if (!world.player.bomb.active) Raise(world.status, kind);
    AddHitValueToScore(world.status);
}

// Whether any shot hit a part.
static bool ShotsAgainstParts(BattleWorld& world, const Definitions& defs) {
    const FighterDef* fighter = defs.fighter;
    const EnemyDef& enemy = *defs.enemy;
    const EnemyInPlay& boss = world.boss;
    ProjectilePool& shots = world.player.shots;
    BattleStatus& battle = world.status;
    PlayerBattleState& player_battle = world.player_battle;
    const double sr = fighter->shot_sr;
    // Each shot hit deals pow × 10, scaled by the burst's factor.
    const int damage = IntPart(fighter->pow * 10 * BurstDamageFactor(player_battle));
    bool hit = false;
    for (PoolSlot& shot : shots.slots) {
        if (!shot.live) continue;
        for (int p = 0; p < kMaxParts; p++) {
            if (!boss.parts[p].present) continue;
            const EnemyPart& part = enemy.parts[p];
            const PartBox box = BoxOf(boss.state, part);
            // The shot counts as a square of half-side sr, and touching edges count as a hit.
            if (!(box.left <= shot.x + sr && box.right >= shot.x - sr && box.top <= shot.y + sr &&
                  box.bottom >= shot.y - sr)) {
                continue;
            }
            // Clearing the slot consumes the shot. The break then stops it from hitting a second
            // part.
            shot = PoolSlot{};
            DamageEnemy(world, defs, damage);
            battle.shot_hits_toward_gauge++;
            // Every 16th hit resets the counter and grows the gauge by one step.
            if (battle.shot_hits_toward_gauge >= kShotHitsPerGaugeStep) {
                battle.shot_hits_toward_gauge = 0;
                GrowGauge(player_battle, GaugeStep(player_battle));
            }
            ScoreHit(world, RaiseKind::kShot);
            hit = true;
            break;
        }
    }
    return hit;
}

static void LaserHit(BattleWorld& world, const Definitions& defs, int damage) {
    DamageEnemy(world, defs, damage);
    GrowGauge(world.player_battle, GaugeStep(world.player_battle));
    ScoreHit(world, RaiseKind::kLaser);
}

// The beam stops at the lowest part it meets, so it damages at most one part a frame; contact
// with the enemy's body burns every part close enough. Whether the laser hit.
static bool LaserAgainstParts(BattleWorld& world, const Definitions& defs) {
    const FighterDef* fighter_def = defs.fighter;
    const EnemyDef& enemy = *defs.enemy;
    const EnemyInPlay& boss = world.boss;
    LaserInPlay& laser = world.player.laser;
    const PlayerState& fighter = world.player.state;
    const int damage = IntPart(fighter_def->pow * 60 * BurstDamageFactor(world.player_battle));
    const int half = fighter_def->laser_data.r / 2;
    const double beam_bottom = fighter.y - kBeamBottomAbove;
    int laser_damage = 0;
    bool hit = false;
    for (int p = 0; p < kMaxParts; p++) {
        if (!boss.parts[p].present) continue;
        const EnemyPart& part = enemy.parts[p];
        // This measures the distance to the enemy's centre, not to the part. A present part of
        // 40×20 gives a reach of 30 + 24 = 54, and each part in reach scores its own hit.
        const double to_enemy = std::sqrt((fighter.x - boss.state.x) * (fighter.x - boss.state.x) +
                                          (fighter.y - boss.state.y) * (fighter.y - boss.state.y));
        if (to_enemy <= (part.size_width + part.size_height) / 2 + kContactReach) {
            LaserHit(world, defs, damage);
            hit = true;
        }
        const PartBox box = BoxOf(boss.state, part);
        if (box.left <= static_cast<double>(laser.x) + half &&
            box.right >= static_cast<double>(laser.x) - half && laser.y <= box.bottom &&
            beam_bottom >= box.top) {
            laser.hit = true;
            // The tip stops at the part's bottom but never lower than 32 above the fighter. With
            // the fighter at y 400 and a part bottom of 380, the tip is at 368.
            laser.y = IntPart(box.bottom);
            const int lowest = IntPart(fighter.y - kTipAboveFighter);
            if (laser.y > lowest) laser.y = lowest;
            if (laser_damage == 0) {
                LaserHit(world, defs, damage);
                laser_damage = 1;
                hit = true;
            }
        }
    }
    return hit;
}

static void PlayBombSound() {
    // The bomb sound is not restarted while it still plays.
    if (CheckSoundMem(CurrentSounds().sound[kSeBomb]) == 1) return;
    PlaySe(kSeBomb);
}

static void BombAgainstEnemy(BattleWorld& world, const Definitions& defs) {
    const FighterDef& fighter = *defs.fighter;
    PlayBombSound();
    PlayerBattleState& battle = world.player_battle;
    // The gauge drains 1 per bomb frame and stops at 0.
    battle.gauge -= 1;
    if (battle.gauge < 0) battle.gauge = 0;
    BreakChainWhenRunOut(world.status);
    const int damage = IntPart(fighter.pow * 10 * 0.2);
    for (int i = 0; i < kBombDamageTimes; i++) DamageEnemy(world, defs, damage);
}

static void DrainChainForBurst(BattleStatus& battle) {
    // Above level 5000 the drain doubles. Level 6000 takes 60000 off the hit value and drops to
    // 5998, while level 100 takes 500 off and drops to 99.
    if (battle.bonus_level > kHeavyDrainLevel) {
        battle.hit_value -= 10 * battle.bonus_level;
        battle.bonus_level -= 2;
    } else {
        battle.hit_value -= 5 * battle.bonus_level;
        battle.bonus_level -= 1;
    }
    if (battle.hit_value < 10) battle.hit_value = 10;
    // The floors are level 1 and hit value 10.
    if (battle.bonus_level <= 1) {
        battle.bonus_level = 1;
        battle.hit_value = 10;
    }
    battle.chain_timer--;
    // When the timer runs out, every counter goes back to its starting value.
    if (battle.chain_timer <= 0) {
        battle.chain_timer = 0;
        battle.shot_hits = 0;
        battle.laser_hits = 0;
        battle.bullet_kills = 0;
        battle.items_taken = 0;
        battle.hit_value = 10;
        battle.bonus_level = 1;
    }
}

void ResolveCombat(BattleWorld& world, const Definitions& defs) {
    const FighterDef* fighter = defs.fighter;
    const EnemyState& enemy = world.boss.state;
    bool hit = false;  // a shot or the laser hit the enemy this frame
    // An entering enemy cannot be hit, and without a fighter definition no attack runs.
    if (!enemy.entering && fighter != nullptr) {
        hit = ShotsAgainstParts(world, defs);
        if (world.player.laser.active && LaserAgainstParts(world, defs)) hit = true;
        if (world.player.bomb.active) BombAgainstEnemy(world, defs);
    }
    // A frame with a shot or laser hit leaves the chain timer alone here. A bomb frame without
    // such a hit takes 2 off, since the bomb already took 1.
    if (enemy.hp > 0 && (enemy.entering || !hit)) BreakChainWhenRunOut(world.status);
    // The burst drains the chain on every frame it lasts while the enemy stands.
    if (world.player_battle.burst_time != 0 && enemy.hp > 0) DrainChainForBurst(world.status);
    // The shot effect pools advance after this frame's hits have spawned their effects.
    for (int k = 0; k < kShotEffectPools; k++) {
        AdvanceEffectPool(world.effects, defs, ShotEffectPoolId(k));
    }
    // Bullets are resolved last, against the shots that survived the hits on the enemy.
    ResolveBulletContacts(world, defs);
}
