// The reading conventions shared by every data file (formatted reads in a fixed key order, list
// files of paths) and the load-error log data/error.txt.
#pragma once

#include <string>
#include <vector>
#include <type_traits>

// Every path or word read from a data file lives in a buffer of this size (255 bytes + NUL).
constexpr int kPathSize = 256;
// What a formatted read returns when the file ended before anything was read or mismatched.
constexpr int kEndOfFile = -1;

// A data file, read whole when opened; reads go on from `pos`.
struct DataFile {
    std::string bytes;
    size_t pos = 0;
    std::string path;   // as opened, for --check-data's findings
    int read_line = 0;  // line (from 1) where the last read began; kept only while checking
    // --check-data: where the last failed read stopped, and the reads that failed there since
    size_t blocked_at = std::string::npos;
    int blocked_line = 0;
    int blocked_count = 0;
    std::string blocked_keys;

    DataFile() = default;
    DataFile(const DataFile&) = default;
    DataFile(DataFile&&) = default;
    DataFile& operator=(const DataFile&) = default;
    DataFile& operator=(DataFile&&) = default;
    ~DataFile();  // reports the failed reads still held together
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
// The same read where reaching the end of the file is the expected way for a loop to stop: only a
// mismatch is a finding for --check-data.
int ScanDataOrEnd(DataFile* file, const char* format, ...) __attribute__((format(scanf, 2, 3)));
// The same read for a line that may be absent: neither a mismatch that consumed nothing nor the
// end of the file is a finding.
int ScanDataIfPresent(DataFile* file, const char* format, ...) __attribute__((format(scanf, 2, 3)));

// How many "%d" fields a format has; -1 when it has a field of any other kind.
constexpr int CountNumberFields(const char* format) {
    int count = 0;
    for (const char* f = format; *f != '\0'; f++) {
        if (*f != '%') continue;
        if (f[1] != 'd') return -1;
        count++;
        f++;
    }
    return count;
}

// A format of "%d" fields only, at least one and at most N, made from a string literal when the
// program is compiled: a format with more fields than the array it fills does not compile. (Fewer
// is fine: a design's rows of different lengths share one wide buffer.)
template <int N>
struct NumbersFormat {
    const char* text;
    consteval NumbersFormat(const char* format) : text(format) {
        const int fields = CountNumberFields(format);
        if (fields < 1 || fields > N) throw "the format has more %d fields than its array";
    }
};

// A format of exactly one "%s" field and nothing else to fill, checked when compiled.
constexpr bool IsWordFormat(const char* format) {
    int words = 0;
    for (const char* f = format; *f != '\0'; f++) {
        if (*f != '%') continue;
        if (f[1] != 's') return false;
        words++;
        f++;
    }
    return words == 1;
}
struct WordFormat {
    const char* text;
    consteval WordFormat(const char* format) : text(format) {
        if (!IsWordFormat(format)) throw "a word format has exactly one %s";
    }
};

// A format of exactly one "%ld" field (a value that may need more than 32 bits), checked when
// compiled.
constexpr bool IsLongFormat(const char* format) {
    int fields = 0;
    for (const char* f = format; *f != '\0'; f++) {
        if (*f != '%') continue;
        if (f[1] != 'l' || f[2] != 'd') return false;
        fields++;
        f += 2;
    }
    return fields == 1;
}
struct LongFormat {
    const char* text;
    consteval LongFormat(const char* format) : text(format) {
        if (!IsLongFormat(format)) throw "a long format has exactly one %ld";
    }
};

// ScanData for a line of numbers, each field into the next of `targets` (at most `count`).
int ScanNumberTargets(DataFile* file, const char* format, int* const* targets, int count);

// ScanData for a line of numbers into an array that holds every field of the format.
template <int N>
int ScanNumbers(DataFile* file, std::type_identity_t<NumbersFormat<N>> format, int (&numbers)[N]) {
    int* targets[N];
    for (int i = 0; i < N; i++) targets[i] = &numbers[i];
    return ScanNumberTargets(file, format.text, targets, N);
}

// The most numbers one line of any file holds (a design file's rows of positions).
constexpr int kMaxLineNumbers = 22;

// One line of a file read in a fixed key order, with the buffer it fills: a word, numbers or one
// long number. Tables of such lines are made from checked formats, so a line and its buffer
// cannot disagree.
struct DataLine {
    const char* format;
    char* word = nullptr;
    int* numbers = nullptr;
    int count = 0;
    long* long_number = nullptr;

    DataLine(WordFormat word_format, char (&buffer)[kPathSize])
        : format(word_format.text), word(buffer) {}
    DataLine(LongFormat long_format, long& buffer)
        : format(long_format.text), long_number(&buffer) {}
    template <int N>
    DataLine(std::type_identity_t<NumbersFormat<N>> numbers_format, int (&buffer)[N])
        : format(numbers_format.text), numbers(buffer), count(N) {
        static_assert(N <= kMaxLineNumbers);
    }
    DataLine(NumbersFormat<1> numbers_format, int& buffer)
        : format(numbers_format.text), numbers(&buffer), count(1) {}
};

// Reads one line of such a table, as ScanData would.
int ScanDataLine(DataFile* file, const DataLine& line);

// The values --check-data expects of a line's (first) number, and what the game does with one
// outside them. A range without a name checks nothing.
struct ValueRange {
    const char* name = nullptr;  // the value as a finding names it
    long low = 0;
    long high = 0;
    const char* consequence = nullptr;
};

// Reads the line as ScanDataLine does, then notes its value when it is outside the range.
int ScanDataLine(DataFile* file, const DataLine& line, const ValueRange& range);

// A row of a format's table: a line and the range its value is checked against.
struct CheckedLine {
    DataLine line;
    ValueRange range = {};
};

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
// While muted, LogLine writes nothing: a reload during play leaves the start-up's log as it was.
void MuteLoadLog(bool muted);

// While a record is set, every data file opened is appended to it (as the game names it).
void RecordOpenedDataFiles(std::vector<std::string>* record);

// ---- List loading shared by the families ----

// Reads the list file at `list_path` into paths and returns true; when it cannot be opened,
// logs its name and returns false (*count 0). Then, for every entry, opens the entry's file and
// hands it to read_entry (may be null), or logs the entry's path when it cannot be opened.
using ReadEntryFn = void (*)(int index, DataFile* file);
bool LoadListedFiles(const char* list_path, char (*paths)[kPathSize], int capacity, int* count,
                     ReadEntryFn read_entry);

// ---- Findings for --check-data ----
// While a hook is set, the readers report what the game otherwise takes silently: reads that did
// not match (the fields then keep what their buffers held), values outside the ranges the game
// clamps or relies on, entries beyond a capacity and files that cannot be opened. Without a hook
// none of this costs anything. Line 0 means the finding is about the whole file.
using DataFindingHook = void (*)(const std::string& path, int line, const std::string& message);
void SetDataFindingHook(DataFindingHook hook);
bool CheckingData();
void NoteDataFinding(const std::string& path, int line, const std::string& message);
// At the line where the last read of `file` began.
void NoteDataFinding(const DataFile* file, const std::string& message);
// `key` `value` outside low..high, with what the game then does.
void NoteIfOutside(const DataFile* file, const char* key, long value, long low, long high,
                   const char* consequence);
// A loop length of a five-cell strip (lifetime, period, item count) that is below 5 or not a
// multiple of 5: the game then shows a cell for no frame or holds the last cell longer.
void NoteStripPeriod(const DataFile* file, const char* key, int period);
// After a list stopped at its capacity: a finding when anything but blank space is left unread.
void NoteUnreadEntries(const DataFile* file, int capacity, const char* what);
// Where the word now in `buffer` was read: the file and line of the last "%s" read into it.
bool WordOrigin(const char* buffer, std::string* path, int* line);
