// Helpers shared by the tests.
#include "test_util.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "world/battle_world.h"

namespace fs = std::filesystem;

namespace test {

// Every test starts with a battle world in play, fresh for the program; a test that needs a fresh
// one for itself calls NewWorld().
static const bool world_ready = (NewWorld(), true);

// No test uses the machine's display or sound device unless it opens one on purpose (the tests on
// a real X server choose their own): set here, before any test starts SDL, so that it holds
// however the tests are run.
static const bool devices_quiet = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

namespace {
WriteStep failing_step = WriteStep::kWrite;
std::string failing_path_part;
bool FailMatchingWrites(WriteStep step, const char* path) {
    return step != failing_step || std::string(path).find(failing_path_part) == std::string::npos;
}
}  // namespace

FailingWrites::FailingWrites(WriteStep step, std::string path_part) {
    failing_step = step;
    failing_path_part = std::move(path_part);
    SetWriteStepHook(FailMatchingWrites);
}

FailingWrites::~FailingWrites() { SetWriteStepHook(nullptr); }

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("telum-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    const fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool FileExists(const std::string& path) { return fs::exists(path); }

ScopedChdir::ScopedChdir(const fs::path& dir) : previous_(fs::current_path()) {
    fs::current_path(dir);
}

ScopedChdir::~ScopedChdir() { fs::current_path(previous_); }

static std::string ShellQuote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

RunResult RunTelum(const std::vector<std::string>& args,
                   const std::vector<std::string>& environment) {
    std::string command = "env";
    for (const std::string& setting : environment) command += " " + ShellQuote(setting);
    command += " " + ShellQuote(TELUM_EXE);
    for (const std::string& arg : args) command += " " + ShellQuote(arg);
    command += " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

void WriteMinimalGame(const TempDir& dir) {
    for (const char* list : {"jiki.txt", "enemy.txt", "shot.txt", "disp.txt", "effect.txt",
                             "plus.txt", "bgm.txt", "design.txt", "sample.ini"}) {
        WriteFile(dir / (std::string("data/load/") + list), "");
    }
}

long long LastPass(const std::string& script) {
    long long last = 0;
    size_t start = 0;
    while (start < script.size()) {
        size_t end = script.find('\n', start);
        if (end == std::string::npos) end = script.size();
        if (script[start] >= '0' && script[start] <= '9') last = std::stoll(script.substr(start));
        start = end + 1;
    }
    return last;
}

}  // namespace test
