// The scratch game folder the fuzz targets read from.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz_target.h"

namespace fs = std::filesystem;

static fs::path scratch;

static void RemoveScratch() {
    std::error_code ignored;
    if (!scratch.empty()) fs::remove_all(scratch, ignored);
}

// Copies the .txt and .ini files under `from` into `to`, keeping the folders.
static void CopyTextFiles(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string ext = it->path().extension().string();
        if (ext != ".txt" && ext != ".ini") continue;
        const fs::path target = to / fs::relative(it->path(), from);
        fs::create_directories(target.parent_path());
        fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing);
    }
}

void EnterScratchGameFolder(const char* source_dir) {
    // in memory where the machine has it: every input rewrites files, and a disk turns each
    // rewrite into a wait for the journal
    std::error_code ec;
    const bool in_memory = fs::is_directory("/dev/shm", ec);
    char name[64];
    std::snprintf(name, sizeof name, "%s/telum-fuzz-XXXXXX", in_memory ? "/dev/shm" : "/tmp");
    if (mkdtemp(name) == nullptr) {
        std::perror("fuzz: mkdtemp");
        std::abort();
    }
    scratch = name;
    std::atexit(RemoveScratch);
    const fs::path source(source_dir);
    // the fixtures first, so that the default content's lists win where both have one
    for (const auto& fixture : fs::directory_iterator(source / "tests/fixtures", ec)) {
        CopyTextFiles(fixture.path() / "data", scratch / "data");
    }
    CopyTextFiles(source / "game/data", scratch / "data");
    fs::remove(scratch / "data/error.txt", ec);
    if (chdir(name) != 0) {
        std::perror("fuzz: chdir");
        std::abort();
    }
}

void PutFile(const char* path, const std::string& bytes) {
    const fs::path file(path);
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        std::perror(path);
        std::abort();
    }
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
}

std::string GetFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
