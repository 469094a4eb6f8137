// Helpers shared by the tests: scratch folders, small files and running the telum executable.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/file_io.h"

namespace test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }

private:
    std::filesystem::path path_;
};

// Writes `bytes` to `path`, creating the folders on the way.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// Runs `command` in the current folder while inside `dir` (restored afterwards).
// While it lives, every write of a path containing `path_part` fails at `step` as on a full disk
// (kWrite, kSync) or a read-only one (the other steps).
class FailingWrites {
public:
    FailingWrites(WriteStep step, std::string path_part);
    ~FailingWrites();
};

class ScopedChdir {
public:
    explicit ScopedChdir(const std::filesystem::path& dir);
    ~ScopedChdir();

private:
    std::filesystem::path previous_;
};

struct RunResult {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string output;  // standard output and error together
};

// Runs the telum executable with `args` (each quoted for the shell) and waits for it; the
// `environment` settings (NAME=value) are added to the inherited ones.
RunResult RunTelum(const std::vector<std::string>& args,
                   const std::vector<std::string>& environment = {});

// A minimal game folder: the three required lists and every other list file, all empty.
void WriteMinimalGame(const TempDir& dir);

// The pass of an input script's last numbered line: a replay runs up to and including it.
long long LastPass(const std::string& script);

}  // namespace test
