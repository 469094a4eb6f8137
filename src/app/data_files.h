// The reading conventions shared by every data file (formatted reads in a fixed key order, list
// files of paths) and the load-error log data/error.txt.
#pragma once

#include <string>

// Every path or word read from a data file lives in a buffer of this size (255 bytes + NUL).
constexpr int kPathSize = 256;
// What a formatted read returns when the file ended before anything was read or mismatched.
constexpr int kEndOfFile = -1;

// A data file, read whole when opened; reads go on from `pos`.
struct DataFile {
    std::string bytes;
    size_t pos = 0;
};

// Opens a data file by the path as written ('\' allowed); false when it cannot be opened.
bool OpenDataFile(const char* path, DataFile* file);

// One formatted read, like fscanf over the file:
// - a literal character of the format must equal the next character of the file;
// - "%d" (int*) and "%ld" (long*) skip white space, then read an optional sign and decimal digits
//   (a value beyond 32 bits saturates);
// - "%s" (char* of kPathSize bytes) skips white space, then reads a word up to the next white
//   space; a word longer than 255 bytes is cut to 255 and the rest of it is skipped;
// - white space in the format (the final "\n") skips any run of white space, including none.
// At the first character that does not match, the read stops and leaves that character unread;
// fields not yet filled keep their values. Returns the number of fields filled, or kEndOfFile
// when the file ended before the first field was filled and before any mismatch.
int ScanData(DataFile* file, const char* format, ...) __attribute__((format(scanf, 2, 3)));

// Reads "load=%s\n" lines into paths[0..] until a read reports end of file or `capacity` entries
// were read; returns the entry count. A read that fails without reaching the end of the file
// still counts, with an empty path (and, consuming nothing, repeats until the capacity).
int ReadPathList(DataFile* file, char (*paths)[kPathSize], int capacity);

// ---- The load-error log ----

constexpr const char* kLoadErrorLogPath = "data/error.txt";

// Truncates the log and writes its header. A log that cannot be opened is skipped silently.
void StartLoadErrorLog();
// Appends `text` as it is: open, write, close, so the log is complete up to the last step reached.
void LogLine(const char* text);
// Appends "FILE NAME -> <path>\n".
void LogMissingFile(const char* path);

// ---- List loading shared by the families ----

// Reads the list file at `list_path` into paths and returns true; when it cannot be opened,
// logs its name and returns false (*count 0). Then, for every entry, opens the entry's file and
// hands it to read_entry (may be null), or logs the entry's path when it cannot be opened.
using ReadEntryFn = void (*)(int index, DataFile* file);
bool LoadListedFiles(const char* list_path, char (*paths)[kPathSize], int capacity, int* count,
                     ReadEntryFn read_entry);
