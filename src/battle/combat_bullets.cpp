// Burst attacks on the enemy's bullets and the bullets' contact with the fighter.
#include "battle/combat_bullets.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/combat_rules.h"
#include "core/int_part.h"
#include "core/play_field.h"
#include "core/settings.h"
#include "design/menu_mechanics.h"
#include "effects/effect_pool.h"
#include "fighters/fighter_control.h"
#include "fighters/fighter_def.h"
#include "hud/items.h"
#include "match/scoring.h"
#include "platform/platform.h"
#include "projectiles/shot_graphics.h"
#include "projectiles/shot_pool.h"
#include "world/battle_world.h"

constexpr int kAutoBombInvulnerability = 130;
constexpr int kAutoBombTime = 30;
constexpr double kHitMargin = 0.5;    // a bullet hits when closer than its radius + this
constexpr double kWipeMargin = 24.0;  // an invulnerable fighter wipes bullets this much farther
constexpr double kRootReach = 16.0;   // the laser's root burns bullets this close
constexpr int kItemChance = 10;       // GetRand(10) == 1: one bullet in eleven drops an item

// ---- distances ----------------------------------------------------------------------------------

// The tests below give exactly the answer of comparing the distance sqrt(dx * dx + dy * dy) with
// the limit, NaN included, but mostly without the square root: in doubles that distance is never
// below |dx| or |dy|, so one coordinate that far apart settles the test.

// Distance < limit.
static bool Within(double dx, double dy, double limit) {
    if (std::fabs(dx) >= limit || std::fabs(dy) >= limit) return false;
    return std::sqrt(dx * dx + dy * dy) < limit;
}

// Distance <= limit.
static bool WithinOrAt(double dx, double dy, double limit) {
    if (std::fabs(dx) > limit || std::fabs(dy) > limit) return false;
    return std::sqrt(dx * dx + dy * dy) <= limit;
}

// Distance >= limit.
static bool AtLeast(double dx, double dy, double limit) {
    if (std::fabs(dx) >= limit || std::fabs(dy) >= limit) return true;
    return std::sqrt(dx * dx + dy * dy) >= limit;
}

// Far enough from the circle, the square of the distance decides (its rounding is a millionth of
// the margin); only the points next to the circle take the square root.
static Reach ReachOf(double limit) {
    const double square = limit * limit;
    return Reach{limit, square * (1.0 - 1e-9), square * (1.0 + 1e-9)};
}

static bool WithinReach(double dx, double dy, const Reach& reach) {
    const double square = dx * dx + dy * dy;
    // the three ways of being out, taken together: one branch to predict instead of three
    if ((std::fabs(dx) >= reach.limit) | (std::fabs(dy) >= reach.limit) |
        (square > reach.surely_outside)) {
        return false;
    }
    if (square < reach.surely_inside) return true;
    return std::sqrt(square) < reach.limit;
}

// ---- the shot grid ------------------------------------------------------------------------------

// Cells of 8 pixels over the area projectiles live in. A shot outside it is put in the nearest
// edge cell, so every shot a bullet can touch lies in the cells its reach covers.
constexpr double kCellSize = 8.0;
constexpr int kGridColumns = 58;  // (550 - 90) / 8, rounded up
constexpr int kGridRows = 63;     // (490 + 10) / 8, rounded up
constexpr int kGridCells = kGridColumns * kGridRows;

// The live shots' positions grouped by cell, row after row, so the shots of the cells a bullet's
// reach covers in one row lie side by side.
struct ShotGrid {
    int cell_start[kGridCells + 1];  // shots of cell i: entries cell_start[i] .. cell_start[i+1]-1
    double x[kPoolSlots];
    double y[kPoolSlots];
    int cell_of[kPoolSlots];  // -1 for a slot that is not live
    int next[kGridCells];
    // shots in rows 0..r-1 and columns 0..c-1 at [r][c]: the shots of any block of cells in four
    // lookups
    int before[kGridRows + 1][kGridColumns + 1];
};

static ShotGrid grid;

// The cell index along one axis: floor((value - origin) / 8) held to 0..count-1, NaN in 0.
static int GridIndex(double value, double origin, int count) {
    const double cell = (value - origin) / kCellSize;
    // written as selects, so that a bullet far from the grid costs no mispredicted branch
    const double inside = cell >= 0.0 ? cell : 0.0;
    return static_cast<int>(std::min(inside, count - 1.0));
}

static int GridColumn(double x) { return GridIndex(x, kPoolLeft, kGridColumns); }
static int GridRow(double y) { return GridIndex(y, kPoolTop, kGridRows); }

// A counting sort of the live shots by cell.
static void BuildShotGrid(const ProjectilePool& shots) {
    int* count = grid.next;
    for (int i = 0; i < kGridCells; i++) count[i] = 0;
    for (int s = 0; s < kPoolSlots; s++) {
        const PoolSlot& shot = shots.slots[s];
        grid.cell_of[s] = -1;
        if (!shot.live) continue;
        const int cell = GridRow(shot.y) * kGridColumns + GridColumn(shot.x);
        grid.cell_of[s] = cell;
        count[cell]++;
    }
    grid.cell_start[0] = 0;
    for (int i = 0; i < kGridCells; i++) grid.cell_start[i + 1] = grid.cell_start[i] + count[i];
    for (int c = 0; c <= kGridColumns; c++) grid.before[0][c] = 0;
    for (int r = 0; r < kGridRows; r++) {
        int in_row = 0;
        grid.before[r + 1][0] = 0;
        for (int c = 0; c < kGridColumns; c++) {
            in_row += count[r * kGridColumns + c];
            grid.before[r + 1][c + 1] = grid.before[r][c + 1] + in_row;
        }
    }
    for (int i = 0; i < kGridCells; i++) grid.next[i] = grid.cell_start[i];
    for (int s = 0; s < kPoolSlots; s++) {
        const int cell = grid.cell_of[s];
        if (cell < 0) continue;
        const int e = grid.next[cell]++;
        grid.x[e] = shots.slots[s].x;
        grid.y[e] = shots.slots[s].y;
    }
}

// ---- one pool's values --------------------------------------------------------------------------

PoolContact ContactOfPool(const BattleWorld& world, const Definitions& defs, int k) {
    const FighterDef& fighter = *defs.fighter;
    const ShotGraphics& table = *defs.shots;
    const double factor = BurstDamageFactor(world.player_battle);
    PoolContact pool;
    pool.k = k;
    pool.r_b = table.kinds[k].sr;
    pool.bursts_started = world.player_battle.bursts_started;
    pool.shot_reach = ReachOf(static_cast<double>(pool.r_b + table.burst_sr));
    pool.shot_strength = IntPart(fighter.pow * 50 * factor);
    pool.beam_strength = IntPart(fighter.pow * 2 * factor);
    pool.root_strength = IntPart(fighter.pow * 5 * factor);
    pool.beam_half = table.burst_r / 2;
    const LaserInPlay& laser = world.player.laser;
    pool.beam_left = static_cast<double>(laser.x) - pool.beam_half;
    pool.beam_right = static_cast<double>(laser.x) + pool.beam_half;
    pool.beam_tip = laser.y;
    pool.beam_bottom = world.player.state.y - kBeamBottomAbove;
    pool.root_reach = static_cast<double>(pool.r_b) + kRootReach;
    const double r_b = table.kinds[k].sr;
    pool.hit_reach = r_b + kHitMargin;
    pool.wipe_reach = r_b + kWipeMargin;
    return pool;
}

// ---- hurting and clearing bullets ---------------------------------------------------------------

static void ClearBullet(PoolSlot* bullet) {
    // the life is kept, as every other clearing of a bullet keeps it
    const int life = bullet->life;
    *bullet = PoolSlot{};
    bullet->life = life;
}

static void SparkAndClear(EffectsInPlay& effects, int k, PoolSlot* bullet) {
    SpawnEffect(&ShotEffectPool(effects, k), 0, bullet->x, bullet->y, 1.0);
    ClearBullet(bullet);
}

static void DestroyBullet(BattleWorld& world, int k, PoolSlot* bullet) {
    const double x = bullet->x;
    const double y = bullet->y;
    SpawnEffect(&ShotEffectPool(world.effects, k), 0, x, y, 1.0);
    const int roll = GetRand(kItemChance);
    if (roll == 1) DropItem(world.hud, x, y);
    ClearBullet(bullet);
    GrowGauge(world.player_battle, GaugeStep(world.player_battle));
    Raise(world.status, RaiseKind::kBullet);
}

// Each hit slows the bullet more than the last; a bullet slowed past a standstill or out of life
// is destroyed.
void HurtBullet(BattleWorld& world, const PoolContact& pool, PoolSlot* bullet, int strength,
                double step) {
    const int c = pool.bursts_started;
    const int s0 = IntPart(bullet->speed);
    if (bullet->counter < INT_MAX) bullet->counter++;
    const int n = bullet->counter;
    bullet->life = IntPart(bullet->life - strength * (1.2 - 0.2 * c));
    const double slowing = (1.1 - 0.1 * c) * step * n;
    if (s0 >= 0) {
        bullet->speed -= slowing;
        if (bullet->speed < 0) bullet->life = 0;
    } else {
        bullet->speed += slowing;
        if (bullet->speed > 0) bullet->life = 0;
    }
    if (bullet->life <= 0) DestroyBullet(world, pool.k, bullet);
}

// ---- the burst's attacks ------------------------------------------------------------------------

// The cells a bullet's burst reach covers.
struct ReachCells {
    int first_column;
    int last_column;
    int first_row;
    int last_row;
};

[[gnu::always_inline]] static inline ReachCells CellsInReach(double bx, double by, double reach) {
    return ReachCells{GridColumn(bx - reach), GridColumn(bx + reach), GridRow(by - reach),
                      GridRow(by + reach)};
}

[[gnu::always_inline]] static inline bool AnyShotIn(const ReachCells& cells) {
    const int shots = grid.before[cells.last_row + 1][cells.last_column + 1] -
                      grid.before[cells.first_row][cells.last_column + 1] -
                      grid.before[cells.last_row + 1][cells.first_column] +
                      grid.before[cells.first_row][cells.first_column];
    return shots != 0;
}

// Every shot hurts a bullet alike, and the bullet does not move while it is hurt, so the literal
// search comes down to this: the bullet takes one hit per live shot within reach until it is
// destroyed. Which shots those are, and in which order they are met, changes nothing; the
// bullet's own row goes first, where a shot that destroys it is likeliest.
static void HurtByShotsGrid(BattleWorld& world, const PoolContact& pool, PoolSlot* bullet) {
    const double reach = pool.shot_reach.limit;
    // nothing is closer than a reach of 0 or less
    if (!(reach > 0.0)) return;
    const double bx = bullet->x;
    const double by = bullet->y;
    const ReachCells cells = CellsInReach(bx, by, reach);
    const int own_row = GridRow(by);
    int row = own_row;
    int next_row = cells.first_row;
    for (;;) {
        // the cells of one row are side by side in the grid, so their shots are one range
        const int row_start = row * kGridColumns;
        const int end = grid.cell_start[row_start + cells.last_column + 1];
        for (int e = grid.cell_start[row_start + cells.first_column]; e < end; e++) {
            if (WithinReach(grid.x[e] - bx, grid.y[e] - by, pool.shot_reach)) {
                HurtBullet(world, pool, bullet, pool.shot_strength, 0.1);
                if (!bullet->live) return;
            }
        }
        if (next_row == own_row) next_row++;
        if (next_row > cells.last_row) return;
        row = next_row++;
    }
}

[[gnu::always_inline]] static inline bool InBeam(const PoolContact& pool, double bx, double by) {
    const long long r_b = pool.r_b;
    // every comparison made, none skipped: no branch to mispredict
    return (bx - r_b <= pool.beam_right) & (bx + r_b >= pool.beam_left) &
           (by - r_b >= pool.beam_tip) & (by + r_b <= pool.beam_bottom);
}

void LaserAttacks(BattleWorld& world, const PoolContact& pool, PoolSlot* bullet) {
    if (!world.player.laser.active) return;
    const PlayerState& fighter = world.player.state;
    if (bullet->live && InBeam(pool, bullet->x, bullet->y)) {
        HurtBullet(world, pool, bullet, pool.beam_strength, 0.01);
    }
    if (bullet->live && WithinOrAt(fighter.x - bullet->x, fighter.y - bullet->y, pool.root_reach)) {
        HurtBullet(world, pool, bullet, pool.root_strength, 0.1);
    }
}

// ---- bullets against the fighter ----------------------------------------------------------------

static void DestroyFighter(EffectsInPlay& effects, PlayerState* fighter) {
    PlaySe(kSeBreak);
    SpawnEffect(&EffectPool(effects, kDeadEffect), 0, fighter->x, fighter->y, 1.0);
    fighter->alive = false;
    fighter->boost = 0;
}

void BulletAgainstFighter(BattleWorld& world, const PoolContact& pool, PoolSlot* bullet) {
    PlayerState& fighter = world.player.state;
    const double dx = fighter.x - bullet->x;
    const double dy = fighter.y - bullet->y;
    if (fighter.invulnerability == 0) {
        if (AtLeast(dx, dy, pool.hit_reach)) return;
        PlayerBattleState& battle = world.player_battle;
        if (Settings().active.bomb == 0 && battle.bombs > 0) {
            battle.bombs--;
            battle.bombs_used++;
            fighter.invulnerability = kAutoBombInvulnerability;
            world.player.bomb.timer = kAutoBombTime;
            world.player.bomb.active = true;
        } else {
            DestroyFighter(world.effects, &fighter);
        }
        SparkAndClear(world.effects, pool.k, bullet);
    } else if (Within(dx, dy, pool.wipe_reach)) {
        SparkAndClear(world.effects, pool.k, bullet);
    }
}

// ---- which bullets anything can touch -----------------------------------------------------------

// Most bullets of a full screen are far from every shot, the laser and the fighter, and nothing in
// the step happens to them. Each test here is looser than the one it stands for: any shot at all in
// the cells the burst reach covers, the beam's own rectangle, the root's and the fighter's reach as
// a square, and for the fighter the larger of the hit and the wipe reach, since an automatic bomb
// can make it invulnerable halfway through the step; a coordinate that is not a number fails
// each "far" comparison just as it fails the full test's. A bullet passed over is one the full
// tests would leave alone, and nothing the step does to one bullet changes another bullet of the
// pool, so the pool's touchable bullets are listed before its first one is handled.
static int TouchableBullets(const FighterInPlay& player, const PoolContact& pool,
                            const ProjectilePool& bullets, bool burst, int* touchable) {
    const PlayerState& fighter = player.state;
    const double fighter_reach = std::max(pool.hit_reach, pool.wipe_reach);
    const double shot_reach = pool.shot_reach.limit;
    const bool shots = burst && shot_reach > 0.0;
    const bool laser = burst && player.laser.active;
    int count = 0;
    for (int s = 0; s < kPoolSlots; s++) {
        const PoolSlot& bullet = bullets.slots[s];
        // runs of free slots are the rule in most frames, and a branch the predictor learns
        if (!bullet.live) continue;
        const double bx = bullet.x;
        const double by = bullet.y;
        // every test made in full and combined bit by bit: which bullets are near follows no
        // pattern a branch predictor could learn
        const double dx = std::fabs(fighter.x - bx);
        const double dy = std::fabs(fighter.y - by);
        bool near = !((dx >= fighter_reach) | (dy >= fighter_reach));
        if (shots) near |= AnyShotIn(CellsInReach(bx, by, shot_reach));
        if (laser) {
            near |= InBeam(pool, bx, by) | !((dx > pool.root_reach) | (dy > pool.root_reach));
        }
        touchable[count] = s;
        count += static_cast<int>(near);
    }
    return count;
}

// ---- the step -----------------------------------------------------------------------------------

static void ContactBullet(BattleWorld& world, bool burst, const PoolContact& contact,
                          PoolSlot* bullet) {
    if (bullet->live && burst) {
        HurtByShotsGrid(world, contact, bullet);
        LaserAttacks(world, contact, bullet);
    }
    if (bullet->live) BulletAgainstFighter(world, contact, bullet);
}

static void ContactEveryBullet(BattleWorld& world, const Definitions& defs, bool burst) {
    static int touchable[kPoolSlots];
    for (int k = 0; k < kBulletKinds; k++) {
        const PoolContact contact = ContactOfPool(world, defs, k);
        ProjectilePool& pool = world.bullets[k];
        const int count = TouchableBullets(world.player, contact, pool, burst, touchable);
        for (int i = 0; i < count; i++) {
            // once the fighter is destroyed, the rest of the bullets pass this frame
            if (!world.player.state.alive) return;
            ContactBullet(world, burst, contact, &pool.slots[touchable[i]]);
        }
    }
}

void ResolveBulletContacts(BattleWorld& world, const Definitions& defs) {
    if (defs.fighter == nullptr || !world.player.state.alive) return;
    const bool burst = world.player_battle.burst_time != 0;
    if (burst) BuildShotGrid(world.player.shots);
    // nothing else writes the spark and item pools until the step ends
    BeginEffectSpawnRun(world.effects);
    BeginItemDropRun(world.hud);
    ContactEveryBullet(world, defs, burst);
    EndItemDropRun(world.hud);
    EndEffectSpawnRun(world.effects);
}
