// What the benchmarks share: the default content loaded in this process, a battle with every pool
// full that each iteration starts again from, and a count of the allocations made.
#pragma once

#include <string>
#include <vector>

namespace bench {

// A scratch folder for this process, removed when it ends.
const std::string& ScratchRoot();
// A fresh copy of the default game folder under ScratchRoot(), so a run never writes into game/.
std::string CopyDefaultGame(const std::string& name);
// The copy the in-process benchmarks load, made once.
const std::string& ScratchGameFolder();

// Starts the headless platform inside the scratch folder and loads the default content as the
// game does at start-up. Once per process; later calls do nothing.
void LoadDefaultContent();

// Where the shots of the full pools fly.
enum class ShotLayout {
    kFan,         // the fighter's sixteen streams, fanned out above it: a real volley, thickened
    kEverywhere,  // spread evenly over the whole area: every bullet has shots around it
};

// What the pools' cosine/sine notes hold when an iteration starts.
enum class DirectionNotes {
    kKept,  // each slot's note answers for its angle: projectiles flying straight, a battle's usual
    kCold,  // no note answers: every projectile has just turned, each step computes its own
};

// A battle against the default enemy 0 with fighter 0, played until the enemy has entered, then
// 15 x 4096 bullets, 4096 shots, 4096 items and all five effect pools filled; the fighter alive,
// invulnerable and holding Shot. With `burst`, a fresh burst at level 3 runs. The state is kept,
// and RestoreFullPools() puts it back, notes and all, so no repetition depends on what ran before.
void MakeFullPools(bool burst, ShotLayout shots = ShotLayout::kFan,
                   DirectionNotes notes = DirectionNotes::kKept);
void RestoreFullPools();

// How a run of the telum executable ended.
struct Finished {
    bool ok = false;           // exited with 0
    double seconds = 0.0;      // wall clock
    double cpu_seconds = 0.0;  // the child's user and system time: what a quiet machine would take
    double peak_mb = 0.0;      // the child's peak resident memory
};

// Runs telum with `args`, its output thrown away, and waits for it.
Finished RunTelum(const std::vector<std::string>& args);

// Allocations through operator new since the process started.
long long AllocationCount();

}  // namespace bench
