// Loading of the pattern lists and pattern files, and the shape of a volley.
#include "enemies/danmaku_loader.h"

#include <cstring>
#include <string>

#include "core/play_field.h"

static PatternDef pattern_table[kMaxEnemies][kMaxPatterns];
// handed out for an index outside the table; blanked on every such request
static PatternDef outside_entry;

// Read buffers of the pattern lists, the same for every enemy's list: a line that fails to read
// leaves the value the previous list put here. The pattern file names are kept by position, so a
// "load=" line that fails names the file the previous list had at that position.
static struct {
    char pattern_names[kMaxPatterns][kPathSize];
    int no;
    int type;
    int hp[2];
    int reverse;
    int lock;
    int set_on;
    int stay;
    int set;
    int theta;
} list_buffers;

// Read buffers of the pattern files, the same for every pattern file of every enemy.
static struct {
    int num[2];
    int alternate;
    int wide;
    int count;
    int spd;
    int accel;
    int theta_move;
    int theta_plus[2];
    int accel_plus[2];
    int set_theta_plus;
    int set_accel_plus;
} pattern_buffers;

// An entry's lines of the pattern list after its "load=" line, in file order.
static const CheckedLine kListEntryLines[] = {
    {{"no=%d\n", list_buffers.no}},
    {{"type=%d\n", list_buffers.type}, {"type", 0, kBulletKinds - 1, "the entry never fires"}},
    {{"hp=%d,%d\n", list_buffers.hp}},
    {{"reverse=%d\n", list_buffers.reverse}},
    {{"lock=%d\n", list_buffers.lock}},
    {{"set_on=%d\n", list_buffers.set_on}},
    {{"stay=%d\n", list_buffers.stay}},
    {{"set=%d\n", list_buffers.set}},
    {{"theta=%d\n", list_buffers.theta}},
};

// The lines of a pattern file, in file order.
static const CheckedLine kPatternLines[] = {
    {{"num=%d,%d\n", pattern_buffers.num}},
    {{"alternate=%d\n", pattern_buffers.alternate}},
    {{"wide=%d\n", pattern_buffers.wide}},
    {{"count=%d\n", pattern_buffers.count}, {"count", 1, 2147483647, "the entry never fires"}},
    {{"spd=%d\n", pattern_buffers.spd}},
    {{"accel=%d\n", pattern_buffers.accel}},
    {{"theta_move=%d\n", pattern_buffers.theta_move}},
    {{"theta_plus=%d,%d\n", pattern_buffers.theta_plus}},
    {{"accel_plus=%d,%d\n", pattern_buffers.accel_plus}},
    {{"set_theta_plus=%d\n", pattern_buffers.set_theta_plus}},
    {{"set_accel_plus=%d\n", pattern_buffers.set_accel_plus}},
};

void ClearPatterns() {
    std::memset(pattern_table, 0, sizeof pattern_table);
    list_buffers = {};
    pattern_buffers = {};
}

const PatternDef& GetPattern(int enemy, int entry) { return PatternToFill(enemy, entry); }

PatternDef& PatternToFill(int enemy, int entry) {
    if (enemy < 0 || enemy >= kMaxEnemies || entry < 0 || entry >= kMaxPatterns) {
        std::memset(&outside_entry, 0, sizeof outside_entry);
        return outside_entry;
    }
    return pattern_table[enemy][entry];
}

static const PatternDef kBlankPatterns[kMaxPatterns] = {};

const PatternDef* PatternsOf(int enemy) {
    if (enemy < 0 || enemy >= kMaxEnemies) return kBlankPatterns;
    return pattern_table[enemy];
}

const PatternDef& PatternEntry(const PatternDef* patterns, int entry) {
    if (entry < 0 || entry >= kMaxPatterns) return kBlankPatterns[0];
    return patterns[entry];
}

// A fan never needs more bullets than a pool holds; the bound also keeps num1 + alternate from
// overflowing.
static int ClampFan(int value) {
    if (value > kPoolSlots) return kPoolSlots;
    if (value < -kPoolSlots) return -kPoolSlots;
    return value;
}

// Returns the line `set_on` was read from, for --check-data.
static int ReadListEntry(DataFile* list, PatternDef* entry, int n) {
    int set_on_line = 0;
    for (const CheckedLine& line : kListEntryLines) {
        ScanDataLine(list, line.line, line.range);
        if (line.line.numbers == &list_buffers.set_on) set_on_line = list->read_line;
    }

    entry->listed = true;
    entry->index = n;
    entry->no = list_buffers.no;
    entry->type = list_buffers.type;
    entry->hp_upper = list_buffers.hp[0];
    entry->hp_lower = list_buffers.hp[1];
    entry->reverse = list_buffers.reverse;
    entry->lock = list_buffers.lock;
    entry->set_on = list_buffers.set_on;
    entry->stay = list_buffers.stay;
    entry->set = list_buffers.set;
    // in doubles: a `theta` near the 32-bit limit must not overflow
    entry->direction = static_cast<double>(list_buffers.theta) - kAngleUp;
    return set_on_line;
}

// For --check-data: where entry n's `set_on` (just read) points.
static void NoteOrigin(const DataFile* list, int line, const PatternDef* entries, int n,
                       int enemy) {
    if (!CheckingData()) return;
    const auto note = [&](const std::string& message) {
        NoteDataFinding(list->path, line, message);
    };
    const int set_on = entries[n].set_on;
    if (set_on >= kMaxParts) {
        note("set_on " + std::to_string(set_on) + " names no part (0..29): the entry never fires");
    } else if (set_on >= 0) {
        if (!EnemyToFill(enemy).parts[set_on].has_block) {
            note("set_on " + std::to_string(set_on) + " names a part this enemy does not have");
        }
    } else if (n + set_on < 0) {
        note("set_on " + std::to_string(set_on) +
             " points before the first entry: the entry never fires");
    } else if (entries[n + set_on].no != entries[n].no) {
        note("set_on " + std::to_string(set_on) + " points at entry " + std::to_string(n + set_on) +
             " of another step (no " + std::to_string(entries[n + set_on].no) +
             "): it never fires");
    }
}

static void ReadPatternFile(DataFile* file, PatternDef* entry) {
    for (const CheckedLine& line : kPatternLines) ScanDataLine(file, line.line, line.range);

    entry->num1 = ClampFan(pattern_buffers.num[0]);
    entry->num2 = ClampFan(pattern_buffers.num[1]);
    entry->alternate = ClampFan(pattern_buffers.alternate);
    entry->wide = pattern_buffers.wide;
    entry->count = pattern_buffers.count;
    entry->spd = pattern_buffers.spd;
    // the file gives tenths of a pixel per frame; multiplied, not divided, so the values are the
    // same doubles the original game used
    entry->accel = pattern_buffers.accel * 0.1;
    entry->theta_move = pattern_buffers.theta_move;
    entry->theta_plus1 = pattern_buffers.theta_plus[0];
    entry->theta_plus2 = pattern_buffers.theta_plus[1];
    entry->accel_plus1 = pattern_buffers.accel_plus[0] * 0.1;
    entry->accel_plus2 = pattern_buffers.accel_plus[1] * 0.1;
    entry->set_theta_plus = pattern_buffers.set_theta_plus;
    entry->set_accel_plus = pattern_buffers.set_accel_plus * 0.1;
    if (entry->reverse == 1) {
        // only the turning is mirrored; the base direction and the speeds stay
        entry->theta_move = -entry->theta_move;
        entry->theta_plus1 = -entry->theta_plus1;
        entry->theta_plus2 = -entry->theta_plus2;
        entry->set_theta_plus = -entry->set_theta_plus;
    }
}

// Decides which entries may fire, and keeps `type` and `set_on` inside their tables so that no
// later step can index outside them even when it forgets to look at can_fire.
static void CheckEntries(PatternDef* entries, int count) {
    for (int m = 0; m < count; m++) {
        PatternDef& entry = entries[m];
        bool can_fire = entry.count >= 1;
        if (entry.type < 0 || entry.type >= kBulletKinds) {
            entry.type = 0;
            can_fire = false;
        }
        if (entry.set_on >= kMaxParts) {
            entry.set_on = 0;
            can_fire = false;
        } else if (entry.set_on < 0) {
            const int source = m + entry.set_on;
            if (source < 0) {
                entry.set_on = 0;
                can_fire = false;
            } else if (entries[source].can_fire == 0) {
                // its origins are the source's bullets, which never come
                can_fire = false;
            }
        }
        entry.can_fire = can_fire ? 1 : 0;
    }
}

void LoadPatterns(int enemy, const char* list_path) {
    if (enemy < 0 || enemy >= kMaxEnemies) return;
    PatternDef* entries = pattern_table[enemy];
    DataFile list;
    if (!OpenDataFile(list_path, &list)) {
        LogMissingFile(list_path);
        return;
    }
    int n = 0;
    while (n < kMaxPatterns) {
        if (ScanDataOrEnd(&list, "load=%s\n", list_buffers.pattern_names[n]) == kEndOfFile) break;
        const int set_on_line = ReadListEntry(&list, &entries[n], n);
        NoteOrigin(&list, set_on_line, entries, n, enemy);
        n++;
    }
    if (n == kMaxPatterns) NoteUnreadEntries(&list, kMaxPatterns, "entries");
    for (int m = 0; m < n; m++) {
        DataFile pattern;
        if (!OpenDataFile(list_buffers.pattern_names[m], &pattern)) {
            // the remaining entries keep zero pattern values, so a `count` of 0: they never fire
            LogMissingFile(list_buffers.pattern_names[m]);
            break;
        }
        ReadPatternFile(&pattern, &entries[m]);
    }
    CheckEntries(entries, n);
}

int PatternFanSize(const PatternDef& entry, int volley) {
    return entry.num1 + (volley % 2 != 0 ? entry.alternate : 0);
}

double PatternFanOffset(const PatternDef& entry, int volley) {
    if (entry.wide == 0) return 0.0;
    const int fan = entry.num1 + (entry.alternate == 1 && volley % 2 != 0 ? 1 : 0);
    double offset = -(fan / 2) * entry.theta_plus1;
    if (fan % 2 == 0) offset += entry.theta_plus1 / 2;
    return offset;
}
