// Whole runs of the telum executable: start-up with the default content to the first presented
// frame, and a long headless battle without drawing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_game.h"

extern char** environ;

namespace {

struct Finished {
    bool ok = false;
    double seconds = 0.0;      // wall clock
    double cpu_seconds = 0.0;  // the child's user and system time: what a quiet machine would take
    double peak_mb = 0.0;      // the child's peak resident memory
};

// Runs telum with `args`, its output thrown away, and waits for it.
Finished RunTelum(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string exe = TELUM_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> owned = args;
    for (std::string& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Finished finished;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, exe.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) == child) {
            finished.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            finished.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            finished.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
            finished.cpu_seconds =
                static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return finished;
}

void BM_Startup_DefaultContent(benchmark::State& state) {
    const std::string game = bench::CopyDefaultGame("startup");
    const std::vector<std::string> args = {"--headless", "--frames", "1", "--game-dir", game};
    RunTelum(args);  // the first start writes system.ini; time the usual start
    double peak_mb = 0.0;
    double cpu_seconds = 0.0;
    for (auto _ : state) {
        const Finished run = RunTelum(args);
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
    RunTelum(args(1));
    double total_frames = 0.0;
    double total_seconds = 0.0;
    double total_cpu_seconds = 0.0;
    for (auto _ : state) {
        const Finished one = RunTelum(args(1));
        const Finished all = RunTelum(args(frames));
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
