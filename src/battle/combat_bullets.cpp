// Burst attacks on the enemy's bullets and the bullets' contact with the fighter.
#include "battle/combat_bullets.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/settings.h"
#include "battle/battle_status.h"
#include "battle/combat_rules.h"
#include "battle/effect_pool.h"
#include "battle/scoring.h"
#include "fighters/fighter_control.h"
#include "fighters/int_part.h"
#include "fighters/items.h"
#include "fighters/jiki_data.h"
#include "fighters/shot_data.h"
#include "fighters/shot_pool.h"
#include "platform/platform.h"
#include "screens/menu_mechanics.h"

constexpr int kAutoBombInvulnerability = 130;
constexpr int kAutoBombTime = 30;
constexpr double kHitMargin = 0.5;    // a bullet hits when closer than its radius + this
constexpr double kWipeMargin = 24.0;  // an invulnerable fighter wipes bullets this much farther
constexpr double kRootReach = 16.0;   // the laser's root burns bullets this close
constexpr int kBeamBottomAbove = 16;  // the beam ends this far above the fighter
constexpr int kItemChance = 10;       // GetRand(10) == 1: one bullet in eleven drops an item

// The shot grid: cells of 16 pixels over the area projectiles live in. A shot outside it is put
// in the nearest edge cell, so every shot a bullet can touch lies in the cells its reach covers.
constexpr double kCellSize = 16.0;
constexpr int kGridColumns = 29;  // (550 - 90) / 16, rounded up
constexpr int kGridRows = 32;     // (490 + 10) / 16, rounded up
constexpr int kGridCells = kGridColumns * kGridRows;

struct ShotGrid {
    int cell_start[kGridCells + 1];  // shots of cell i: entries cell_start[i] .. cell_start[i+1]-1
    int entries[kPoolSlots];         // shot slots, ascending within each cell
    int cell_of[kPoolSlots];         // -1 for a slot that is not live
};

constexpr int kSlotWindow = 512;  // shots are searched in windows of this many slots

static ShotGrid grid;
static int touching[kSlotWindow];  // shots of the current window touching the bullet
static int cursors[kGridCells];    // per cell the bullet's reach covers: next entry to test
static int ends[kGridCells];

static double Distance(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

static int GridIndex(double value, double origin, int count) {
    if (std::isnan(value)) return 0;
    const double cell = std::floor((value - origin) / kCellSize);
    if (cell < 0.0) return 0;
    if (cell >= count) return count - 1;
    return static_cast<int>(cell);
}

static int GridColumn(double x) { return GridIndex(x, kPoolLeft, kGridColumns); }
static int GridRow(double y) { return GridIndex(y, kPoolTop, kGridRows); }

// A counting sort of the live shots by cell, visiting them in slot order.
static void BuildShotGrid(const PlayerShotPool& shots) {
    int count[kGridCells] = {};
    for (int s = 0; s < kPoolSlots; s++) {
        const PoolSlot& shot = shots.slots[s];
        grid.cell_of[s] = -1;
        if (shot.live != 1) continue;
        const int cell = GridRow(shot.y) * kGridColumns + GridColumn(shot.x);
        grid.cell_of[s] = cell;
        count[cell]++;
    }
    grid.cell_start[0] = 0;
    for (int i = 0; i < kGridCells; i++) grid.cell_start[i + 1] = grid.cell_start[i] + count[i];
    int next[kGridCells];
    for (int i = 0; i < kGridCells; i++) next[i] = grid.cell_start[i];
    for (int s = 0; s < kPoolSlots; s++) {
        if (grid.cell_of[s] >= 0) grid.entries[next[grid.cell_of[s]]++] = s;
    }
}

static void ClearBullet(PoolSlot* bullet) {
    // the life is kept, as every other clearing of a bullet keeps it
    const int life = bullet->life;
    *bullet = PoolSlot{};
    bullet->life = life;
}

static void SparkAndClear(int k, PoolSlot* bullet) {
    SpawnEffect(&ShotEffectPool(k), 0, bullet->x, bullet->y, 1.0);
    ClearBullet(bullet);
}

static void DestroyBullet(int k, PoolSlot* bullet) {
    const double x = bullet->x;
    const double y = bullet->y;
    SpawnEffect(&ShotEffectPool(k), 0, x, y, 1.0);
    const int roll = GetRand(kItemChance);
    if (roll == 1) DropItem(x, y);
    ClearBullet(bullet);
    GrowGauge(GaugeStep());
    Raise(RaiseKind::kBullet);
}

// Each hit slows the bullet more than the last; a bullet slowed past a standstill or out of life
// is destroyed.
static void HurtBullet(int k, PoolSlot* bullet, int strength, double step) {
    const int c = PlayerBattle().bursts_started;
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
    if (bullet->life <= 0) DestroyBullet(k, bullet);
}

static bool ShotTouches(const PoolSlot& shot, const PoolSlot& bullet, double reach) {
    return Distance(shot.x, shot.y, bullet.x, bullet.y) < reach;
}

// A destroyed bullet takes no further hits.
static void HurtByShotsLiteral(const PlayerShotPool& shots, int k, PoolSlot* bullet, double reach,
                               int strength) {
    for (int s = 0; s < kPoolSlots && bullet->live == 1; s++) {
        const PoolSlot& shot = shots.slots[s];
        if (shot.live == 1 && ShotTouches(shot, *bullet, reach)) {
            HurtBullet(k, bullet, strength, 0.1);
        }
    }
}

// The bullet does not move while it is hurt, so the touching shots of a window of slots can be
// found first and then applied in slot order, exactly as the literal search applies them. Going
// window by window lets a bullet in a dense crowd of shots die after its first few hits without
// testing the whole crowd.
static void HurtByShotsGrid(const PlayerShotPool& shots, int k, PoolSlot* bullet, double reach,
                            int strength) {
    const int first_column = GridColumn(bullet->x - reach);
    const int last_column = GridColumn(bullet->x + reach);
    const int first_row = GridRow(bullet->y - reach);
    const int last_row = GridRow(bullet->y + reach);
    int lists = 0;
    for (int row = first_row; row <= last_row; row++) {
        for (int column = first_column; column <= last_column; column++) {
            const int cell = row * kGridColumns + column;
            if (grid.cell_start[cell] == grid.cell_start[cell + 1]) continue;
            cursors[lists] = grid.cell_start[cell];
            ends[lists] = grid.cell_start[cell + 1];
            lists++;
        }
    }
    for (int window_end = kSlotWindow; lists > 0 && window_end <= kPoolSlots;
         window_end += kSlotWindow) {
        int count = 0;
        for (int l = 0; l < lists; l++) {
            int& e = cursors[l];
            for (; e < ends[l] && grid.entries[e] < window_end; e++) {
                const int s = grid.entries[e];
                if (ShotTouches(shots.slots[s], *bullet, reach)) touching[count++] = s;
            }
        }
        std::sort(touching, touching + count);
        for (int i = 0; i < count && bullet->live == 1; i++) {
            HurtBullet(k, bullet, strength, 0.1);
        }
        if (bullet->live != 1) return;
    }
}

static void BurstAttacks(const JikiData& jiki, ShotSearch search, int k, PoolSlot* bullet) {
    const ShotData& table = ShotTable();
    const PlayerState& fighter = jiki.state;
    const double factor = BurstDamageFactor();
    const long long r_b = table.bullets[k].sr;
    const double reach = static_cast<double>(r_b + table.burst_sr);
    const int shot_strength = IntPart(jiki.pow * 50 * factor);
    if (search == ShotSearch::kLiteral) {
        HurtByShotsLiteral(jiki.shots, k, bullet, reach, shot_strength);
    } else {
        HurtByShotsGrid(jiki.shots, k, bullet, reach, shot_strength);
    }
    const LaserData& laser = jiki.laser_data;
    if (laser.active == 0) return;
    const int half = table.burst_r / 2;
    const double beam_bottom = fighter.y - kBeamBottomAbove;
    if (bullet->live == 1 && bullet->x - r_b <= static_cast<double>(laser.x) + half &&
        bullet->x + r_b >= static_cast<double>(laser.x) - half && bullet->y - r_b >= laser.y &&
        bullet->y + r_b <= beam_bottom) {
        HurtBullet(k, bullet, IntPart(jiki.pow * 2 * factor), 0.01);
    }
    if (bullet->live == 1 && Distance(fighter.x, fighter.y, bullet->x, bullet->y) <=
                                 static_cast<double>(r_b) + kRootReach) {
        HurtBullet(k, bullet, IntPart(jiki.pow * 5 * factor), 0.1);
    }
}

static void DestroyFighter(PlayerState* fighter) {
    PlaySe(kSeBreak);
    SpawnEffect(&EffectPool(kDeadEffect), 0, fighter->x, fighter->y, 1.0);
    fighter->alive = 0;
    fighter->boost = 0;
}

static void BulletAgainstFighter(JikiData* jiki, int k, PoolSlot* bullet) {
    PlayerState& fighter = jiki->state;
    const double r_b = ShotTable().bullets[k].sr;
    const double distance = Distance(fighter.x, fighter.y, bullet->x, bullet->y);
    if (fighter.invulnerability == 0) {
        if (distance >= r_b + kHitMargin) return;
        PlayerBattleState& battle = PlayerBattle();
        if (Settings().active.bomb == 0 && battle.bombs > 0) {
            battle.bombs--;
            fighter.invulnerability = kAutoBombInvulnerability;
            jiki->bomb_data.timer = kAutoBombTime;
            jiki->bomb_data.active = 1;
        } else {
            DestroyFighter(&fighter);
        }
        SparkAndClear(k, bullet);
    } else if (distance < r_b + kWipeMargin) {
        SparkAndClear(k, bullet);
    }
}

void ResolveBulletContacts(ShotSearch search) {
    JikiData* jiki = ChosenFighter();
    if (jiki == nullptr || jiki->state.alive != 1) return;
    const bool burst = PlayerBattle().burst_time != 0;
    if (burst && search == ShotSearch::kGrid) BuildShotGrid(jiki->shots);
    for (int k = 0; k < kBulletKinds; k++) {
        BulletPool& pool = *EnemyBulletPool(k);
        for (PoolSlot& bullet : pool.slots) {
            // once the fighter is destroyed, the rest of the bullets pass this frame
            if (jiki->state.alive != 1) return;
            if (bullet.live == 1 && burst) BurstAttacks(*jiki, search, k, &bullet);
            if (bullet.live == 1) BulletAgainstFighter(jiki, k, &bullet);
        }
    }
}
