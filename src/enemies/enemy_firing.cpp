// Phase changes, pattern steps and volleys of the enemy in battle.
#include "enemies/enemy_firing.h"

#include <cmath>
#include <limits>

#include "core/fire_cadence.h"
#include "core/game_math.h"
#include "core/int_part.h"
#include "projectiles/cancel_bullets.h"
#include "world/battle_world.h"

static bool IsEnabled(const PatternDef& entry) { return entry.no != -1; }

void CheckPhaseThresholds(BattleWorld& world, const Definitions& defs, double hp_percent) {
    BattleStatus& battle = world.status;
    for (int l = 0; l < kMaxPatterns; l++) {
        const PatternDef& entry = PatternEntry(defs.patterns, l);
        if (!IsEnabled(entry) || !(entry.hp_lower < hp_percent)) continue;
        const int lower = IntPart(entry.hp_lower);
        if (lower > battle.next_threshold) battle.next_threshold = lower;
    }
    if (battle.next_threshold < hp_percent) return;
    battle.phase_pause = kPhaseChangePause;
    battle.next_threshold = 0;
    battle.step_frame = 0;
    battle.step = 0;
    CancelBullets(world);
}

double AimedAngle(double direction, double origin_x, double origin_y, double target_x,
                  double target_y) {
    const double dx = origin_x - target_x;
    const double dy = origin_y - target_y;
    double ratio = 0.0;
    if (dy != 0.0) {
        ratio = dx / dy;
    } else if (dx != 0.0) {
        // level with the fighter: the original's division gives an infinite ratio, a side shot
        ratio = dx > 0.0 ? std::numeric_limits<double>::infinity()
                         : -std::numeric_limits<double>::infinity();
    }
    // on the fighter itself the ratio stays 0: the base direction, mirrored as for an origin
    // below the fighter, instead of the original's 0 / 0
    const double turn = ArcTangent(ratio) * 180.0 / kPi;
    if (origin_y < target_y) return direction - turn;
    return -direction - turn;
}

static void FighterPosition(const BattleWorld& world, const Definitions& defs, double* x,
                            double* y) {
    *x = defs.fighter != nullptr ? world.player.state.x : 0.0;
    *y = defs.fighter != nullptr ? world.player.state.y : 0.0;
}

// The lowest slot that is not live from `from` on; kPoolSlots when there is none. Slots below
// `from` are known to be live.
static int FreeSlotFrom(const ProjectilePool& pool, int from) {
    int slot = from;
    while (slot < kPoolSlots && pool.slots[slot].live) slot++;
    return slot;
}

// Fires one volley into `pool`; keeps the search position of the first free slot so that a full
// pool ends the volley instead of dropping thousands of bullets one by one.
struct VolleyTarget {
    ProjectilePool* pool;
    int kind;
    int free_from;
};

// Returns false once the pool is full.
static bool SpawnBullet(VolleyTarget* target, double x, double y, double angle, double speed) {
    target->free_from = FreeSlotFrom(*target->pool, target->free_from);
    if (target->free_from >= kPoolSlots) return false;
    SpawnShot(target->pool, target->kind, IntPart(x), IntPart(y), angle, speed);
    return true;
}

// The direction of the fan's bullet i of copy j of volley s, turned from `base`; summed in this
// order so that every double matches the original's.
static double FanAngle(double base, const PatternDef& entry, double fan_offset, int i, int j,
                       int s) {
    return base + fan_offset + i * entry.theta_plus1 + j * entry.theta_plus2 +
           s * entry.set_theta_plus;
}

static double FanSpeed(const PatternDef& entry, int i, int j, int s) {
    return entry.spd + i * entry.accel_plus1 + j * entry.accel_plus2 + s * entry.set_accel_plus;
}

static void FireFromPart(const BattleWorld& world, const Definitions& defs, const PatternDef& entry,
                         int s, VolleyTarget* target) {
    if (entry.set_on < 0 || entry.set_on >= kMaxParts) return;
    const EnemyPart& part = defs.enemy->parts[entry.set_on];
    const EnemyInPlay& boss = world.boss;
    if (!boss.parts[entry.set_on].present) return;
    const double x = boss.state.x + part.set_x + part.shot_x;
    const double y = boss.state.y + part.set_y + part.shot_y;
    double base = entry.direction;
    if (entry.lock != 0) {
        double fighter_x = 0.0;
        double fighter_y = 0.0;
        FighterPosition(world, defs, &fighter_x, &fighter_y);
        base = AimedAngle(entry.direction, x, y, fighter_x, fighter_y);
    }
    const int fan = PatternFanSize(entry, s);
    const double offset = PatternFanOffset(entry, s);
    for (int i = 0; i < fan; i++) {
        for (int j = 0; j < entry.num2; j++) {
            const double angle = FanAngle(base, entry, offset, i, j, s);
            if (!SpawnBullet(target, x, y, angle, FanSpeed(entry, i, j, s))) return;
        }
    }
}

static void FireFromSource(const BattleWorld& world, const Definitions& defs, int entry_index,
                           const PatternDef& entry, int s, VolleyTarget* target) {
    const PatternDef& source = PatternEntry(defs.patterns, entry_index + entry.set_on);
    if (source.no != entry.no) return;
    if (entry.lock != 0 && entry.lock != 1) return;
    const ProjectilePool* source_pool = EnemyBulletPool(world, source.type);
    if (source_pool == nullptr) return;
    double fighter_x = 0.0;
    double fighter_y = 0.0;
    FighterPosition(world, defs, &fighter_x, &fighter_y);
    const int fan = PatternFanSize(entry, s);
    const double offset = PatternFanOffset(entry, s);
    for (int i = 0; i < fan; i++) {
        for (int j = 0; j < entry.num2; j++) {
            bool any_source = false;
            for (const PoolSlot& bullet : source_pool->slots) {
                if (!bullet.live || bullet.source != source.index) continue;
                any_source = true;
                double angle = 0.0;
                if (entry.lock == 0) {
                    angle = bullet.angle - FanAngle(entry.direction, entry, offset, i, j, s);
                } else {
                    const double aimed =
                        AimedAngle(entry.direction, bullet.x, bullet.y, fighter_x, fighter_y);
                    angle = FanAngle(aimed, entry, offset, i, j, s);
                }
                if (!SpawnBullet(target, bullet.x, bullet.y, angle, FanSpeed(entry, i, j, s))) {
                    return;
                }
            }
            // no source bullet: no other pass of the fan can fire either
            if (!any_source) return;
        }
    }
}

void FireVolley(BattleWorld& world, const Definitions& defs, int entry_index) {
    const PatternDef& entry = PatternEntry(defs.patterns, entry_index);
    ProjectilePool* pool = EnemyBulletPool(world, entry.type);
    if (pool == nullptr) return;
    VolleyTarget target{pool, entry.index, 0};
    // the volley's place in its step turns and speeds its fan
    const bool in_table = entry_index >= 0 && entry_index < kMaxPatterns;
    const int s = in_table ? world.boss.entries[entry_index].volley_count : 0;
    if (entry.set_on >= 0) {
        FireFromPart(world, defs, entry, s, &target);
    } else {
        FireFromSource(world, defs, entry_index, entry, s, &target);
    }
}

static int LiveBullets(const ProjectilePool* pool) {
    if (pool == nullptr) return 0;
    int live = 0;
    for (const PoolSlot& slot : pool->slots) live += slot.live ? 1 : 0;
    return live;
}

// A chained entry stops with its source once the source's bullets are gone.
static void CheckChain(BattleWorld& world, const Definitions& defs, int entry_index,
                       const PatternDef& entry) {
    if (entry.set_on >= 0) return;
    const int source_index = entry_index + entry.set_on;
    if (source_index < 0 || entry_index >= kMaxPatterns) return;
    const PatternDef& source = PatternEntry(defs.patterns, source_index);
    EnemyInPlay& boss = world.boss;
    if (boss.entries[source_index].running) return;
    if (source.no != entry.no || LiveBullets(EnemyBulletPool(world, source.type)) == 0) {
        boss.entries[entry_index].running = false;
    }
}

static bool IsCurrent(const PatternDef& entry, double hp_percent, int step) {
    // an entry that can never fire never holds up its step either
    return IsEnabled(entry) && entry.can_fire == 1 && entry.hp_lower < hp_percent &&
           hp_percent <= entry.hp_upper && entry.no == step;
}

static void ChangeStep(BattleWorld& world, const Definitions& defs) {
    BattleStatus& battle = world.status;
    int largest = 0;
    for (int l = 0; l < kMaxPatterns; l++) {
        world.boss.entries[l] = PatternEntryInPlay{1, 0, 0};
        const PatternDef& entry = PatternEntry(defs.patterns, l);
        if (IsEnabled(entry) && entry.no > largest) largest = entry.no;
    }
    battle.step += 1;
    battle.step_frame = 0;
    if (battle.step >= kMaxPatterns || battle.step > largest) battle.step = 0;
}

void FirePatterns(BattleWorld& world, const Definitions& defs, double hp_percent) {
    BattleStatus& battle = world.status;
    battle.step_frame += 1;
    int other = 0;
    int done = 0;
    for (int l = 0; l < kMaxPatterns; l++) {
        const PatternDef& entry = PatternEntry(defs.patterns, l);
        PatternEntryInPlay& live = world.boss.entries[l];
        if (!IsCurrent(entry, hp_percent, battle.step)) {
            other++;
            continue;
        }
        if (!live.running) {
            if (live.finished_wait < kFinishedWait) live.finished_wait += 1;
            if (live.finished_wait >= kFinishedWait) done++;
            continue;
        }
        const int f = battle.step_frame - entry.stay;
        if (f < 0 || !FireCadence(f, entry.count)) continue;
        FireVolley(world, defs, l);
        CheckChain(world, defs, l, entry);
        // held below the int limit: an entry that never finishes fires for as long as the battle
        if (live.volley_count < std::numeric_limits<int>::max()) live.volley_count += 1;
        // a `set` of 0 or below is never reached: the entry fires for as long as its step lasts
        if (live.volley_count == entry.set) live.running = false;
    }
    if (kMaxPatterns - other == done) ChangeStep(world, defs);
}
