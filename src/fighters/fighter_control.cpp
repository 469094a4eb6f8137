// Fighter control: respawn, bomb, the two movement modes with the stream swing, firing, options,
// laser and the test-battle keys.
#include "fighters/fighter_control.h"

#include "core/fire_cadence.h"
#include "core/input.h"
#include "core/int_part.h"
#include "core/play_field.h"
#include "core/scene.h"
#include "core/settings.h"
#include "effects/effect_pool.h"
#include "fighters/burst.h"
#include "fighters/fighter_options.h"
#include "projectiles/shot_graphics.h"
#include "projectiles/shot_pool.h"
#include "world/battle_world.h"

// Drives the player's fighter each battle frame: UpdateFighter sends a destroyed fighter through
// the respawn countdown and a live one through UpdateAlive. UpdateAlive ticks invulnerability and
// the burst, handles the Bomber and Burst buttons, then picks normal or focus mode from the Shot
// button's count. Each mode moves and banks the fighter inside the play area, swings or returns
// the stream angles between theta_min, base and theta_max, and fires streams, options or the
// laser. A running burst doubles shot offsets and speeds through the factor m.
constexpr double kSpawnX = 320.0;
constexpr double kSpawnY = 400.0;
// This is the box the fighter's centre is clamped to on every move.
constexpr double kAreaLeft = 176.0;
constexpr double kAreaRight = 464.0;
constexpr double kAreaTop = 26.0;
constexpr double kAreaBottom = 454.0;
// Bank runs from 0 to 20, with 10 as level. Each frame with left or right held moves it one step,
// and a frame with neither moves it one step back toward 10.
constexpr int kBankLevel = 10;
constexpr int kBankMax = 20;
constexpr int kRespawnDelay = 120;
constexpr int kSpawnInvulnerability = 200;
constexpr int kBombInvulnerability = 200;
constexpr int kBombTime = 100;
// A Shot count of 10 or more means focus mode. Below it, Shot still fires in normal mode.
constexpr int kFocusThreshold = 10;
constexpr double kRespawnGaugeBonus = 500.0;
constexpr double kStartGauge = 500.0;
constexpr double kStartGaugeMax = 1000.0;
// Frame budgets of the test battle's keys 1..5 (the last is 356, not 256).
constexpr int kTestBudgets[5] = {16, 32, 64, 128, 356};

void PutFighterInPlay(PlayerState* state) {
    state->alive = true;
    state->x = kSpawnX;
    state->y = kSpawnY;
    state->bank = kBankLevel;
    state->invulnerability = kSpawnInvulnerability;
    state->boost = 0;
}

void LaserOff(LaserInPlay* laser) {
    laser->active = false;
    laser->x = 0;
    laser->y = 0;
    laser->frame_counter = 0;
}

void PrepareFighterInPlay(FighterInPlay& player, const FighterDef* fighter) {
    player.state = PlayerState{0, kBankLevel, 0.0, 0.0, 0, 0};
    ClearPool(&player.shots);
    for (int i = 0; i < kStreams; i++) {
        player.stream_angle[i] = fighter != nullptr ? fighter->base_angle[i] : 0.0;
    }
    player.laser = LaserInPlay{};
    player.options = OptionsInPlay{};
    if (fighter != nullptr && fighter->option == 1) {
        for (int k = 0; k < kOptions; k++) {
            player.options.aim[k] = kAngleUp;
            player.options.sweep_direction[k] = 1;
        }
    }
    player.bomb = BombInPlay{};
}

// Battle values are set even without a fighter, with 0 bombs. The gauge starts half full (500 of
// 1000), and the lives come from the active stock setting.
void ResetFighterForBattle(BattleWorld& world, const Definitions& defs) {
    FighterInPlay& player = world.player;
    PlayerBattleState& battle = world.player_battle;
    const FighterDef* fighter = defs.fighter;
    if (fighter != nullptr) {
        PutFighterInPlay(&player.state);
        ClearPool(&player.shots);
        LaserOff(&player.laser);
        player.laser.hit = false;
        OptionsInPlay& options = player.options;
        for (int k = 0; k < kOptions; k++) {
            options.offset_x[k] = 0;
            options.offset_y[k] = 0;
            options.aim[k] = kAngleUp;
        }
        options.deployed = false;
        player.bomb.active = false;
        player.bomb.timer = 0;
    }
    battle.gauge = kStartGauge;
    battle.gauge_max = kStartGaugeMax;
    ResetBurstValues(battle);
    battle.burst_laser_counter = 0;
    battle.respawn_countdown = kRespawnDelay;
    battle.bombs = fighter != nullptr ? fighter->stock : 0;
    battle.lives = Settings().active.stock;
}

// Streams 0..n-1 form the low group, 16-n..15 the high group; n may be anything the file gave.
static bool InLowGroup(const FighterDef& fighter, int i) { return i < fighter.move_count; }
// With 16 streams and move_count 3, streams 0..2 are low and 13..15 are high. With 10 the groups
// overlap on 6..9, and with 0 no stream swings.
static bool InHighGroup(const FighterDef& fighter, int i) {
    return i >= kStreams - fighter.move_count;
}

// Both groups one step back toward their base angles.
static void ReturnStreams(FighterInPlay& player, const FighterDef* fighter) {
    for (int i = 0; i < kStreams; i++) {
        double& angle = player.stream_angle[i];
        const double base = fighter->base_angle[i];
        // Only an angle swung away from base on its group's side comes back, by theta_plus and
        // never past base: base 90, angle 83 and a step of 4 go to 87, then 90.
        if (InLowGroup(*fighter, i) && angle < base) {
            angle += fighter->theta_plus;
            if (angle > base) angle = base;
        }
        if (InHighGroup(*fighter, i) && angle > base) {
            angle -= fighter->theta_plus;
            if (angle < base) angle = base;
        }
    }
}

static void BankTowardLevel(PlayerState* state) {
    if (state->bank > kBankLevel)
        state->bank--;
    else if (state->bank < kBankLevel)
        state->bank++;
}

static void BankLeft(PlayerState* state) {
    if (state->bank > 0) state->bank--;
}

static void BankRight(PlayerState* state) {
    if (state->bank < kBankMax) state->bank++;
}

// Boost 1 adds half the speed: spd 4 moves 4 a frame, or 6 in a burst.
static double MoveStep(const PlayerState& state, const FighterDef& fighter) {
    return fighter.spd + state.boost * fighter.spd * 0.5;
}

static double HalfStep(const PlayerState& state, const FighterDef& fighter) {
    // A spd under 2 moves a flat 1 in focus, boosted or not. A spd of 4 moves 2, or 3 in a burst.
    if (fighter.spd / 2 < 1) return 1.0;
    return MoveStep(state, fighter) * 0.5;
}

double NormalSpeed(const FighterDef& fighter) { return MoveStep(PlayerState{}, fighter); }
double FocusSpeed(const FighterDef& fighter) { return HalfStep(PlayerState{}, fighter); }

// Moving down fans the shot out; left swings the low group out to the left while the high group
// comes back, right the opposite.
static void MoveNormal(FighterInPlay& player, const FighterDef* fighter) {
    PlayerState& state = player.state;
    const double step = MoveStep(state, *fighter);
    // Each direction is checked on its own, so opposite directions held together cancel out except
    // at the area's edge.
    if (Button(kButtonUp) >= 1) {
        state.y -= step;
        if (state.y < kAreaTop) state.y = kAreaTop;
    }
    if (Button(kButtonDown) >= 1) {
        state.y += step;
        if (state.y > kAreaBottom) state.y = kAreaBottom;
        for (int i = 0; i < kStreams; i++) {
            double& angle = player.stream_angle[i];
            if (InLowGroup(*fighter, i)) {
                angle -= 2 * fighter->theta_plus;
                if (angle < fighter->theta_min) angle = fighter->theta_min;
            }
            if (InHighGroup(*fighter, i)) {
                angle += 2 * fighter->theta_plus;
                if (angle > fighter->theta_max) angle = fighter->theta_max;
            }
        }
    }
    if (Button(kButtonLeft) >= 1) {
        BankLeft(&state);
        state.x -= step;
        if (state.x < kAreaLeft) state.x = kAreaLeft;
        for (int i = 0; i < kStreams; i++) {
            const bool low = InLowGroup(*fighter, i);
            const bool high = InHighGroup(*fighter, i);
            if (!low && !high) continue;
            double& angle = player.stream_angle[i];
            // Both groups turn the same way: the low group may swing down to theta_min, while the
            // high group can only come back to its base.
            angle -= fighter->theta_plus;
            if (low && angle < fighter->theta_min) angle = fighter->theta_min;
            if (high && angle < fighter->base_angle[i]) angle = fighter->base_angle[i];
        }
    }
    if (Button(kButtonRight) >= 1) {
        BankRight(&state);
        state.x += step;
        if (state.x > kAreaRight) state.x = kAreaRight;
        for (int i = 0; i < kStreams; i++) {
            const bool low = InLowGroup(*fighter, i);
            const bool high = InHighGroup(*fighter, i);
            if (!low && !high) continue;
            double& angle = player.stream_angle[i];
            // This mirrors left: the low group can only come back to base, while the high group
            // may swing up to theta_max.
            angle += fighter->theta_plus;
            if (low && angle > fighter->base_angle[i]) angle = fighter->base_angle[i];
            if (high && angle > fighter->theta_max) angle = fighter->theta_max;
        }
    }
}

// Half speed, and every held direction brings the swung streams one step back.
static void MoveFocus(FighterInPlay& player, const FighterDef* fighter) {
    PlayerState& state = player.state;
    const double half = HalfStep(state, *fighter);
    if (Button(kButtonUp) >= 1) {
        state.y -= half;
        if (state.y < kAreaTop) state.y = kAreaTop;
        // Each held direction adds a return, so up and down together return three steps in one
        // frame, counting UpdateAlive's return when neither left nor right is held.
        ReturnStreams(player, fighter);
    }
    if (Button(kButtonDown) >= 1) {
        state.y += half;
        if (state.y > kAreaBottom) state.y = kAreaBottom;
        ReturnStreams(player, fighter);
    }
    if (Button(kButtonLeft) >= 1) {
        state.x -= half;
        if (state.x < kAreaLeft) state.x = kAreaLeft;
        BankLeft(&state);
        ReturnStreams(player, fighter);
    }
    if (Button(kButtonRight) >= 1) {
        state.x += half;
        if (state.x > kAreaRight) state.x = kAreaRight;
        BankRight(&state);
        ReturnStreams(player, fighter);
    }
}

// One shot per stream; offsets times m, speed as given.
static void FireStreams(FighterInPlay& player, const FighterDef* fighter, int m, double speed) {
    const PlayerState& state = player.state;
    for (int i = 0; i < kStreams; i++) {
        SpawnShot(&player.shots, i, IntPart(state.x + fighter->sx[i] * m),
                  IntPart(state.y + fighter->sy[i] * m), player.stream_angle[i], speed);
    }
}

static void UpdateNormalMode(FighterInPlay& player, const FighterDef* fighter, int m) {
    if (fighter->option == 1) RetractOptions(fighter->option_data, &player.options);
    if (fighter->laser == 1) LaserOff(&player.laser);
    MoveNormal(player, fighter);
    const int auto_count = Button(kButtonAuto);
    // Auto fires on its own cadence. Shot fires on its cadence only while Auto is not held.
    if (FireCadence(auto_count, fighter->scount) ||
        (FireCadence(Button(kButtonShot), fighter->scount) && auto_count == 0)) {
        FireStreams(player, fighter, m, fighter->shot_speed * m);
    }
}

static void UpdateFocusMode(FighterInPlay& player, const FighterDef* fighter, int m,
                            const EnemyState& enemy) {
    MoveFocus(player, fighter);
    const bool cadence = FireCadence(Button(kButtonShot), fighter->scount);
    if (fighter->option == 1) {
        const OptionsDef& options = fighter->option_data;
        // Options fire and re-aim at the enemy only on a cadence frame, once in position and with
        // an option scount other than -1. On every other frame they keep deploying.
        if (OptionsInPosition(options, player.options) && options.scount != -1 && cadence) {
            for (int k = 0; k < kOptions; k++) {
                FireOption(player, *fighter, k, m);
                UpdateOptionAim(player, *fighter, k, enemy.x, enemy.y);
            }
        } else {
            DeployOptions(options, &player.options);
        }
    }
    if (fighter->laser == 0) {
        // Without the laser, focus fires the streams at twice the shot speed, or four times in a
        // burst.
        if (cadence) FireStreams(player, fighter, m, fighter->shot_speed * 2 * m);
    } else if (fighter->laser == 1) {
        LaserInPlay& laser = player.laser;
        // The laser starts once, above the fighter, and stays on until normal mode or destruction
        // turns it off. A laser value other than 0 or 1 fires nothing in focus.
        if (!laser.active) {
            laser.x = IntPart(player.state.x);
            laser.y = IntPart(player.state.y - kLaserStartAbove);
            laser.hit = false;
            laser.frame_counter = 0;
            laser.active = true;
        }
    }
}

static void UpdateDestroyed(BattleWorld& world, const FighterDef* fighter) {
    FighterInPlay& player = world.player;
    PlayerBattleState& battle = world.player_battle;
    battle.respawn_countdown--;
    // "at or below" rather than "at": a countdown that somehow started at 0 still ends
    if (battle.respawn_countdown <= 0) {
        battle.lives--;
        battle.lives_lost++;
        if (battle.lives < 0) {
            world.status.phase = kPhaseGameOver;
        } else {
            PutFighterInPlay(&player.state);
            battle.gauge += kRespawnGaugeBonus;
            if (battle.gauge > battle.gauge_max) battle.gauge = battle.gauge_max;
            battle.bombs = fighter->stock;
        }
    }
    if (fighter->option == 1) RetractOptions(fighter->option_data, &player.options);
    if (fighter->laser == 1) LaserOff(&player.laser);
    // Destruction ends a running burst without the sound, the fire clear or the bullet cancel that
    // a burst running out gets.
    if (battle.burst_time != 0) {
        battle.burst_time = 0;
        battle.burst_level = 0;
    }
}

static void UpdateAlive(BattleWorld& world, const Definitions& defs) {
    const FighterDef* fighter = defs.fighter;
    FighterInPlay& player = world.player;
    PlayerBattleState& battle = world.player_battle;
    PlayerState& state = player.state;
    if (state.invulnerability > 0) state.invulnerability--;
    AdvanceAnimation(world.effects, defs, kCenterAnimation);
    // The countdown is kept full here, so each destruction waits the whole delay.
    battle.respawn_countdown = kRespawnDelay;
    if (state.invulnerability != 0) AdvanceAnimation(world.effects, defs, kAuraAnimation);
    UpdateBurstClock(world, defs);
    // Boost is set before Burst is read, so a burst started this frame speeds the fighter only
    // from the next frame, while m below counts at once.
    state.boost = battle.burst_level >= 1 ? 1 : 0;
    GaugeToBomb(battle, defs);
    BombInPlay& bomb = player.bomb;
    // Only the first frame of the press counts, and not while a bomb is still active. The bomb
    // sets invulnerability to 200 frames.
    if (Button(kButtonBomber) == 1 && !bomb.active && battle.bombs > 0) {
        battle.bombs--;
        battle.bombs_used++;
        bomb.timer = kBombTime;
        bomb.active = true;
        state.invulnerability = kBombInvulnerability;
    }
    if (Button(kButtonBurst) == 1) PressBurst(world, defs);
    const int m = battle.burst_time != 0 ? 2 : 1;
    if (Button(kButtonShot) < kFocusThreshold) {
        UpdateNormalMode(player, fighter, m);
    } else {
        UpdateFocusMode(player, fighter, m, world.boss.state);
    }
    // With neither left nor right held, the fighter levels off and the streams come back one step,
    // in either mode.
    if (Button(kButtonLeft) == 0 && Button(kButtonRight) == 0) {
        BankTowardLevel(&state);
        ReturnStreams(player, fighter);
    }
}

static void UpdateTestKeys(BattleWorld& world) {
    FighterInPlay& player = world.player;
    for (int i = 0; i < 5; i++) {
        if (KeyCounter(kKey1 + i) == 1) SetFrameBudget(kTestBudgets[i]);
    }
    PlayerBattleState& battle = world.player_battle;
    if (KeyCounter(kKeySpace) == 1) {
        // Space sets the switch to -1 if it is 1 and to 1 otherwise, and puts the fighter back in
        // play whether or not it was destroyed.
        battle.test_invulnerability = battle.test_invulnerability == 1 ? -1 : 1;
        PutFighterInPlay(&player.state);
    }
    // This resets to 2 after UpdateAlive's tick each frame, so invulnerability never runs out
    // while the switch is on.
    if (battle.test_invulnerability == 1) player.state.invulnerability = 2;
}

void UpdateFighter(BattleWorld& world, const Definitions& defs) {
    const FighterDef* fighter = defs.fighter;
    if (fighter == nullptr) return;
    AdvanceEffectPool(world.effects, defs, kDeadEffect);
    if (!world.player.state.alive) {
        UpdateDestroyed(world, fighter);
    } else if (world.player.state.alive) {
        UpdateAlive(world, defs);
    }
    if (world.status.test_battle) UpdateTestKeys(world);
}
