// Formatted reads with the data files' exact matching rules, list files and the load-error log.
#include "core/data_files.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>

#include "core/file_io.h"

namespace {

// What a read that stops early means for --check-data.
enum class ReadKind {
    // Used by ScanData, ScanNumberTargets and ScanDataLine: an end of file or a mismatch before
    // every field is filled is always reported.
    kExpected,  // every field must be read
    // Stays quiet only when the file ends before the first field. A read that filled some fields
    // and then met the end is still reported. ReadPathList reads its entries this way.
    kOrEnd,     // the end of the file is the normal stop
    // Stays quiet when nothing was filled and either the file ended or the read consumed nothing.
    // A mismatch found after part of the key was consumed is still reported.
    kIfPresent  // the line may be absent
};

// Non-null turns checking on: ScanFields then records read lines, failed reads and word origins.
// Set through SetDataFindingHook.
DataFindingHook finding_hook = nullptr;
bool load_log_muted = false;
// Set by RecordOpenedDataFiles. Each path that opens is appended to the caller's vector, which
// must outlive the recording.
std::vector<std::string>* opened_files = nullptr;
// the file and line each "%s" buffer was last filled from, while checking
std::map<const char*, std::pair<std::string, int>> word_origins;

}  // namespace

// Position, path and read line are reset first. On failure the bytes are cleared as well, so any
// read of this file meets the end at once.
bool OpenDataFile(const char* path, DataFile* file) {
    file->pos = 0;
    file->path = path;
    file->read_line = 0;
    if (!ReadWholeFile(path, &file->bytes)) {
        file->bytes.clear();
        return false;
    }
    if (opened_files != nullptr) opened_files->push_back(path);
    // an editor on Linux may have saved the file with a UTF-8 byte-order mark
    if (file->bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) file->pos = 3;
    return true;
}

// The six whitespace bytes of the C locale, with no dependence on the current locale. Peek's -1 is
// not among them, so SkipSpace stops at the end.
static bool IsSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The byte is widened as unsigned, so bytes above 0x7F (Shift-JIS lead bytes, for instance) stay
// apart from the end marker -1.
static int Peek(const DataFile* file) {
    if (file->pos >= file->bytes.size()) return -1;
    return static_cast<unsigned char>(file->bytes[file->pos]);
}

static void SkipSpace(DataFile* file) {
    while (IsSpace(Peek(file))) file->pos++;
}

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
        // A sign as the file's last byte counts as the end of file, not as a mismatch.
        if (c < 0) return FieldResult::kEnd;
    }
    // The position is left on the non-digit (after any sign), so the failed-read report shows it.
    if (c < '0' || c > '9') return FieldResult::kMismatch;
    int64_t magnitude = 0;
    while (c >= '0' && c <= '9') {
        // saturate rather than overflow; anything past 32 bits is clamped below anyway
        if (magnitude <= INT64_C(1) << 40) magnitude = magnitude * 10 + (c - '0');
        file->pos++;
        c = Peek(file);
    }
    // Worked example: "-5000000000" gives a magnitude of 5000000000, and the result is clamped to
    // INT32_MIN.
    int64_t result = negative ? -magnitude : magnitude;
    if (result > INT32_MAX) result = INT32_MAX;
    if (result < INT32_MIN) result = INT32_MIN;
    *value = result;
    return FieldResult::kFilled;
}

// Keeps at most kPathSize - 1 bytes plus the terminator, so `out` needs kPathSize bytes.
static FieldResult ReadWord(DataFile* file, char* out) {
    SkipSpace(file);
    if (Peek(file) < 0) return FieldResult::kEnd;
    int length = 0;
    int c;
    while ((c = Peek(file)) >= 0 && !IsSpace(c)) {
        // a longer word is cut; the rest is skipped so the next key still lines up
        if (length < kPathSize - 1) out[length++] = static_cast<char>(c);
        file->pos++;
    }
    out[length] = '\0';
    return FieldResult::kFilled;
}

static int LineAt(const DataFile* file, size_t pos) {
    const size_t end = std::min(pos, file->bytes.size());
    int line = 1;
    for (size_t i = 0; i < end; i++) {
        if (file->bytes[i] == '\n') line++;
    }
    return line;
}

// The key of a format ("sx=" of "sx=%d,%d...") and its number of fields.
static std::string FormatKey(const char* format, int* fields) {
    std::string key;
    const char* f = format;
    while (*f != '\0' && *f != '%' && *f != '\n') key += *f++;
    *fields = 0;
    for (; *f != '\0'; f++) {
        if (*f == '%') (*fields)++;
    }
    return key;
}

// "the values are carried over" for a read of `fields` fields that filled `filled`.
static std::string CarriedOver(int fields, int filled) {
    if (fields == 1) return "its value is carried over from an earlier read";
    if (filled + 1 == fields) {
        return "value " + std::to_string(fields) + " is carried over from an earlier read";
    }
    if (filled == 0) {
        return "all " + std::to_string(fields) + " values are carried over from an earlier read";
    }
    return "values " + std::to_string(filled + 1) + " to " + std::to_string(fields) +
           " are carried over from an earlier read";
}

// Reads that failed where the previous one failed, consuming nothing: one bad line stops every
// read after it, so these are told as one finding.
static void FlushBlockedReads(DataFile* file) {
    if (file->blocked_count == 0) return;
    std::string message = "the next " + std::to_string(file->blocked_count) +
                          " reads stop here too (" + file->blocked_keys;
    if (file->blocked_count > 6) message += ", ...";
    message += "): their values are carried over from earlier reads";
    NoteDataFinding(file->path, file->blocked_line, message);
    file->blocked_count = 0;
    file->blocked_keys.clear();
}

// A failure that starts where the last one left off, and consumes nothing, only joins the blocked
// run. Any other failure first flushes that run and is then reported alone.
static void NoteFailedRead(DataFile* file, const char* format, int filled, bool ended,
                           size_t start) {
    int fields = 0;
    const std::string key = FormatKey(format, &fields);
    if (start == file->blocked_at && file->pos == start) {
        if (file->blocked_count < 6) {
            if (file->blocked_count > 0) file->blocked_keys += ", ";
            file->blocked_keys += "\"" + key + "\"";
        }
        file->blocked_count++;
        return;
    }
    FlushBlockedReads(file);
    std::string message;
    int line = 0;
    if (ended && filled == 0) {
        message = "the file ends before \"" + key + "\"";
        line = LineAt(file, file->bytes.size());
    } else {
        // shown from where the read began, so a key that only starts right is seen whole
        size_t first = start;
        while (first < file->bytes.size() &&
               IsSpace(static_cast<unsigned char>(file->bytes[first])))
            first++;
        size_t line_end = file->bytes.find_first_of("\r\n", first);
        if (line_end == std::string::npos) line_end = file->bytes.size();
        const std::string found = file->bytes.substr(first, std::min<size_t>(line_end - first, 40));
        message = "expected \"" + key + "\", found \"" + found + "\"";
        line = LineAt(file, first);
    }
    NoteDataFinding(file->path, line, message + ": " + CarriedOver(fields, filled));
    // Remembers where this failure left the position, so that the next read which starts there and
    // moves nothing is counted as blocked.
    file->blocked_at = file->pos;
    file->blocked_line = line;
}

// A run still blocked when the file goes out of scope is reported here.
DataFile::~DataFile() { FlushBlockedReads(this); }

// Where the fields of one read go: the caller's arguments, or a list of number targets.
struct FieldTargets {
    va_list* args = nullptr;
    int* const* numbers = nullptr;
    int count = 0;

    int* Number() {
        // Arguments are taken in format order, and only for fields that filled. Scanning stops at
        // the first field that does not fill, so the order never slips.
        if (args != nullptr) return va_arg(*args, int*);
        return count-- > 0 ? *numbers++ : nullptr;
    }
    long* LongNumber() { return args != nullptr ? va_arg(*args, long*) : nullptr; }
    char* Word() { return args != nullptr ? va_arg(*args, char*) : nullptr; }
};

// Whitespace in the format skips any amount of whitespace in the data, including none. Other
// literal bytes must match exactly. The first end or mismatch stops the read. Returns the fields
// filled, or kEndOfFile when the file ends before any field is filled.
static int ScanFields(DataFile* file, ReadKind kind, const char* format, FieldTargets targets) {
    const bool checking = finding_hook != nullptr;
    const size_t start = file->pos;
    if (checking) {
        // the line the read begins on, after the blank space the last read's line break skips
        size_t first = start;
        while (first < file->bytes.size() &&
               IsSpace(static_cast<unsigned char>(file->bytes[first])))
            first++;
        // NoteDataFinding(file, ...) reports this line, so a range check made after the read
        // points at the line of its key.
        file->read_line = LineAt(file, first);
    }
    int filled = 0;
    bool ended = false;
    bool mismatched = false;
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
            int* out = result == FieldResult::kFilled ? targets.Number() : nullptr;
            if (out != nullptr) *out = static_cast<int>(value);
        } else if (*f == 'l' && f[1] == 'd') {
            f++;
            int64_t value = 0;
            result = ReadNumber(file, &value);
            long* out = result == FieldResult::kFilled ? targets.LongNumber() : nullptr;
            if (out != nullptr) *out = static_cast<long>(value);
        } else if (*f == 's') {
            char word[kPathSize];
            result = ReadWord(file, word);
            char* out = result == FieldResult::kFilled ? targets.Word() : nullptr;
            if (out != nullptr) {
                std::strcpy(out, word);
                // Keyed by buffer address, so a later fill of the same buffer replaces the origin.
                // The line recorded is the one the word ends on.
                if (checking) word_origins[out] = {file->path, LineAt(file, file->pos)};
            }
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
    if (checking) {
        const bool quiet =
            (kind == ReadKind::kOrEnd && ended && filled == 0) ||
            (kind == ReadKind::kIfPresent && filled == 0 && (ended || file->pos == start));
        if ((ended || mismatched) && !quiet) {
            NoteFailedRead(file, format, filled, ended, start);
        } else {
            FlushBlockedReads(file);
            // npos means no later failure can count as blocked until a new failure sets the
            // position again.
            file->blocked_at = std::string::npos;
        }
    }
    // Worked example: "sx=%d,%d" at the end of the file returns kEndOfFile. One number filled
    // before the end returns 1.
    if (ended && filled == 0) return kEndOfFile;
    return filled;
}

int ScanData(DataFile* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = ScanFields(file, ReadKind::kExpected, format, {&args});
    va_end(args);
    return result;
}

int ScanDataOrEnd(DataFile* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = ScanFields(file, ReadKind::kOrEnd, format, {&args});
    va_end(args);
    return result;
}

int ScanDataIfPresent(DataFile* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = ScanFields(file, ReadKind::kIfPresent, format, {&args});
    va_end(args);
    return result;
}

int ScanNumberTargets(DataFile* file, const char* format, int* const* targets, int count) {
    return ScanFields(file, ReadKind::kExpected, format, {nullptr, targets, count});
}

// A word target wins over a long target, which wins over the number list. The list is cut to
// kMaxLineNumbers targets.
int ScanDataLine(DataFile* file, const DataLine& line) {
    if (line.word != nullptr) return ScanData(file, line.format, line.word);
    if (line.long_number != nullptr) return ScanData(file, line.format, line.long_number);
    int* targets[kMaxLineNumbers];
    const int count = std::min(line.count, kMaxLineNumbers);
    for (int i = 0; i < count; i++) targets[i] = &line.numbers[i];
    return ScanNumberTargets(file, line.format, targets, count);
}

// The check runs even when the read failed, so it looks at the value carried over from before.
// Only the first number of a list is checked.
int ScanDataLine(DataFile* file, const DataLine& line, const ValueRange& range) {
    const int result = ScanDataLine(file, line);
    if (range.name == nullptr) return result;
    if (line.long_number != nullptr) {
        NoteIfOutside(file, range.name, *line.long_number, range.low, range.high,
                      range.consequence);
    } else if (line.numbers != nullptr) {
        NoteIfOutside(file, range.name, line.numbers[0], range.low, range.high, range.consequence);
    }
    return result;
}

// Each entry is emptied before its read, so a line that does not match still takes a slot and
// leaves it empty.
int ReadPathList(DataFile* file, char (*paths)[kPathSize], int capacity) {
    int count = 0;
    while (count < capacity) {
        paths[count][0] = '\0';
        if (ScanDataOrEnd(file, "load=%s\n", paths[count]) == kEndOfFile) break;
        count++;
    }
    // Filling every slot only leads to a finding when non-space data remains after the last entry
    // read.
    if (count == capacity) NoteUnreadEntries(file, capacity, "entries");
    return count;
}

// Truncates the log and writes its header, but only for a log path inside the game folder.
void StartLoadErrorLog() {
    if (!InsideGameFolder(kLoadErrorLogPath)) return;
    FILE* log = std::fopen(kLoadErrorLogPath, "wb");
    if (log == nullptr) return;
    std::fputs("Load error check\n\n", log);
    std::fclose(log);
}

void MuteLoadLog(bool muted) { load_log_muted = muted; }

void RecordOpenedDataFiles(std::vector<std::string>* record) { opened_files = record; }

void LogLine(const char* text) {
    if (load_log_muted) return;
    // a log that cannot be written (no data folder) must not stop the loading
    AppendToFile(kLoadErrorLogPath, text);
}

void LogMissingFile(const char* path) {
    NoteDataFinding(path, 0, "cannot be opened (data/error.txt names it too)");
    std::string line = "FILE NAME -> ";
    line += path;
    line += '\n';
    LogLine(line.c_str());
}

// Returns false only when the list itself cannot be opened. An entry that cannot be opened is
// logged and skipped, but it still counts in `*count` and keeps its index.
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
        // Declared inside the loop, so each entry's blocked reads are flushed before the next file
        // opens.
        DataFile entry;
        if (!OpenDataFile(paths[i], &entry)) {
            LogMissingFile(paths[i]);
            continue;
        }
        if (read_entry != nullptr) read_entry(i, &entry);
    }
    return true;
}

// Clearing the map drops origins recorded for buffers in an earlier check.
void SetDataFindingHook(DataFindingHook hook) {
    finding_hook = hook;
    word_origins.clear();
}

bool CheckingData() { return finding_hook != nullptr; }

void NoteDataFinding(const std::string& path, int line, const std::string& message) {
    if (finding_hook != nullptr) finding_hook(path, line, message);
}

void NoteDataFinding(const DataFile* file, const std::string& message) {
    NoteDataFinding(file->path, file->read_line, message);
}

// A `high` of INT32_MAX or more means no upper bound. With low 1 and value 0 the message reads
// "<key> 0 is below 1: <consequence>".
void NoteIfOutside(const DataFile* file, const char* key, long value, long low, long high,
                   const char* consequence) {
    if (finding_hook == nullptr || (value >= low && value <= high)) return;
    const std::string range = high >= INT32_MAX
                                  ? "below " + std::to_string(low)
                                  : "outside " + std::to_string(low) + ".." + std::to_string(high);
    NoteDataFinding(
        file, std::string(key) + " " + std::to_string(value) + " is " + range + ": " + consequence);
}

// Worked examples: 3 is reported as below 5, 12 as not a multiple of 5, and 10 passes silently.
void NoteStripPeriod(const DataFile* file, const char* key, int period) {
    if (finding_hook == nullptr) return;
    const std::string what = std::string(key) + " " + std::to_string(period);
    if (period < 5) {
        NoteDataFinding(file, what + " is below 5: the game takes 5");
    } else if (period % 5 != 0) {
        NoteDataFinding(file, what + " is not a multiple of 5: the last cell shows longer");
    }
}

// The reported line is the first non-space byte after the last read. Nothing is said when only
// whitespace remains.
void NoteUnreadEntries(const DataFile* file, int capacity, const char* what) {
    if (finding_hook == nullptr) return;
    size_t pos = file->pos;
    while (pos < file->bytes.size() && IsSpace(static_cast<unsigned char>(file->bytes[pos]))) pos++;
    if (pos >= file->bytes.size()) return;
    NoteDataFinding(file->path, LineAt(file, pos),
                    "only " + std::to_string(capacity) + " " + what +
                        " are read; this line and the ones after it are ignored");
}

// Looked up by buffer address, so only the exact buffer that a "%s" read filled while checking is
// found.
bool WordOrigin(const char* buffer, std::string* path, int* line) {
    const auto found = word_origins.find(buffer);
    if (found == word_origins.end()) return false;
    *path = found->second.first;
    *line = found->second.second;
    return true;
}
