// Bursts and the gauge.
#include "fighters/burst.h"

#include "core/settings.h"
#include "design/menu_mechanics.h"
#include "effects/effect_pool.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "projectiles/cancel_bullets.h"
#include "projectiles/shot_pool.h"

// Runs bursts, timed states of up to three levels: PressBurst starts, raises or cancels one
// through LevelUp and BurstEffects, UpdateBurstClock counts it down and ends it, and GaugeToBomb
// trades a full gauge for a bomb. All of them share the burst time, level, gauge and bombs in
// PlayerBattleState, and every start, raise, cancel and end cancels the enemy's bullets.
constexpr int kMaxBurstLevel = 3;
constexpr int kMaxBurstsStarted = 5;
constexpr int kFullBurstTime = 600;
constexpr int kBurstInvulnerability = 10;

// The comparison is exact: a gauge of 1000 over 1000 is full, but 999.5 or 1200 over 1000 is not.
bool GaugeFull(const PlayerBattleState& battle) {
    if (battle.gauge_max == 0.0) return false;
    return battle.gauge / battle.gauge_max == 1.0;
}

// The fighter's shots and laser gone: a burst starts from a clean field or has just ended.
static void ClearFighterFire(FighterInPlay& player) {
    ClearPool(&player.shots);
    LaserOff(&player.laser);
}

void UpdateBurstClock(BattleWorld& world, const Definitions& defs) {
    PlayerBattleState& battle = world.player_battle;
    // The clock stands still while the enemy enters. Once the time is 0 this returns at once, so
    // the ending below runs only on the frame the time reaches 0.
    if (battle.burst_time == 0 || world.boss.state.entering) return;
    AdvanceAnimation(world.effects, defs, kTimerAnimation);
    battle.burst_time--;
    if (battle.burst_time <= 0) {
        battle.burst_time = 0;
        battle.burst_level = 0;
    }
    const FighterDef* fighter = defs.fighter;
    if (fighter != nullptr) battle.burst_laser_counter = world.player.laser.frame_counter;
    if (battle.burst_time != 0) return;
    PlaySe(kSeBurstDown);
    if (fighter != nullptr) ClearFighterFire(world.player);
    CancelBullets(world);
}

// At most one bomb is paid per frame: a gauge of 1500 over 1000 gives a bomb and leaves 500, and
// the next frame's ratio of 0.5 gives none.
void GaugeToBomb(PlayerBattleState& battle, const Definitions& defs) {
    const FighterDef* fighter = defs.fighter;
    if (fighter == nullptr || Settings().active.bomb == 0 || battle.gauge_max <= 0.0) return;
    // "below the stock" rather than "not at the stock": bombs somehow above it must not climb on
    if (battle.gauge / battle.gauge_max >= 1.0 && battle.bombs < fighter->stock) {
        battle.bombs++;
        battle.gauge -= battle.gauge_max;
    }
}

static void LevelUp(PlayerBattleState& battle) {
    if (battle.gauge == battle.gauge_max) battle.gauge = 0.0;
    const int c = battle.bursts_started;
    const int was = battle.burst_level;
    // Starting adds 600 minus 50 per burst already started, and raising adds 650 minus that,
    // capped at 600. The second burst ever starts at 550, and raising it with 300 left gives 900,
    // cut to 600.
    battle.burst_time += (was == 0 ? 600 : 650) - 50 * c;
    if (battle.burst_time > kFullBurstTime) battle.burst_time = kFullBurstTime;
    if (battle.burst_level < kMaxBurstLevel) battle.burst_level++;
    if (was == 0 && battle.bursts_started < kMaxBurstsStarted) battle.bursts_started++;
}

static void BurstEffects(BattleWorld& world) {
    world.player.state.invulnerability = kBurstInvulnerability;
    if (world.player_battle.burst_level == 1) ClearFighterFire(world.player);
    CancelBullets(world);
}

// The level drops to 0 before BurstEffects, so a cancel keeps the fighter's shots and laser while
// still cancelling bullets.
static void CancelBurst(BattleWorld& world) {
    PlaySe(kSeBurstDown);
    world.player_battle.burst_time = 0;
    world.player_battle.burst_level = 0;
    BurstEffects(world);
}

void PressBurst(BattleWorld& world, const Definitions& defs) {
    if (defs.fighter == nullptr) return;
    PlayerBattleState& battle = world.player_battle;
    const bool full = GaugeFull(battle);
    const bool running = battle.burst_time != 0;
    const bool bomb_buys = Settings().active.bomb != 0;
    // A press counts with a full gauge, with a bomb in stock, or with no bombs while a burst runs,
    // where it can only raise or cancel.
    if (!full && battle.bombs <= 0 && !(battle.bombs == 0 && running)) return;
    world.player.bomb.active = false;
    world.player.bomb.timer = 0;
    battle.start_flag = true;
    if (!running) {
        if (!bomb_buys && !full) battle.start_flag = false;
        if (!full && bomb_buys) {
            battle.bombs--;
            battle.bombs_used++;
        }
        PlaySe(kSeBurstUp);
        if (battle.start_flag) {
            LevelUp(battle);
            BurstEffects(world);
        }
        return;
    }
    if (!bomb_buys && battle.burst_level == 1) {
        CancelBurst(world);
    } else if (battle.burst_level == kMaxBurstLevel) {
        CancelBurst(world);
    } else if (full) {
        PlaySe(kSeBurstUp);
        LevelUp(battle);
        BurstEffects(world);
    } else {
        CancelBurst(world);
    }
}
