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
constexpr int kBombDamageTimes = 30;
constexpr double kContactReach = 24.0;
constexpr int kTipAboveFighter = 32;
constexpr int kHeavyDrainLevel = 5000;

void ResetCombatForBattle() { Battle().shot_hits_toward_gauge = 0; }
int ShotHitGaugeCounter() { return Battle().shot_hits_toward_gauge; }

struct PartBox {
    double left;
    double right;
    double top;
    double bottom;
};

static PartBox BoxOf(const EnemyState& enemy, const EnemyPart& part) {
    const double cx = enemy.x + part.set_x;
    const double cy = enemy.y + part.set_y;
    return PartBox{cx - part.size_width / 2, cx + part.size_width / 2, cy - part.size_height / 2,
                   cy + part.size_height / 2};
}

static void BreakChainWhenRunOut() {
    BattleStatus& battle = Battle();
    battle.chain_timer--;
    if (battle.chain_timer <= 0) BreakChain();
}

// A hit on the enemy scores while it still stands; during a bomb it does not feed the chain.
static void ScoreHit(RaiseKind kind) {
    if (Boss().state.hp <= 0) return;
    if (!Player().bomb.active) Raise(kind);
    AddHitValueToScore();
}

// Whether any shot hit a part.
static bool ShotsAgainstParts(FighterDef* jiki) {
    const EnemyDef& enemy = *BattleDefinitions().enemy;
    const EnemyInPlay& boss = Boss();
    ProjectilePool& shots = Player().shots;
    const double sr = jiki->shot_sr;
    const int damage = IntPart(jiki->pow * 10 * BurstDamageFactor());
    bool hit = false;
    for (PoolSlot& shot : shots.slots) {
        if (!shot.live) continue;
        for (int p = 0; p < kMaxParts; p++) {
            if (!boss.parts[p].present) continue;
            const EnemyPart& part = enemy.parts[p];
            const PartBox box = BoxOf(boss.state, part);
            if (!(box.left <= shot.x + sr && box.right >= shot.x - sr && box.top <= shot.y + sr &&
                  box.bottom >= shot.y - sr)) {
                continue;
            }
            shot = PoolSlot{};
            DamageEnemy(World(), BattleDefinitions(), damage);
            Battle().shot_hits_toward_gauge++;
            if (Battle().shot_hits_toward_gauge >= kShotHitsPerGaugeStep) {
                Battle().shot_hits_toward_gauge = 0;
                GrowGauge(GaugeStep());
            }
            ScoreHit(RaiseKind::kShot);
            hit = true;
            break;
        }
    }
    return hit;
}

static void LaserHit(int damage) {
    DamageEnemy(World(), BattleDefinitions(), damage);
    GrowGauge(GaugeStep());
    ScoreHit(RaiseKind::kLaser);
}

// The beam stops at the lowest part it meets, so it damages at most one part a frame; contact
// with the enemy's body burns every part close enough. Whether the laser hit.
static bool LaserAgainstParts(FighterDef* jiki) {
    const EnemyDef& enemy = *BattleDefinitions().enemy;
    LaserInPlay& laser = Player().laser;
    const PlayerState& fighter = Player().state;
    const int damage = IntPart(jiki->pow * 60 * BurstDamageFactor());
    const int half = jiki->laser_data.r / 2;
    const double beam_bottom = fighter.y - kBeamBottomAbove;
    int laser_damage = 0;
    bool hit = false;
    for (int p = 0; p < kMaxParts; p++) {
        if (!Boss().parts[p].present) continue;
        const EnemyPart& part = enemy.parts[p];
        const double to_enemy =
            std::sqrt((fighter.x - Boss().state.x) * (fighter.x - Boss().state.x) +
                      (fighter.y - Boss().state.y) * (fighter.y - Boss().state.y));
        if (to_enemy <= (part.size_width + part.size_height) / 2 + kContactReach) {
            LaserHit(damage);
            hit = true;
        }
        const PartBox box = BoxOf(Boss().state, part);
        if (box.left <= static_cast<double>(laser.x) + half &&
            box.right >= static_cast<double>(laser.x) - half && laser.y <= box.bottom &&
            beam_bottom >= box.top) {
            laser.hit = true;
            laser.y = IntPart(box.bottom);
            const int lowest = IntPart(fighter.y - kTipAboveFighter);
            if (laser.y > lowest) laser.y = lowest;
            if (laser_damage == 0) {
                LaserHit(damage);
                laser_damage = 1;
                hit = true;
            }
        }
    }
    return hit;
}

static void PlayBombSound() {
    if (CheckSoundMem(CurrentSounds().sound[kSeBomb]) == 1) return;
    PlaySe(kSeBomb);
}

static void BombAgainstEnemy(const FighterDef& jiki) {
    PlayBombSound();
    PlayerBattleState& battle = PlayerBattle();
    battle.gauge -= 1;
    if (battle.gauge < 0) battle.gauge = 0;
    BreakChainWhenRunOut();
    const int damage = IntPart(jiki.pow * 10 * 0.2);
    for (int i = 0; i < kBombDamageTimes; i++) DamageEnemy(World(), BattleDefinitions(), damage);
}

static void DrainChainForBurst() {
    BattleStatus& battle = Battle();
    if (battle.bonus_level > kHeavyDrainLevel) {
        battle.hit_value -= 10 * battle.bonus_level;
        battle.bonus_level -= 2;
    } else {
        battle.hit_value -= 5 * battle.bonus_level;
        battle.bonus_level -= 1;
    }
    if (battle.hit_value < 10) battle.hit_value = 10;
    if (battle.bonus_level <= 1) {
        battle.bonus_level = 1;
        battle.hit_value = 10;
    }
    battle.chain_timer--;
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

void ResolveCombat() {
    FighterDef* jiki = ChosenFighter();
    const EnemyState& enemy = Boss().state;
    bool hit = false;  // a shot or the laser hit the enemy this frame
    if (!enemy.entering && jiki != nullptr) {
        hit = ShotsAgainstParts(jiki);
        if (Player().laser.active && LaserAgainstParts(jiki)) hit = true;
        if (Player().bomb.active) BombAgainstEnemy(*jiki);
    }
    if (enemy.hp > 0 && (enemy.entering || !hit)) BreakChainWhenRunOut();
    if (PlayerBattle().burst_time != 0 && enemy.hp > 0) DrainChainForBurst();
    for (int k = 0; k < kShotEffectPools; k++) AdvanceEffectPool(ShotEffectPoolId(k));
    ResolveBulletContacts();
}
