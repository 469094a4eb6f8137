// Bursts and the gauge.
#include "fighters/burst.h"

#include "core/settings.h"
#include "design/menu_mechanics.h"
#include "effects/effect_pool.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "projectiles/cancel_bullets.h"
#include "projectiles/shot_pool.h"

constexpr int kMaxBurstLevel = 3;
constexpr int kMaxBurstsStarted = 5;
constexpr int kFullBurstTime = 600;
constexpr int kBurstInvulnerability = 10;

bool GaugeFull() {
    const PlayerBattleState& battle = PlayerBattle();
    if (battle.gauge_max == 0.0) return false;
    return battle.gauge / battle.gauge_max == 1.0;
}

// The fighter's shots and laser gone: a burst starts from a clean field or has just ended.
static void ClearFighterFire() {
    ClearPool(&Player().shots);
    LaserOff(&Player().laser);
}

void UpdateBurstClock(bool enemy_entering) {
    PlayerBattleState& battle = PlayerBattle();
    if (battle.burst_time == 0 || enemy_entering) return;
    AdvanceAnimation(kTimerAnimation);
    battle.burst_time--;
    if (battle.burst_time <= 0) {
        battle.burst_time = 0;
        battle.burst_level = 0;
    }
    FighterDef* jiki = ChosenFighter();
    if (jiki != nullptr) battle.burst_laser_counter = Player().laser.frame_counter;
    if (battle.burst_time != 0) return;
    PlaySe(kSeBurstDown);
    if (jiki != nullptr) ClearFighterFire();
    CancelBullets();
}

void GaugeToBomb() {
    PlayerBattleState& battle = PlayerBattle();
    const FighterDef* jiki = ChosenFighter();
    if (jiki == nullptr || Settings().active.bomb == 0 || battle.gauge_max <= 0.0) return;
    // "below the stock" rather than "not at the stock": bombs somehow above it must not climb on
    if (battle.gauge / battle.gauge_max >= 1.0 && battle.bombs < jiki->stock) {
        battle.bombs++;
        battle.gauge -= battle.gauge_max;
    }
}

static void LevelUp() {
    PlayerBattleState& battle = PlayerBattle();
    if (battle.gauge == battle.gauge_max) battle.gauge = 0.0;
    const int c = battle.bursts_started;
    const int was = battle.burst_level;
    battle.burst_time += (was == 0 ? 600 : 650) - 50 * c;
    if (battle.burst_time > kFullBurstTime) battle.burst_time = kFullBurstTime;
    if (battle.burst_level < kMaxBurstLevel) battle.burst_level++;
    if (was == 0 && battle.bursts_started < kMaxBurstsStarted) battle.bursts_started++;
}

static void BurstEffects() {
    Player().state.invulnerability = kBurstInvulnerability;
    if (PlayerBattle().burst_level == 1) ClearFighterFire();
    CancelBullets();
}

static void CancelBurst() {
    PlaySe(kSeBurstDown);
    PlayerBattle().burst_time = 0;
    PlayerBattle().burst_level = 0;
    BurstEffects();
}

void PressBurst() {
    FighterDef* jiki = ChosenFighter();
    if (jiki == nullptr) return;
    PlayerBattleState& battle = PlayerBattle();
    const bool full = GaugeFull();
    const bool running = battle.burst_time != 0;
    const bool bomb_buys = Settings().active.bomb != 0;
    if (!full && battle.bombs <= 0 && !(battle.bombs == 0 && running)) return;
    Player().bomb.active = false;
    Player().bomb.timer = 0;
    battle.start_flag = true;
    if (!running) {
        if (!bomb_buys && !full) battle.start_flag = false;
        if (!full && bomb_buys) battle.bombs--;
        PlaySe(kSeBurstUp);
        if (battle.start_flag) {
            LevelUp();
            BurstEffects();
        }
        return;
    }
    if (!bomb_buys && battle.burst_level == 1) {
        CancelBurst();
    } else if (battle.burst_level == kMaxBurstLevel) {
        CancelBurst();
    } else if (full) {
        PlaySe(kSeBurstUp);
        LevelUp();
        BurstEffects();
    } else {
        CancelBurst();
    }
}
