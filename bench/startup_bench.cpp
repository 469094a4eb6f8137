// Whole runs of the telum executable: start-up with the default content to the first presented
// frame, and a long headless battle without drawing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_game.h"

namespace {

void BM_Startup_DefaultContent(benchmark::State& state) {
    const std::string game = bench::CopyDefaultGame("startup");
    const std::vector<std::string> args = {"--headless", "--frames", "1", "--game-dir", game};
    bench::RunTelum(args);  // the first start writes system.ini; time the usual start
    double peak_mb = 0.0;
    double cpu_seconds = 0.0;
    for (auto _ : state) {
        const bench::Finished run = bench::RunTelum(args);
        if (!run.ok) {
            state.SkipWithError("telum did not start");
            return;
        }
        state.SetIterationTime(run.seconds);
        cpu_seconds += run.cpu_seconds;
        if (run.peak_mb > peak_mb) peak_mb = run.peak_mb;
    }
    state.counters["peak_rss_MB"] = peak_mb;
    state.counters["cpu_s"] = benchmark::Counter(cpu_seconds, benchmark::Counter::kAvgIterations);
}

// The test battle of the default content (check.ini names fighter 0 and enemy 0), with Space
// making the fighter untouchable and no shot fired, so the enemy stands and fires its patterns for
// the whole run. The time of a one-frame run is taken off, so what remains is the frames; the
// rate is counted both on the wall clock and on the processor time the runs took (which a busy
// machine does not stretch).
void BM_HeadlessBattle_NoDraw(benchmark::State& state) {
    const long long frames = state.range(0);
    const std::string game = bench::CopyDefaultGame("battle");
    std::ofstream(game + "/check.ini") << "jiki=0\nenemy=0\nbgm=-1\n";
    std::ofstream script(game + "/battle.txt");
    script << "1 press SPACE\n";
    script.close();
    auto args = [&](long long n) {
        return std::vector<std::string>{"--headless",      "--no-draw",         "--frames",
                                        std::to_string(n), "--game-dir",        game,
                                        "--input",         game + "/battle.txt"};
    };
    bench::RunTelum(args(1));
    double total_frames = 0.0;
    double total_seconds = 0.0;
    double total_cpu_seconds = 0.0;
    for (auto _ : state) {
        const bench::Finished one = bench::RunTelum(args(1));
        const bench::Finished all = bench::RunTelum(args(frames));
        if (!one.ok || !all.ok) {
            state.SkipWithError("the headless battle did not run");
            return;
        }
        const double seconds = all.seconds > one.seconds ? all.seconds - one.seconds : 1e-9;
        state.SetIterationTime(seconds);
        total_frames += static_cast<double>(frames - 1);
        total_seconds += seconds;
        total_cpu_seconds +=
            all.cpu_seconds > one.cpu_seconds ? all.cpu_seconds - one.cpu_seconds : 1e-9;
    }
    state.counters["frames_per_s"] = total_frames / total_seconds;
    state.counters["frames_per_cpu_s"] = total_frames / total_cpu_seconds;
}

}  // namespace

BENCHMARK(BM_Startup_DefaultContent)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);
BENCHMARK(BM_HeadlessBattle_NoDraw)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
