// The enemy's bullets in combat: contact with the fighter, the automatic bomb, the invulnerable
// wipe, the burst's attacks, and the shot grid against the literal search.
#include "battle/combat_bullets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

#include "battle/battle_definitions.h"
#include "battle/combat_fixture.h"
#include "battle/literal_contacts.h"
#include "core/settings.h"
#include "hud/disp_loader.h"
#include "hud/items.h"

namespace combat_test {
namespace {

using CombatBulletsTest = CombatTest;

TEST_F(CombatBulletsTest, BulletContactIsStrictlyInsideRadiusPlusHalf) {
    // pool 3's radius is 4: a hit needs a distance below 4.5
    struct Case {
        double dx;
        bool hits;
    };
    for (const Case c : {Case{4.5, false}, Case{4.49, true}, Case{0.0, true}}) {
        SCOPED_TRACE(c.dx);
        Player().state.alive = 1;
        ClearAllEffects();
        PutBullet(3, 9, 320.0 + c.dx, 400.0);
        ResolveCombat(World(), BattleDefinitions());
        EXPECT_EQ(Player().state.alive, c.hits ? 0 : 1);
        EXPECT_EQ(EnemyBulletPool(3)->slots[9].live, c.hits ? 0 : 1);
        EXPECT_EQ(LiveEffects(kDeadEffect), c.hits ? 1 : 0);
        EXPECT_EQ(LiveEffects(kShotEffect0), c.hits ? 1 : 0);  // pool 3 sparks in pool 0
    }
}

TEST_F(CombatBulletsTest, WithBombSettingZeroAHitOnlyCostsABomb) {
    Settings().active.bomb = 0;
    PlayerBattle().bombs = 1;
    PutBullet(0, 0, 320.0, 400.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Player().state.alive, 1);
    EXPECT_EQ(PlayerBattle().bombs, 0);
    EXPECT_EQ(Player().state.invulnerability, 130);
    EXPECT_EQ(Player().bomb.active, 1);
    EXPECT_EQ(Player().bomb.timer, 30);
    EXPECT_EQ(EnemyBulletPool(0)->slots[0].live, 0);

    // once the invulnerability is over, the next hit destroys the fighter
    Player().state.invulnerability = 0;
    Player().bomb.active = 0;
    PutBullet(0, 0, 320.0, 400.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Player().state.alive, 0);
}

TEST_F(CombatBulletsTest, AnInvulnerableFighterWipesBulletsAround) {
    Player().state.invulnerability = 5;
    PutBullet(1, 0, 320.0, 400.0 + 27.9);  // below 4 + 24
    PutBullet(1, 1, 320.0, 400.0 + 28.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(EnemyBulletPool(1)->slots[0].live, 0);
    EXPECT_EQ(EnemyBulletPool(1)->slots[1].live, 1);
    EXPECT_EQ(Player().state.alive, 1);
    EXPECT_EQ(LiveEffects(kShotEffect1), 1);
}

TEST_F(CombatBulletsTest, ADestroyedFighterLeavesTheBulletsAlone) {
    PutBullet(0, 0, 320.0, 400.0);
    PutBullet(0, 1, 320.0, 400.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(Player().state.alive, 0);
    EXPECT_EQ(EnemyBulletPool(0)->slots[1].live, 1);
    EXPECT_EQ(LiveEffects(kDeadEffect), 1);
}

TEST_F(CombatBulletsTest, BurstShotHurtsABulletWithoutBeingSpent) {
    Player().state.invulnerability = 100;  // keeps the fighter out of the way
    fighter->pow = 1;
    StartBurst(1);
    PlayerBattle().bursts_started = 1;
    PutShot(5, 200.0, 200.0);
    PoolSlot& bullet = PutBullet(2, 0, 200.0 + 11.9, 200.0, 2.0);  // below 4 + 8
    ResolveCombat(World(), BattleDefinitions());
    // D = int(1 x 50 x 1.3) = 65; life 300 - 65 x (1.2 - 0.2); speed 2 - (1.1 - 0.1) x 0.1 x 1
    EXPECT_EQ(bullet.life, 235);
    EXPECT_EQ(bullet.counter, 1);
    EXPECT_DOUBLE_EQ(bullet.speed, 1.9);
    EXPECT_EQ(Player().shots.slots[5].live, 1);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(bullet.life, 170);
    EXPECT_DOUBLE_EQ(bullet.speed, 1.7);
}

TEST_F(CombatBulletsTest, BurstShotOutOfReachDoesNothing) {
    Player().state.invulnerability = 100;
    StartBurst(1);
    PutShot(5, 200.0, 200.0);
    PoolSlot& bullet = PutBullet(2, 0, 212.0, 200.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(bullet.life, kSpawnLife);
    EXPECT_EQ(bullet.counter, 0);
}

TEST_F(CombatBulletsTest, ABulletDestroyedByTheBurstFeedsGaugeAndChain) {
    Player().state.invulnerability = 100;
    StartBurst(1);
    PlayerBattle().gauge = 500.0;
    Battle().chain_timer = 80;
    PutShot(0, 200.0, 200.0);
    PutBullet(0, 0, 200.0, 200.0);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(EnemyBulletPool(0)->slots[0].live, 0);
    EXPECT_DOUBLE_EQ(PlayerBattle().gauge, 500.9);
    EXPECT_EQ(Battle().bullet_kills, 1);
    EXPECT_EQ(Battle().chain_timer, 50);
    EXPECT_EQ(Battle().score.group[0], 0u);
    EXPECT_EQ(LiveEffects(kShotEffect0), 1);
}

TEST_F(CombatBulletsTest, ASlowedBulletThatPassesAStandstillIsDestroyed) {
    Player().state.invulnerability = 100;
    fighter->pow = 0;  // no life lost: only the slowing can destroy it
    StartBurst(1);
    PutShot(0, 200.0, 200.0);
    PoolSlot& bullet = PutBullet(0, 0, 200.0, 200.0, 0.05);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(bullet.live, 0);
    PoolSlot& backward = PutBullet(0, 1, 200.0, 200.0, -1.05);
    ResolveCombat(World(), BattleDefinitions());
    EXPECT_EQ(backward.live, 1);  // -1.05 + 1.1 x 0.1 is still below 0
    EXPECT_DOUBLE_EQ(backward.speed, -0.94);
}

TEST_F(CombatBulletsTest, BeamAndRootHurtBulletsDuringABurst) {
    Player().state.invulnerability = 100;
    fighter->pow = 10;
    StartBurst(1);
    LaserOn(50);
    // the burst beam is 20 wide: x 310..330, from y 50 down to 384
    PoolSlot& in_beam = PutBullet(0, 0, 333.0, 200.0);
    PoolSlot& beside = PutBullet(0, 1, 335.0, 200.0);
    PoolSlot& at_root = PutBullet(0, 2, 340.0, 400.0);  // 20 from the fighter: 4 + 16
    ResolveCombat(World(), BattleDefinitions());
    // beam: int(10 x 2 x 1.3) = 26, root: int(10 x 5 x 1.3) = 65; c = 0 so x 1.2, and the life
    // is truncated: 300 - 31.2 gives 268
    EXPECT_EQ(in_beam.life, 268);
    EXPECT_EQ(beside.life, 300);
    EXPECT_EQ(at_root.life, 300 - 78);
}

// ---- the shot grid against the literal search ------------------------------------------------

struct Snapshot {
    std::vector<PoolSlot> bullets;
    std::vector<EffectSlot> effects;
    std::vector<ItemSlot> items;
    PlayerBattleState battle;
    BattleStatus status;
    PlayerState fighter;
    BombInPlay bomb;
};

Snapshot Take() {
    Snapshot s;
    for (int k = 0; k < kBulletKinds; k++) {
        const ProjectilePool& pool = *EnemyBulletPool(k);
        s.bullets.insert(s.bullets.end(), pool.slots, pool.slots + kPoolSlots);
    }
    for (int p = 0; p < kEffectPoolCount; p++) {
        const EffectSlots& pool = EffectPool(p);
        s.effects.insert(s.effects.end(), pool.slots, pool.slots + kEffectSlots);
    }
    s.items.assign(std::begin(Hud().items), std::end(Hud().items));
    s.battle = PlayerBattle();
    s.status = Battle();
    s.fighter = Player().state;
    s.bomb = Player().bomb;
    return s;
}

void Restore(const Snapshot& s) {
    for (int k = 0; k < kBulletKinds; k++) {
        std::copy(s.bullets.begin() + k * kPoolSlots, s.bullets.begin() + (k + 1) * kPoolSlots,
                  EnemyBulletPool(k)->slots);
    }
    for (int p = 0; p < kEffectPoolCount; p++) {
        std::copy(s.effects.begin() + p * kEffectSlots, s.effects.begin() + (p + 1) * kEffectSlots,
                  EffectPool(p).slots);
    }
    std::copy(s.items.begin(), s.items.end(), Hud().items);
    PlayerBattle() = s.battle;
    Battle() = s.status;
    Player().state = s.fighter;
    Player().bomb = s.bomb;
}

void ExpectSame(const Snapshot& a, const Snapshot& b) {
    int differing_bullets = 0;
    for (size_t i = 0; i < a.bullets.size(); i++) {
        const PoolSlot& x = a.bullets[i];
        const PoolSlot& y = b.bullets[i];
        // bitwise equality of the doubles, not merely close
        if (x.source != y.source || x.live != y.live || x.life != y.life ||
            x.counter != y.counter || std::memcmp(&x.x, &y.x, sizeof(double) * 4) != 0) {
            differing_bullets++;
        }
    }
    EXPECT_EQ(differing_bullets, 0);
    int differing_effects = 0;
    for (size_t i = 0; i < a.effects.size(); i++) {
        const EffectSlot& x = a.effects[i];
        const EffectSlot& y = b.effects[i];
        if (x.x != y.x || x.y != y.y || x.active != y.active || x.counter != y.counter ||
            x.kind != y.kind) {
            differing_effects++;
        }
    }
    EXPECT_EQ(differing_effects, 0);
    int differing_items = 0;
    for (size_t i = 0; i < a.items.size(); i++) {
        if (a.items[i].x != b.items[i].x || a.items[i].y != b.items[i].y ||
            a.items[i].live != b.items[i].live) {
            differing_items++;
        }
    }
    EXPECT_EQ(differing_items, 0);
    EXPECT_EQ(a.battle.gauge, b.battle.gauge);
    EXPECT_EQ(a.battle.bombs, b.battle.bombs);
    EXPECT_EQ(a.status.hit_value, b.status.hit_value);
    EXPECT_EQ(a.status.bonus_level, b.status.bonus_level);
    EXPECT_EQ(a.status.bullet_kills, b.status.bullet_kills);
    EXPECT_EQ(a.status.chain_timer, b.status.chain_timer);
    EXPECT_EQ(a.fighter.alive, b.fighter.alive);
    EXPECT_EQ(a.fighter.invulnerability, b.fighter.invulnerability);
    EXPECT_EQ(a.bomb.active, b.bomb.active);
}

// How a random full state is laid out.
enum class Arrangement {
    kSpread,     // shots and bullets over the whole area and a little beyond
    kClustered,  // around the fighter, so that many bullets are hurt by many shots
    kLattice,    // on whole pixels near the fighter: many distances equal the reach exactly
    // shots 5 pixels apart over a wide square, bullets on whole pixels in it, short reaches: a
    // bullet meets few shots and often outlives them, so one shot more or less at exactly the
    // reach shows in its speed and hit count
    kCoarseLattice,
    // bullets crowding a vulnerable fighter that bombs automatically: the first hit makes it
    // invulnerable halfway through a pool, and the bullets after it within the wider wipe reach
    // are wiped
    kAroundFighter,
};

struct Round {
    Arrangement layout;
    bool vulnerable;   // the fighter can be hit (and may bomb automatically or fall)
    bool powerless;    // pow 0: only the slowing destroys a bullet, after many hits
    bool busy_pools;   // the spark and item pools start nearly full, with holes
    bool odd_numbers;  // a few shots and bullets at positions that are not numbers or infinite
};

const Round kRounds[] = {
    {Arrangement::kSpread, true, false, false, false},
    {Arrangement::kClustered, false, false, false, false},
    {Arrangement::kSpread, false, false, true, false},
    {Arrangement::kClustered, false, true, false, false},
    {Arrangement::kLattice, false, false, false, false},
    {Arrangement::kLattice, false, true, true, false},
    {Arrangement::kClustered, true, false, true, true},
    {Arrangement::kSpread, false, false, true, true},
    {Arrangement::kCoarseLattice, false, true, false, false},
    {Arrangement::kAroundFighter, true, false, false, false},
};

// Full pools at random, laid out as the round says.
void RandomFullState(std::mt19937* rng, FighterDef* fighter, const Round& round) {
    std::uniform_real_distribution<double> x(80.0, 560.0);
    std::uniform_real_distribution<double> y(-20.0, 500.0);
    std::uniform_real_distribution<double> near(-40.0, 40.0);
    std::uniform_real_distribution<double> speed(-3.0, 6.0);
    std::uniform_int_distribution<int> small(0, 9);
    std::uniform_int_distribution<int> pixel(-30, 30);
    Player().state.x = 176.0 + (*rng)() % 289;
    Player().state.y = 26.0 + (*rng)() % 429;
    Player().state.alive = 1;
    Player().state.invulnerability = round.vulnerable ? 0 : 100;
    fighter->pow = round.powerless ? 0 : 1 + static_cast<int>((*rng)() % 40);
    PlayerBattle().burst_level = 1 + static_cast<int>((*rng)() % 3);
    PlayerBattle().burst_time = 300;
    PlayerBattle().bursts_started = static_cast<int>((*rng)() % 6);
    ShotTableToFill().burst_sr = 4 + static_cast<int>((*rng)() % 20);
    ShotTableToFill().burst_r = 10 + static_cast<int>((*rng)() % 40);
    // a position for the layout; `half` of the bullets cluster where the shots do
    auto place = [&](PoolSlot* slot, bool clustered_one) {
        switch (round.layout) {
            case Arrangement::kSpread:
                slot->x = x(*rng);
                slot->y = y(*rng);
                break;
            case Arrangement::kClustered:
                slot->x = clustered_one ? Player().state.x + near(*rng) : x(*rng);
                slot->y = clustered_one ? Player().state.y - 60.0 + near(*rng) : y(*rng);
                break;
            case Arrangement::kLattice:
                slot->x = Player().state.x + pixel(*rng);
                slot->y = Player().state.y - 60.0 + pixel(*rng);
                break;
            case Arrangement::kCoarseLattice:
                slot->x = 176.0 + (*rng)() % 320;
                slot->y = 26.0 + (*rng)() % 320;
                break;
            case Arrangement::kAroundFighter:
                slot->x = clustered_one ? Player().state.x + near(*rng) * 0.75 : x(*rng);
                slot->y = clustered_one ? Player().state.y + near(*rng) * 0.75 : y(*rng);
                break;
        }
    };
    for (int s = 0; s < kPoolSlots; s++) {
        PoolSlot& shot = Player().shots.slots[s];
        shot = PoolSlot{};
        shot.live = small(*rng) == 0 ? 0 : 1;
        place(&shot, true);
        if (round.layout == Arrangement::kCoarseLattice) {
            shot.x = 176.0 + 5.0 * (s % 64);
            shot.y = 26.0 + 5.0 * (s / 64);
        }
        if (round.layout == Arrangement::kAroundFighter) {
            // spread, and none near the fighter: there the wipe alone decides
            place(&shot, false);
            if (std::fabs(shot.x - Player().state.x) < 60.0 &&
                std::fabs(shot.y - Player().state.y) < 60.0) {
                shot.live = 0;
            }
        }
    }
    if (round.layout == Arrangement::kCoarseLattice) ShotTableToFill().burst_sr = 4;
    for (int k = 0; k < kBulletKinds; k++) {
        ShotTableToFill().kinds[k].sr = 1 + static_cast<int>((*rng)() % 12);
        for (int s = 0; s < kPoolSlots; s++) {
            PoolSlot& bullet = EnemyBulletPool(k)->slots[s];
            bullet = PoolSlot{};
            bullet.live = small(*rng) == 0 ? 0 : 1;
            place(&bullet, s % 2 == 0);
            bullet.speed = speed(*rng);
            bullet.life = 50 + static_cast<int>((*rng)() % 300);
            bullet.counter = small(*rng);
        }
    }
    if (round.odd_numbers) {
        const double odd[] = {std::nan(""), INFINITY, -INFINITY};
        for (int i = 0; i < 30; i++) {
            PoolSlot& shot = Player().shots.slots[(*rng)() % kPoolSlots];
            (i % 2 == 0 ? shot.x : shot.y) = odd[i % 3];
            PoolSlot& bullet = EnemyBulletPool(i % kBulletKinds)->slots[(*rng)() % kPoolSlots];
            (i % 2 == 1 ? bullet.x : bullet.y) = odd[i % 3];
        }
    }
    if (round.busy_pools) {
        // most slots taken and a few free ones scattered, so that which slot a spark or an item
        // takes matters, and the pools fill up halfway through the step
        for (int p = 0; p < kEffectPoolCount; p++) {
            for (EffectSlot& slot : EffectPool(p).slots) {
                slot = EffectSlot{};
                if ((*rng)() % 50 == 0) continue;
                slot.active = 1;
                slot.x = x(*rng);
                slot.y = y(*rng);
            }
        }
        for (ItemSlot& item : Hud().items) {
            item = ItemSlot{0.0, 0.0, 0.0, 0};
            if ((*rng)() % 40 == 0) continue;
            item = ItemSlot{x(*rng), y(*rng), 1.0, 1};
        }
    }
    LaserInPlay& laser = Player().laser;
    laser.active = (*rng)() % 3 == 0 ? 0 : 1;
    laser.x = static_cast<int>(Player().state.x);
    laser.y = static_cast<int>(Player().state.y) - static_cast<int>((*rng)() % 400);
    Battle().bonus_level = 1 + small(*rng);
    Battle().hit_value = 10 + small(*rng) * 10;
    Battle().chain_timer = 60;
    PlayerBattle().gauge = 100.0;
    PlayerBattle().gauge_max = 1000.0;
    PlayerBattle().bombs = static_cast<int>((*rng)() % 3);
    Settings().active.bomb = static_cast<int>((*rng)() % 2);
    if (round.layout == Arrangement::kAroundFighter) {
        PlayerBattle().bombs = 2;
        Settings().active.bomb = 0;
        Player().laser.active = 0;
    }
}

// The game's search (the shot grid, and spark and item pools that remember where their free
// slots start) against the literal one, on full pools laid out in every way that could tell them
// apart: the same bullets, sparks, items, gauge, chain and fighter afterwards.
TEST_F(CombatBulletsTest, GridSearchLeavesExactlyTheLiteralState) {
    std::mt19937 rng(20240611);
    for (size_t r = 0; r < std::size(kRounds); r++) {
        SCOPED_TRACE(r);
        ClearAllEffects();
        for (ItemSlot& item : Hud().items) {
            item = ItemSlot{0.0, 0.0, 0.0, 0};
        }
        ClearPool(&Player().shots);
        RandomFullState(&rng, fighter, kRounds[r]);
        const Snapshot before = Take();
        SRand(static_cast<int>(r) + 1);
        ResolveBulletContactsLiterally();
        const Snapshot literal = Take();
        Restore(before);
        SRand(static_cast<int>(r) + 1);
        ResolveBulletContacts(World(), BattleDefinitions());
        const Snapshot grid = Take();
        ExpectSame(literal, grid);
        // the state did change: the comparison is not between two untouched states
        EXPECT_NE(literal.status.bullet_kills, before.status.bullet_kills);
        // and once more from the same state: nothing of the first grid search lingers
        Restore(before);
        SRand(static_cast<int>(r) + 1);
        ResolveBulletContacts(World(), BattleDefinitions());
        ExpectSame(literal, Take());
    }
}

// A full burst frame timed both ways, each the second time round so that first touches of memory
// do not count; run by hand with --gtest_also_run_disabled_tests. The sparks and items of the
// destroyed bullets are part of the time.
TEST_F(CombatBulletsTest, DISABLED_FullBurstFrameTimings) {
    for (int round = 1; round <= 2; round++) {
        struct Search {
            const char* name;
            void (*resolve)();
        };
        for (const Search search :
             {Search{"literal", ResolveBulletContactsLiterally},
              Search{"grid", [] { ResolveBulletContacts(World(), BattleDefinitions()); }}}) {
            double ms = 0.0;
            for (int pass = 0; pass < 2; pass++) {
                std::mt19937 rng(7);
                ClearAllEffects();
                RandomFullState(&rng, fighter, kRounds[round]);
                const auto start = std::chrono::steady_clock::now();
                search.resolve();
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                               start)
                         .count();
            }
            std::printf("round %d %s: %.2f ms\n", round, search.name, ms);
        }
    }
}

}  // namespace
}  // namespace combat_test
