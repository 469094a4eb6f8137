// The file watcher where there is no inotify (Windows, the browser): each watched file's size and
// modification time, looked at again when asked. A pass asks once; a few stats are nothing to it.
#include "core/file_watch.h"

#include <filesystem>
#include <map>
#include <string>

#include "platform/platform.h"

namespace {

struct Seen {
    bool present = false;
    long long size = 0;
    long long modified = 0;
    bool operator==(const Seen&) const = default;
};

std::map<std::string, Seen> watched;

// the file system's own clock: a save within the same second as the last one still shows
Seen Look(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file = platform::FsPath(path);
    const auto size = fs::file_size(file, ec);
    if (ec) return Seen{};
    const auto modified = fs::last_write_time(file, ec);
    if (ec) return Seen{};
    return Seen{true, static_cast<long long>(size),
                static_cast<long long>(modified.time_since_epoch().count())};
}

}  // namespace

void StopWatching() { watched.clear(); }

bool WatchFiles(const std::vector<std::string>& host_paths) {
    StopWatching();
    for (const std::string& path : host_paths) watched[path] = Look(path);
    return !watched.empty();
}

bool WatchedFileChanged() {
    bool changed = false;
    for (auto& [path, seen] : watched) {
        const Seen now = Look(path);
        if (now == seen) continue;
        seen = now;
        changed = true;
    }
    return changed;
}
