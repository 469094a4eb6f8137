// Formatted reads with the data files' exact matching rules, list files and the load-error log.
#include "app/data_files.h"

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "app/file_io.h"

// Resets pos before reading so a failed open leaves nothing to read; the bytes are also cleared
// because ReadWholeFile can fail after appending part of a file, and every later read then reports
// the end.
bool OpenDataFile(const char* path, DataFile* file) {
    file->pos = 0;
    if (!ReadWholeFile(path, &file->bytes)) {
        file->bytes.clear();
        return false;
    }
    // an editor on Linux may have saved the file with a UTF-8 byte-order mark
    if (file->bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) file->pos = 3;
    return true;
}

static bool IsSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Bytes come back as 0 to 255, so a byte at or above 0x80 is never mistaken for the -1 that marks
// the end.
static int Peek(const DataFile* file) {
    if (file->pos >= file->bytes.size()) return -1;
    return static_cast<unsigned char>(file->bytes[file->pos]);
}

static void SkipSpace(DataFile* file) {
    while (IsSpace(Peek(file))) file->pos++;
}

// kEnd makes ScanData stop and, with no field filled yet, report kEndOfFile; kMismatch stops it
// with the count so far.
enum class FieldResult { kFilled, kMismatch, kEnd };

// Optional sign and decimal digits; the sign stays consumed when no digit follows it.
static FieldResult ReadNumber(DataFile* file, int64_t* value) {
    SkipSpace(file);
    int c = Peek(file);
    if (c < 0) return FieldResult::kEnd;
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        file->pos++;
        c = Peek(file);
        // A sign as the last byte of the file counts as the end, not as a mismatch.
        if (c < 0) return FieldResult::kEnd;
    }
    if (c < '0' || c > '9') return FieldResult::kMismatch;
    int64_t magnitude = 0;
    while (c >= '0' && c <= '9') {
        // saturate rather than overflow; anything past 32 bits is clamped below anyway
        if (magnitude <= INT64_C(1) << 40) magnitude = magnitude * 10 + (c - '0');
        file->pos++;
        c = Peek(file);
    }
    int64_t result = negative ? -magnitude : magnitude;
    // Digits past the saturation point are still consumed; the result is then clamped to int, so
    // "-3000000000" reads as INT32_MIN and "99999999999" as INT32_MAX.
    if (result > INT32_MAX) result = INT32_MAX;
    if (result < INT32_MIN) result = INT32_MIN;
    *value = result;
    return FieldResult::kFilled;
}

static FieldResult ReadWord(DataFile* file, char* out) {
    SkipSpace(file);
    // At the end nothing is written to out.
    if (Peek(file) < 0) return FieldResult::kEnd;
    int length = 0;
    int c;
    while ((c = Peek(file)) >= 0 && !IsSpace(c)) {
        // a longer word is cut; the rest is skipped so the next key still lines up
        if (length < kPathSize - 1) out[length++] = static_cast<char>(c);
        file->pos++;
    }
    // length stops at kPathSize - 1 (255), so the terminator always fits.
    out[length] = '\0';
    return FieldResult::kFilled;
}

int ScanData(DataFile* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int filled = 0;
    bool ended = false;
    bool mismatched = false;
    // The walk stops at the first end or mismatch, so va_arg is taken only for fields that are
    // read, in format order.
    for (const char* f = format; *f != '\0' && !ended && !mismatched; f++) {
        if (IsSpace(static_cast<unsigned char>(*f))) {
            SkipSpace(file);
            continue;
        }
        if (*f != '%') {
            const int c = Peek(file);
            if (c < 0) {
                ended = true;
            } else if (c != static_cast<unsigned char>(*f)) {
                mismatched = true;
            } else {
                file->pos++;
            }
            continue;
        }
        f++;
        FieldResult result;
        if (*f == 'd') {
            int64_t value = 0;
            result = ReadNumber(file, &value);
            if (result == FieldResult::kFilled) *va_arg(args, int*) = static_cast<int>(value);
        } else if (*f == 'l' && f[1] == 'd') {
            f++;
            int64_t value = 0;
            result = ReadNumber(file, &value);
            if (result == FieldResult::kFilled) *va_arg(args, long*) = static_cast<long>(value);
        } else if (*f == 's') {
            // Read into a local buffer and copied only when filled, so an unfilled destination
            // keeps its old contents.
            char word[kPathSize];
            result = ReadWord(file, word);
            if (result == FieldResult::kFilled) std::strcpy(va_arg(args, char*), word);
        } else {
            // formats are written by us; an unknown conversion is a programming mistake
            result = FieldResult::kMismatch;
        }
        if (result == FieldResult::kFilled) {
            filled++;
        } else if (result == FieldResult::kEnd) {
            ended = true;
        } else {
            mismatched = true;
        }
    }
    va_end(args);
    // For "load=%s\n" on an exhausted file the first literal meets the end and -1 comes back;
    // after a mismatch with nothing filled the result is 0, not -1.
    if (ended && filled == 0) return kEndOfFile;
    return filled;
}

int ReadPathList(DataFile* file, char (*paths)[kPathSize], int capacity) {
    int count = 0;
    while (count < capacity) {
        // Cleared first so an entry whose read fills nothing is an empty path rather than what the
        // buffer held.
        paths[count][0] = '\0';
        // Only kEndOfFile stops the list; a result of 0 is counted.
        if (ScanData(file, "load=%s\n", paths[count]) == kEndOfFile) break;
        count++;
    }
    return count;
}

void StartLoadErrorLog() {
    // "wb" truncates any earlier log.
    FILE* log = std::fopen(kLoadErrorLogPath, "wb");
    if (log == nullptr) return;
    std::fputs("Load error check\n\n", log);
    std::fclose(log);
}

void LogLine(const char* text) {
    // a log that cannot be written (no data folder) must not stop the loading
    AppendToFile(kLoadErrorLogPath, text);
}

void LogMissingFile(const char* path) {
    std::string line = "FILE NAME -> ";
    line += path;
    line += '\n';
    LogLine(line.c_str());
}

// *count is zeroed first so a missing list reports no entries; entries whose files do not open
// still count and keep their paths, and read_entry gets each index so it can fill arrays parallel
// to paths.
bool LoadListedFiles(const char* list_path, char (*paths)[kPathSize], int capacity, int* count,
                     ReadEntryFn read_entry) {
    *count = 0;
    DataFile list;
    if (!OpenDataFile(list_path, &list)) {
        LogMissingFile(list_path);
        return false;
    }
    *count = ReadPathList(&list, paths, capacity);
    for (int i = 0; i < *count; i++) {
        DataFile entry;
        if (!OpenDataFile(paths[i], &entry)) {
            LogMissingFile(paths[i]);
            continue;
        }
        if (read_entry != nullptr) read_entry(i, &entry);
    }
    return true;
}
