// Watching files for changes (inotify): the test battle's --watch reloads when a file its data
// came from is saved. Each watched file's folder is watched, so a save that writes a new file and
// renames it over the old one (what most editors do) is seen as well as a write in place.
#pragma once

#include <string>
#include <vector>

// Watches these host paths from now on, instead of any watched before. false when the system
// gives no watch at all (the files are then simply not watched).
bool WatchFiles(const std::vector<std::string>& host_paths);
// Whether a watched file was written, replaced, created or deleted since the last call. Never
// waits: it reads what the system queued.
bool WatchedFileChanged();
void StopWatching();
