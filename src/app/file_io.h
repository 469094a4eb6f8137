// Host file access for the game's text files: paths written on Windows, and crash-safe writes.
#pragma once

#include <cstdio>
#include <string>

// A path read from a data file may use '\' as its separator; the host wants '/'.
std::string HostPath(const char* path);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const char* path, std::string* bytes);

// Replaces `path` with `bytes`: written to a temporary file in the same folder, flushed to disk,
// then renamed over the old file, so a crash or a full disk leaves the old content or the new one,
// never a mix. false (and the old file untouched) when any step fails.
bool WriteFileAtomic(const char* path, const std::string& bytes);

// Appends bytes to a file (created when missing); false when it cannot be opened or written.
bool AppendToFile(const char* path, const std::string& bytes);
