// Enemy behaviour: the frame's order of movement, guard, part breaking, phases and firing, and
// the defeat, damage and tint operations the other battle steps call.
#include "enemies/enemy_behaviour.h"

#include <climits>

#include "core/int_part.h"
#include "core/settings.h"
#include "design/design_loader.h"
#include "design/menu_mechanics.h"
#include "effects/effect_pool.h"
#include "enemies/danmaku_loader.h"
#include "enemies/enemy_firing.h"
#include "enemies/enemy_movement.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"
#include "rankings/score.h"
#include "world/battle_world.h"

void PrepareEnemyInPlay(BattleWorld& world, int index) {
    EnemyInPlay& boss = world.boss;
    // Blanked before the index check, so an index outside the table leaves a boss with no parts
    // and no running entries.
    boss = EnemyInPlay{};
    if (index < 0 || index >= kMaxEnemies) return;
    // by index: the selection, a reload and the pattern sheet prepare an enemy before any battle
    // definitions name it
    const EnemyDef& enemy = GetEnemy(index);
    const PatternDef* patterns = PatternsOf(index);
    boss.state.x = enemy.start_x;
    boss.state.y = enemy.start_y;
    boss.state.hp = enemy.hp_max;
    boss.state.entering = true;
    // A part is present whenever a file block made it, even when its image failed to load and is
    // held as -1.
    for (int p = 0; p < kMaxParts; p++) boss.parts[p].present = enemy.parts[p].has_block ? 1 : 0;
    for (int l = 0; l < kMaxPatterns; l++) {
        // Only entries read from the pattern list start running; the rest of the kMaxPatterns
        // entries stay stopped.
        boss.entries[l].running = PatternEntry(patterns, l).listed ? 1 : 0;
    }
}

double EnemyHpPercent(const EnemyState& state, const EnemyDef& enemy) {
    // the loader keeps the maximum at 1 or more; a record set up by hand may not
    const int hp_max = enemy.hp_max >= 1 ? enemy.hp_max : 1;
    // Divided before the multiplication, in doubles: 250 hit points of 1000 give 0.25 * 100 =
    // 25.0.
    return static_cast<double>(state.hp) / hp_max * 100;
}

static bool IsBreaking(const EnemyPart& part, const PartInPlay& live, double hp_percent) {
    // The threshold is inclusive: a part with hp_break 50 is breaking from exactly 50.0 percent
    // down, as long as it is still present.
    return live.present && part.hp_break >= hp_percent;
}

static void UpdateSpeed(EnemyInPlay& boss, const EnemyDef& enemy) {
    double heaviest = 0.0;
    for (int p = 0; p < kMaxParts; p++) {
        const EnemyPart& part = enemy.parts[p];
        // Starting from 0 means a negative weight never adds speed; only the single heaviest
        // present part counts, not their sum.
        if (boss.parts[p].present && part.weight > heaviest) heaviest = part.weight;
    }
    const double speed = enemy.spd - heaviest;
    // Floored at 0: spd 3 with a heaviest weight of 1.5 gives 1.5, with a weight of 4 gives 0.
    boss.state.speed = speed > 0.0 ? speed : 0.0;
}

// Breaking parts fall off once no guard holds them; the enemy then regains its speed and its
// pattern.
static void RemoveBrokenParts(EnemyInPlay& boss, const EnemyDef& enemy) {
    // While any guard runs, breaking parts stay on and keep exploding; they fall on the first call
    // after the guard is back to 0.
    if (boss.state.guard != 0) return;
    const double hp_percent = EnemyHpPercent(boss.state, enemy);
    for (int p = 0; p < kMaxParts; p++) {
        PartInPlay& live = boss.parts[p];
        // A part without a block has image 0 and is never removed here.
        if (enemy.parts[p].image != 0 && IsBreaking(enemy.parts[p], live, hp_percent)) {
            live.present = false;
        }
    }
    UpdateSpeed(boss, enemy);
    // Speed and angle mode are reset on every unguarded call, even when no part fell; DamageEnemy
    // sets angle mode 1 when a break starts.
    boss.state.angle_mode = 0;
}

static void PlayBreakSound() {
    const int handle = CurrentSounds().sound[kSeBreak];
    // Skipped while the sound is still playing, so several parts breaking in one frame give one
    // sound.
    if (CheckSoundMem(handle) != 0) return;
    ChangeVolumeSoundMem(VolumeLevel(Settings().active.se), handle);
    PlaySoundMem(handle, PlayMode::kBackground);
}

// A random point of the part's rectangle, from its centre.
static double RandomOffset(double size) {
    const int roll = GetRand(IntPart(size));
    // The roll minus half the size: for a size of 40, a roll of 10 gives an offset of -10.
    return roll - size / 2;
}

static void RunBreakEffects(EffectsInPlay& effects, const EnemyInPlay& boss,
                            const Definitions& defs) {
    const EnemyDef& enemy = *defs.enemy;
    EffectSlots& pool = EffectPool(effects, kBombEffect);
    // The pool ages once per call before the new explosions, so each frame's spawns start at
    // counter 0.
    AdvanceEffects(&pool, EffectLook(defs, kBombEffect).lifetime);
    const double hp_percent = EnemyHpPercent(boss.state, enemy);
    for (int p = 0; p < kMaxParts; p++) {
        const EnemyPart& part = enemy.parts[p];
        if (!IsBreaking(part, boss.parts[p], hp_percent)) continue;
        const double offset_x = RandomOffset(part.size_width);
        const double offset_y = RandomOffset(part.size_height);
        const int scale_roll = GetRand(11);
        // The effect kind is the part's index; a scale roll of 5 gives 0.5 + 0.5 = 1.0.
        SpawnEffect(&pool, p, offset_x, offset_y, 0.5 + scale_roll * 0.1);
        PlayBreakSound();
    }
}

static void ApplyBarrierRule(BattleWorld& world, const Definitions& defs) {
    // Without a fighter neither barrier rule applies.
    if (defs.fighter == nullptr) return;
    const EnemyDef& enemy = *defs.enemy;
    const FighterInPlay& player = world.player;
    // Assigned on every frame the condition holds, and UpdateEnemy takes 1 off the same frame, so
    // the guard outlasts the bomb or invulnerability by a few frames.
    if (enemy.barrier == 1 && player.bomb.active) world.boss.state.guard = kBombBarrierGuard;
    if (enemy.barrier == 2 && player.state.invulnerability != 0) {
        world.boss.state.guard = kInvulnerableBarrierGuard;
    }
}

static void AdvanceBarrier(BattleStatus& battle, const Definitions& defs) {
    // until the battle copies the period in, the barrier animation's own period (never below 5)
    const int period = battle.barrier_period >= 1 ? battle.barrier_period
                                                  : PlusAnimation(defs, kBarrierAnimation).period;
    battle.barrier_frame += 1;
    // Counts 0..period-1 and wraps: with a period of 8, frame 7 is followed by 0.
    if (battle.barrier_frame >= period) battle.barrier_frame = 0;
}

// Adds `value` to the score's lowest group, carrying as a sum held in 64 bits.
static void AddToScore(Score& score, unsigned long long value) {
    const Score addition = ScoreFromValue(value);
    // Group by group, then NormaliseScore carries whatever overflowed a group into the next.
    for (int g = 0; g < kScoreGroups; g++) score.group[g] += addition.group[g];
    NormaliseScore(&score);
}

static void AddDefeatBonus(BattleStatus& battle, const PlayerBattleState& player,
                           const EnemyDef& enemy) {
    const int items = battle.items_taken;
    // Ten points per item taken: 37 items add 370.
    AddToScore(battle.score, items > 0 ? static_cast<unsigned long long>(items) * 10 : 0);
    // the original divides by the stock setting; a stock of 0 (or below) gives no hit-point bonus
    const int stock = Settings().active.stock;
    if (stock < 1) return;
    // Integer division: 5 lives with a stock of 3 give a share of 1, 2 lives give 0 and no
    // hit-point bonus.
    const int lives_share = player.lives / stock;
    if (lives_share <= 0 || enemy.hp_max <= 0) return;
    // Multiplied in 64 bits, so a maximum near the int limit times the share times 10 does not
    // overflow.
    AddToScore(battle.score, static_cast<unsigned long long>(enemy.hp_max) *
                                 static_cast<unsigned long long>(lives_share) * 10);
}

void ResetEnemyForBattle(BattleWorld& world, const Definitions& defs) {
    const EnemyDef& enemy = *defs.enemy;
    EnemyInPlay& boss = world.boss;
    EnemyState& state = boss.state;
    state.x = enemy.start_x;
    state.y = enemy.start_y;
    state.base_x = enemy.start_x;
    state.base_y = enemy.start_y;
    state.hp = enemy.hp_max;
    state.entering = true;
    state.move_angle = 0;
    state.angle_mode = 0;
    state.guard = 0;
    state.sweep = 0;
    state.hit = false;
    for (int p = 0; p < kMaxParts; p++) {
        PartInPlay& part = boss.parts[p];
        // Only parts with a non-zero image are restored; others keep the presence
        // PrepareEnemyInPlay gave them.
        if (enemy.parts[p].image != 0) part.present = true;
        part.tint_r = 0;
        part.tint_g = 0;
        part.tint_b = 0;
    }
    // After presence is set, because the speed depends on which parts are present.
    UpdateSpeed(boss, enemy);
    // Every entry restarts running with its counters at zero, listed or not.
    for (PatternEntryInPlay& entry : boss.entries) entry = PatternEntryInPlay{1, 0, 0};
    for (int k = 0; k < kBulletKinds; k++) ClearPool(EnemyBulletPool(world, k));
    BattleStatus& battle = world.status;
    battle.step = 0;
    battle.step_frame = 0;
    battle.next_threshold = 0;
    battle.phase_pause = 0;
    battle.barrier_frame = 0;
    battle.defeat_bonus = false;
}

void UpdateEnemy(BattleWorld& world, const Definitions& defs) {
    BattleStatus& battle = world.status;
    const EnemyDef& enemy = *defs.enemy;
    EnemyInPlay& boss = world.boss;
    EnemyState& state = boss.state;
    // Part 0 gone means defeat; the flag makes the bonus count once however many frames follow.
    if (!boss.parts[0].present) {
        battle.phase = kPhaseEnemyDefeated;
        if (!battle.defeat_bonus) {
            battle.defeat_bonus = true;
            AddDefeatBonus(battle, world.player_battle, enemy);
        }
        return;
    }
    // Cleared on every living frame so the next defeat can pay the bonus again.
    battle.defeat_bonus = false;
    MoveEnemy(state, enemy);
    ApplyBarrierRule(world, defs);
    if (state.guard != 0) {
        if (enemy.barrier != 0) AdvanceBarrier(battle, defs);
        RunBreakEffects(world.effects, boss, defs);
    } else {
        // With no guard the explosions stop at once.
        ClearEffects(&EffectPool(world.effects, kBombEffect));
    }
    RemoveBrokenParts(boss, enemy);
    // Taken off after RemoveBrokenParts, so when the guard goes from 1 to 0 the parts fall on the
    // next frame.
    if (state.guard > 0) state.guard -= 1;
    const double hp_percent = EnemyHpPercent(state, enemy);
    CheckPhaseThresholds(world, defs, hp_percent);
    if (state.entering) {
        // Thresholds crossed while entering leave no pause behind.
        battle.next_threshold = 0;
        battle.phase_pause = 0;
        return;
    }
    if (battle.phase_pause != 0) {
        battle.phase_pause -= 1;
        return;
    }
    FirePatterns(world, defs, hp_percent);
}

void DamageEnemy(BattleWorld& world, const Definitions& defs, int amount) {
    const EnemyDef& enemy = *defs.enemy;
    EnemyInPlay& boss = world.boss;
    EnemyState& state = boss.state;
    // Set even when guarded, so the hit tint still shows.
    state.hit = true;
    if (state.guard != 0) return;
    RemoveBrokenParts(boss, enemy);
    // In 64 bits, so an amount near the int limit cannot overflow the subtraction.
    const long long left = static_cast<long long>(state.hp) - amount;
    // a negative amount from a data file heals no further than the maximum
    if (left < 0) {
        state.hp = 0;
    } else if (left > enemy.hp_max) {
        // A negative amount heals: 100 hit points, amount -50, maximum 120 gives 150, held at 120.
        state.hp = enemy.hp_max;
    } else {
        state.hp = static_cast<int>(left);
    }
    const double hp_percent = EnemyHpPercent(state, enemy);
    for (int p = 0; p < kMaxParts; p++) {
        const EnemyPart& part = enemy.parts[p];
        if (part.image != 0 && IsBreaking(part, boss.parts[p], hp_percent)) {
            // Maximum 1000, hp 600, amount 150 leaves 45 percent; a part with hp_break 50 then
            // starts a 120-frame guard.
            state.guard = kBreakGuard;
            state.angle_mode = 1;
        }
    }
}

void TintEnemyParts(BattleWorld& world, const Definitions& defs) {
    const EnemyDef& enemy = *defs.enemy;
    EnemyInPlay& boss = world.boss;
    const double hp_percent = EnemyHpPercent(boss.state, enemy);
    for (int p = 0; p < kMaxParts; p++) {
        PartInPlay& part = boss.parts[p];
        // Checked before the hit, whether or not the part is present.
        if (hp_percent <= enemy.parts[p].hp_break) {
            // The red fades as the guard runs out: guard 120 gives 255, guard 0 gives 315; the
            // halving is integer, so guard 11 gives 310.
            part.tint_r = 315 - boss.state.guard / 2;
            part.tint_g = 128;
            part.tint_b = 128;
        } else if (boss.state.hit) {
            part.tint_r = 159;
            part.tint_g = 159;
            part.tint_b = 256;
        } else {
            part.tint_r = 256;
            part.tint_g = 256;
            part.tint_b = 256;
        }
    }
}
