// What a player sees: each recorded replay of tests/replays/ played by the telum executable
// through the software renderer (update + draw + present into the back buffer, the picture a
// window would show), timed pass by pass with the frame log. One benchmark per replay,
// BM_DrawnFrame/<enemy>; its time is the mean drawn frame, its counters the median, the 99th
// percentile and the densest frame. A replay that no longer verifies is reported as an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_game.h"

namespace fs = std::filesystem;

namespace {

// The pass of the script's last line: the replay runs up to and including it.
long long LastPass(const fs::path& script) {
    std::ifstream in(script);
    long long last = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
            last = std::stoll(line);
        }
    }
    return last;
}

// update_us + draw_us + present_us of every pass in a frame log, in milliseconds.
std::vector<double> DrawnFrames(const fs::path& log) {
    std::ifstream in(log);
    std::vector<double> frames;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long long pass = 0, update = 0, draw = 0, present = 0;
        if (fields >> pass >> update >> draw >> present) {
            frames.push_back(static_cast<double>(update + draw + present) / 1000.0);
        }
    }
    return frames;
}

// The value below which `share` of the sorted frames lie.
double Percentile(const std::vector<double>& sorted, double share) {
    const size_t last = sorted.size() - 1;
    return sorted[std::min(last, static_cast<size_t>(share * static_cast<double>(last) + 0.5))];
}

// A replay's passes do the same work every time it plays, so each pass is timed in kRuns plays
// and its fastest time kept: what the content costs, without the machine's own hiccups (another
// process, a page fault), which `worst_ms` still shows.
constexpr int kRuns = 3;

void DrawnFrame(benchmark::State& state, const fs::path& replay) {
    const std::string frames = std::to_string(LastPass(replay) + 1);
    for (auto _ : state) {
        std::vector<double> best;
        double worst = 0.0;
        for (int run = 0; run < kRuns; run++) {
            // a fresh folder each time: a replay's run writes the ranking it is checked against
            const std::string game = bench::CopyDefaultGame("drawn");
            const std::string log = game + "/frames.txt";
            const bench::Finished finished =
                bench::RunTelum({"--headless", "--game-dir", game, "--input", replay.string(),
                                 "--frames", frames, "--frame-log", log});
            const std::vector<double> passes = DrawnFrames(log);
            if (!finished.ok || passes.empty() || (!best.empty() && passes.size() != best.size())) {
                state.SkipWithError("the replay did not play as recorded");
                return;
            }
            if (best.empty()) best = passes;
            for (size_t i = 0; i < passes.size(); i++) {
                best[i] = std::min(best[i], passes[i]);
                worst = std::max(worst, passes[i]);
            }
        }
        double sum = 0.0;
        for (double ms : best) sum += ms;
        state.SetIterationTime(sum / static_cast<double>(best.size()) / 1000.0);
        std::sort(best.begin(), best.end());
        state.counters["p50_ms"] = Percentile(best, 0.50);
        state.counters["p99_ms"] = Percentile(best, 0.99);
        state.counters["max_ms"] = best.back();
        state.counters["worst_ms"] = worst;
        state.counters["passes"] = static_cast<double>(best.size());
    }
}

// One benchmark per recorded replay, in the order of their names.
const bool registered = [] {
    const fs::path folder = fs::path(TELUM_SOURCE_DIR) / "tests" / "replays";
    std::vector<fs::path> replays;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".txt") replays.push_back(entry.path());
    }
    std::sort(replays.begin(), replays.end());
    for (const fs::path& replay : replays) {
        benchmark::RegisterBenchmark(("BM_DrawnFrame/" + replay.stem().string()).c_str(),
                                     [replay](benchmark::State& state) {
                                         DrawnFrame(state, replay);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
