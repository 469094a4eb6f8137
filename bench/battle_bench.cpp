// The hardest battle frames: one playing frame with every pool full, with and without a burst, and
// the burst's shots-against-bullets step alone, searched literally and as the game searches.
#include <benchmark/benchmark.h>

#include "battle/battle_definitions.h"
#include "battle/battle_flow.h"
#include "battle/combat.h"
#include "battle/combat_bullets.h"
#include "battle/literal_contacts.h"
#include "battle/shot_motion.h"
#include "bench_game.h"
#include "core/input.h"
#include "enemies/enemy_behaviour.h"
#include "fighters/fighter_control.h"
#include "hud/gauges.h"
#include "hud/items.h"

namespace {

// Each iteration starts again from the same full pools; putting them back is not timed. The
// allocations made inside the timed part are reported per iteration.
void RunFromFullPools(benchmark::State& state, void (*step)()) {
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::RestoreFullPools();
        const long long before = bench::AllocationCount();
        state.ResumeTiming();
        step();
        state.PauseTiming();
        allocations += bench::AllocationCount() - before;
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_BattleUpdate_FullPools(benchmark::State& state) {
    bench::MakeFullPools(false);
    RunFromFullPools(state, [] { UpdateBattle(); });
}

void BM_BattleUpdate_FullPoolsBurst(benchmark::State& state) {
    bench::MakeFullPools(true);
    RunFromFullPools(state, [] { UpdateBattle(); });
}

// The same two frames with no cosine/sine note to answer: every projectile has just turned.
void BM_BattleUpdate_FullPools_Cold(benchmark::State& state) {
    bench::MakeFullPools(false, bench::ShotLayout::kFan, bench::DirectionNotes::kCold);
    RunFromFullPools(state, [] { UpdateBattle(); });
}

void BM_BattleUpdate_FullPoolsBurst_Cold(benchmark::State& state) {
    bench::MakeFullPools(true, bench::ShotLayout::kFan, bench::DirectionNotes::kCold);
    RunFromFullPools(state, [] { UpdateBattle(); });
}

void BM_BurstCollision_Literal(benchmark::State& state) {
    bench::MakeFullPools(true);
    RunFromFullPools(state, [] { ResolveBulletContactsLiterally(); });
}

void BM_BurstCollision_Fast(benchmark::State& state) {
    bench::MakeFullPools(true);
    RunFromFullPools(state, [] { ResolveBulletContacts(World(), BattleDefinitions()); });
}

// The same frame and step with the 4096 shots spread over the whole area instead of fanned out
// above the fighter: every bullet has shots near it, the grid's worst case and the literal
// search's best (a bullet dies at the first shot in reach, found early in the pool).
void BM_BattleUpdate_FullPoolsBurst_ShotsEverywhere(benchmark::State& state) {
    bench::MakeFullPools(true, bench::ShotLayout::kEverywhere);
    RunFromFullPools(state, [] { UpdateBattle(); });
}

void BM_BurstCollision_Literal_ShotsEverywhere(benchmark::State& state) {
    bench::MakeFullPools(true, bench::ShotLayout::kEverywhere);
    RunFromFullPools(state, [] { ResolveBulletContactsLiterally(); });
}

void BM_BurstCollision_Fast_ShotsEverywhere(benchmark::State& state) {
    bench::MakeFullPools(true, bench::ShotLayout::kEverywhere);
    RunFromFullPools(state, [] { ResolveBulletContacts(World(), BattleDefinitions()); });
}

// The steps of the full-pool burst frame one by one, each from the full pools: where the frame's
// time goes.
struct Step {
    const char* name;
    void (*run)();
};
const Step kFrameSteps[] = {
    {"buttons", [] { UpdateButtons(); }},
    {"fighter", [] { UpdateFighter(World(), BattleDefinitions()); }},
    {"enemy", [] { UpdateEnemy(World(), BattleDefinitions()); }},
    {"motion", [] { MoveShotsAndBullets(World(), BattleDefinitions()); }},
    {"combat", [] { ResolveCombat(World(), BattleDefinitions()); }},
    {"gauges_and_tint",
     [] {
         UpdateGauges(World(), BattleDefinitions());
         TintEnemyParts(World(), BattleDefinitions());
     }},
    {"items", [] { UpdateItems(World(), BattleDefinitions()); }},
};

void BM_BurstFrameStep(benchmark::State& state) {
    const Step& step = kFrameSteps[state.range(0)];
    state.SetLabel(step.name);
    bench::MakeFullPools(true);
    RunFromFullPools(state, step.run);
}

// The same steps of the frame without a burst.
void BM_FullPoolsFrameStep(benchmark::State& state) {
    const Step& step = kFrameSteps[state.range(0)];
    state.SetLabel(step.name);
    bench::MakeFullPools(false);
    RunFromFullPools(state, step.run);
}

}  // namespace

BENCHMARK(BM_BattleUpdate_FullPools)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BattleUpdate_FullPoolsBurst)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BattleUpdate_FullPools_Cold)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BattleUpdate_FullPoolsBurst_Cold)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BurstCollision_Literal)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(3);
BENCHMARK(BM_BurstCollision_Fast)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BattleUpdate_FullPoolsBurst_ShotsEverywhere)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
BENCHMARK(BM_BurstCollision_Literal_ShotsEverywhere)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->Iterations(3);
BENCHMARK(BM_BurstCollision_Fast_ShotsEverywhere)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BurstFrameStep)
    ->DenseRange(0, 6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(3);
BENCHMARK(BM_FullPoolsFrameStep)
    ->DenseRange(0, 6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(3);
