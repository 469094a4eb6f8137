// The file watcher, over inotify.
#include "core/file_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <set>

namespace {

// The inotify descriptor, or -1 while nothing is watched; WatchedFileChanged answers false in that
// state.
int watch_fd = -1;
// folder watch -> the names watched in it
std::map<int, std::set<std::string>> watched;

// For "data/a.txt" this gives "data", for "a.txt" ".", and for "/a.txt" "/", so a bare name is
// watched in the current folder.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void StopWatching() {
    if (watch_fd >= 0) close(watch_fd);
    watch_fd = -1;
    watched.clear();
}

bool WatchFiles(const std::vector<std::string>& host_paths) {
    StopWatching();
    // Non-blocking, so read reports EAGAIN instead of waiting; StopWatching above has already
    // closed the old descriptor and cleared the map.
    watch_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_fd < 0) return false;
    constexpr uint32_t kChanges =
        IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_MOVED_FROM;
    // Each folder gets one watch shared by all its files, and its names collect under that watch's
    // number.
    std::map<std::string, int> folders;
    for (const std::string& path : host_paths) {
        const std::string folder = FolderOf(path);
        auto found = folders.find(folder);
        if (found == folders.end()) {
            const int wd = inotify_add_watch(watch_fd, folder.c_str(), kChanges);
            // Such a file goes unwatched; the call fails only when no folder got a watch.
            if (wd < 0) continue;  // a folder gone or not ours to watch
            found = folders.emplace(folder, wd).first;
        }
        watched[found->second].insert(NameOf(path));
    }
    return !watched.empty();
}

bool WatchedFileChanged() {
    if (watch_fd < 0) return false;
    bool changed = false;
    // The alignment lets the cast below read inotify_event fields in place.
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        const ssize_t got = read(watch_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;  // EAGAIN: nothing more queued
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Each event is the header plus len name bytes, so this step comes before any
            // filtering to keep the walk in step.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const auto folder = watched.find(event->wd);
            // Events naming no file (len 0) concern the watched folder itself.
            if (folder == watched.end() || event->len == 0) continue;
            if (folder->second.count(event->name) != 0) changed = true;
        }
    }
    return changed;
}
