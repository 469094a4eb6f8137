// Pattern lists and pattern files: stored values, mirroring, the fan's shape, the capacity, the
// missing files, the entries that must never fire, and junk.
#include "enemies/danmaku_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy_test_util.h"
#include "test_util.h"

namespace {

using enemy_test::Lines;
using test::WriteFile;

class PatternLoader : public enemy_test::ScratchGameTest {
  protected:
    // Every test starts from cleared pattern tables, so entries from an earlier test cannot show
    // through.
    PatternLoader() { ClearPatterns(); }
};

// The nine lines after "load=" of one list entry.
struct ListEntry {
    // By default an entry names the same pattern file with every number zero.
    const char* pattern = "p/fan.txt";
    int no = 0;
    int type = 0;
    int set_on = 0;
    int reverse = 0;
};

// Writes the ten list lines of each entry in a fixed order; hp, lock, stay, set and theta are the
// same for every entry.
std::string ListText(const std::vector<ListEntry>& entries) {
    std::string text;
    for (const ListEntry& e : entries) {
        text += Lines({std::string("load=") + e.pattern, "no=" + std::to_string(e.no),
                       "type=" + std::to_string(e.type), "hp=100,0",
                       "reverse=" + std::to_string(e.reverse), "lock=0",
                       "set_on=" + std::to_string(e.set_on), "stay=0", "set=1", "theta=0"});
    }
    return text;
}

// Writes the eleven lines of a pattern file; only num, alternate and count vary, and every fan
// turns by 10 per bullet.
std::string PatternText(int count, const char* num = "3,1", int alternate = 0) {
    return Lines({std::string("num=") + num, "alternate=" + std::to_string(alternate), "wide=0",
                  "count=" + std::to_string(count), "spd=2", "accel=0", "theta_move=0",
                  "theta_plus=10,0", "accel_plus=0,0", "set_theta_plus=0", "set_accel_plus=0"});
}

TEST_F(PatternLoader, StoresListAndPatternValues) {
    WriteFile("list.txt",
              Lines({"load=p\\fan.txt", "no=2",      "type=7",  "hp=80,40", "reverse=0",
                     "lock=1",          "set_on=0",  "stay=60", "set=5",    "theta=30",
                     "load=p/fan.txt",  "no=2",      "type=7",  "hp=80,40", "reverse=0",
                     "lock=1",          "set_on=-1", "stay=60", "set=5",    "theta=30"}));
    WriteFile("p/fan.txt", Lines({"num=5,2", "alternate=1", "wide=1", "count=10", "spd=3",
                                  "accel=5", "theta_move=2", "theta_plus=15,180", "accel_plus=3,-2",
                                  "set_theta_plus=7", "set_accel_plus=-1"}));
    LoadPatterns(4, "list.txt");
    EXPECT_EQ(Log(), "");
    // Entry 1 chains to entry 0 through set_on -1, a link the loader accepts.
    const PatternDef& d = GetPattern(4, 1);
    const struct {
        const char* field;
        double value;
        double expected;
    } fields[] = {
        {"listed", double(d.listed), 1},
        {"index", double(d.index), 1},
        {"no", double(d.no), 2},
        {"type", double(d.type), 7},
        {"hp upper", d.hp_upper, 80},
        {"hp lower", d.hp_lower, 40},
        {"lock", double(d.lock), 1},
        {"set_on", double(d.set_on), -1},
        {"stay", double(d.stay), 60},
        {"set", double(d.set), 5},
        {"direction is theta - 90", d.direction, -60},
        {"num1", double(d.num1), 5},
        {"num2", double(d.num2), 2},
        {"alternate", double(d.alternate), 1},
        {"wide", double(d.wide), 1},
        {"count", double(d.count), 10},
        {"spd", d.spd, 3},
        // the same doubles as value times 0.1, not value / 10
        {"accel", d.accel, 5 * 0.1},
        {"theta_move", d.theta_move, 2},
        {"theta_plus1", d.theta_plus1, 15},
        {"theta_plus2", d.theta_plus2, 180},
        {"accel_plus1", d.accel_plus1, 3 * 0.1},
        {"accel_plus2", d.accel_plus2, -2 * 0.1},
        {"set_theta_plus", d.set_theta_plus, 7},
        {"set_accel_plus", d.set_accel_plus, -1 * 0.1},
        {"can_fire", double(d.can_fire), 1},
    };
    for (const auto& f : fields) EXPECT_EQ(f.value, f.expected) << f.field;
    // Indices follow the order of entries in the list.
    EXPECT_EQ(GetPattern(4, 0).index, 0);
    EXPECT_FALSE(GetPattern(4, 2).listed);  // not in the list
}

// reverse exactly 1 negates the four turning values; 0, 2 and -1 leave them, and direction, speed
// and acceleration never change.
TEST_F(PatternLoader, ReverseOneMirrorsOnlyTheTurning) {
    WriteFile("p/turn.txt", Lines({"num=1,1", "alternate=0", "wide=0", "count=1", "spd=4",
                                   "accel=-5", "theta_move=3", "theta_plus=10,-20",
                                   "accel_plus=2,2", "set_theta_plus=6", "set_accel_plus=1"}));
    const struct {
        int reverse;
        double sign;
    } cases[] = {{0, 1}, {1, -1}, {2, 1}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reverse);
        WriteFile("list.txt", ListText({{.pattern = "p/turn.txt", .reverse = c.reverse}}));
        LoadPatterns(0, "list.txt");
        const PatternDef& d = GetPattern(0, 0);
        EXPECT_EQ(d.theta_move, 3 * c.sign);
        EXPECT_EQ(d.theta_plus1, 10 * c.sign);
        EXPECT_EQ(d.theta_plus2, -20 * c.sign);
        EXPECT_EQ(d.set_theta_plus, 6 * c.sign);
        // theta=0 gives -90, as direction is theta minus 90.
        EXPECT_EQ(d.direction, -90.0);
        EXPECT_EQ(d.spd, 4.0);
        EXPECT_EQ(d.accel, -5 * 0.1);
        EXPECT_EQ(d.accel_plus1, 2 * 0.1);
        EXPECT_EQ(d.set_accel_plus, 1 * 0.1);
    }
}

// Directions of the bullets of one fan, relative to the base direction (copy 0).
std::vector<double> FanDirections(const PatternDef& d, int volley) {
    std::vector<double> directions;
    // Each bullet's direction is the fan's offset plus its place in the fan times the turning
    // step.
    const double offset = PatternFanOffset(d, volley);
    for (int i = 0; i < PatternFanSize(d, volley); i++)
        directions.push_back(offset + i * d.theta_plus1);
    return directions;
}

TEST(PatternFan, WideCentresTheFan) {
    const struct {
        const char* label;
        int num1;
        int alternate;
        int wide;
        double theta_plus1;
        int volley;
        std::vector<double> expected;
    } cases[] = {
        {"even fan", 4, 0, 1, 10, 0, {-15, -5, 5, 15}},
        {"odd fan", 3, 0, 1, 10, 0, {-10, 0, 10}},
        {"not wide", 3, 0, 0, 10, 0, {0, 10, 20}},
        {"alternate 1, even volley", 3, 1, 1, 10, 2, {-10, 0, 10}},
        {"alternate 1, odd volley", 3, 1, 1, 10, 1, {-15, -5, 5, 15}},
        // the offset counts the extra bullets only when alternate is exactly 1
        {"alternate 2, odd volley", 3, 2, 1, 10, 1, {-10, 0, 10, 20, 30}},
        {"any non-zero wide", 2, 0, -3, 8, 0, {-4, 4}},
        {"mirrored", 3, 0, 1, -10, 0, {10, 0, -10}},
        {"empty fan", 0, 0, 1, 10, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Value-initialised, so every field the case does not set is zero.
        PatternDef d{};
        d.num1 = c.num1;
        d.alternate = c.alternate;
        d.wide = c.wide;
        d.theta_plus1 = c.theta_plus1;
        EXPECT_EQ(FanDirections(d, c.volley), c.expected);
    }
}

TEST_F(PatternLoader, OnlyTheFirstHundredEntriesAreRead) {
    // 120 entries numbered 0 to 119; entry 100 names a file that does not exist.
    std::vector<ListEntry> entries(120, ListEntry{.pattern = "p/fan.txt"});
    for (int i = 0; i < 120; i++) entries[static_cast<size_t>(i)].no = i;
    entries[100].pattern = "p/never_opened.txt";
    WriteFile("list.txt", ListText(entries));
    WriteFile("p/fan.txt", PatternText(5));
    LoadPatterns(0, "list.txt");
    // An empty log shows that entry 100's missing file was never opened.
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(GetPattern(0, 99).no, 99);
    EXPECT_EQ(GetPattern(0, 99).count, 5);
    EXPECT_EQ(GetPattern(0, 99).can_fire, 1);
    EXPECT_FALSE(GetPattern(0, 100).listed);  // outside the table: blank
    // Reading past 100 entries spills into no other enemy's table.
    EXPECT_FALSE(GetPattern(1, 0).listed);    // the next enemy is untouched
}

TEST_F(PatternLoader, MissingPatternFileStopsTheRestOfThatEnemy) {
    WriteFile("p/fan.txt", PatternText(5));
    WriteFile("list.txt", ListText({{.pattern = "p/fan.txt", .no = 0},
                                    {.pattern = "p/gone.txt", .no = 1},
                                    {.pattern = "p/also_gone.txt", .no = 2},
                                    {.pattern = "p/fan.txt", .no = 3}}));
    LoadPatterns(0, "list.txt");
    // Only the first missing file is logged: loading stops there, and even entry 3, whose file
    // exists, is never read.
    EXPECT_EQ(Log(), "FILE NAME -> p/gone.txt\n");
    EXPECT_EQ(GetPattern(0, 0).can_fire, 1);
    for (int m = 1; m < 4; m++) {
        SCOPED_TRACE(m);
        const PatternDef& d = GetPattern(0, m);
        EXPECT_EQ(d.no, m);  // list values kept
        EXPECT_TRUE(d.listed);
        EXPECT_EQ(d.count, 0);  // pattern values zero: it cannot fire
        EXPECT_EQ(d.num1, 0);
        EXPECT_EQ(d.can_fire, 0);
    }
}

TEST_F(PatternLoader, MissingListIsLoggedAndLeavesNoEntries) {
    LoadPatterns(3, "data\\danmaku\\gone.txt");
    // The path is logged exactly as given, backslashes and all.
    EXPECT_EQ(Log(), "FILE NAME -> data\\danmaku\\gone.txt\n");
    EXPECT_FALSE(GetPattern(3, 0).listed);
    EXPECT_EQ(GetPattern(3, 0).can_fire, 0);
}

// Values the firing would divide by or index with: such an entry never fires, and what it
// stores stays inside the tables.
TEST_F(PatternLoader, EntriesThatCannotFire) {
    const struct {
        const char* label;
        std::vector<ListEntry> list;
        std::vector<int> counts;  // `count` of each entry's pattern file
        int checked;
        int can_fire;
        int type;
        int set_on;
    } cases[] = {
        {"count 1", {{}}, {1}, 0, 1, 0, 0},
        {"count 0", {{}}, {0}, 0, 0, 0, 0},
        {"count negative", {{}}, {-3}, 0, 0, 0, 0},
        {"type 14", {{.type = 14}}, {1}, 0, 1, 14, 0},
        {"type 15", {{.type = 15}}, {1}, 0, 0, 0, 0},
        {"type -1", {{.type = -1}}, {1}, 0, 0, 0, 0},
        {"set_on 29", {{.set_on = 29}}, {1}, 0, 1, 0, 29},
        {"set_on 30", {{.set_on = 30}}, {1}, 0, 0, 0, 0},
        {"chained before entry 0", {{.set_on = -1}}, {1}, 0, 0, 0, 0},
        {"chained to entry 0", {{}, {.set_on = -1}}, {1, 1}, 1, 1, 0, -1},
        {"chained two back from entry 1", {{}, {.set_on = -2}}, {1, 1}, 1, 0, 0, 0},
        {"chained to an entry that cannot fire", {{}, {.set_on = -1}}, {0, 1}, 1, 0, 0, -1},
        {"chained to a chain that cannot fire",
         {{.type = 99}, {.set_on = -1}, {.set_on = -1}},
         {1, 1, 1},
         2,
         0,
         0,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<ListEntry> list = c.list;
        // At most three entries per case, each with its own pattern file.
        static const char* const kNames[] = {"p/0.txt", "p/1.txt", "p/2.txt"};
        for (size_t i = 0; i < list.size(); i++) {
            list[i].pattern = kNames[i];
            WriteFile(kNames[i], PatternText(c.counts[i]));
        }
        WriteFile("list.txt", ListText(list));
        // Cleared before each case, because a load keeps whatever a previous load left in any line
        // it does not read.
        ClearPatterns();
        LoadPatterns(0, "list.txt");
        const PatternDef& d = GetPattern(0, c.checked);
        EXPECT_EQ(d.can_fire, c.can_fire);
        EXPECT_EQ(d.type, c.type);
        EXPECT_EQ(d.set_on, c.set_on);
    }
}

TEST_F(PatternLoader, HugeFansAreKeptWithinAPool) {
    // The numbers are beyond int range and alternate is the largest int, so each must be held
    // within one pool.
    WriteFile("p/huge.txt", Lines({"num=99999999999,-99999999999", "alternate=2147483647", "wide=1",
                                   "count=1", "spd=1", "accel=0", "theta_move=0", "theta_plus=1,0",
                                   "accel_plus=0,0", "set_theta_plus=0", "set_accel_plus=0"}));
    WriteFile("list.txt", ListText({{.pattern = "p/huge.txt"}}));
    LoadPatterns(0, "list.txt");
    const PatternDef& d = GetPattern(0, 0);
    EXPECT_EQ(d.num1, kPoolSlots);
    EXPECT_EQ(d.num2, -kPoolSlots);
    EXPECT_EQ(d.alternate, kPoolSlots);
    // On an odd volley the fan adds alternate to num1, giving twice the pool size.
    EXPECT_EQ(PatternFanSize(d, 1), 2 * kPoolSlots);
}

TEST_F(PatternLoader, MissingLinesKeepWhatThePreviousFileRead) {
    // enemy 0: a full list and pattern file
    WriteFile("p/a.txt", PatternText(12, "4,2", 3));
    WriteFile("list_a.txt", Lines({"load=p/a.txt", "no=5", "type=6", "hp=90,10", "reverse=0",
                                   "lock=1", "set_on=2", "stay=44", "set=8", "theta=120"}));
    LoadPatterns(0, "list_a.txt");
    // enemy 1: its list has no "load=" and no "lock=" line, so its entry 0 names the file the
    // previous list named there; that file, rewritten meanwhile, has no "count=" line
    WriteFile("list_b.txt", Lines({"no=1", "type=2", "hp=50,0", "reverse=0", "set_on=0", "stay=7",
                                   "set=3", "theta=0"}));
    WriteFile("p/a.txt", Lines({"num=1,1", "alternate=0", "wide=0", "spd=9"}));
    LoadPatterns(1, "list_b.txt");
    EXPECT_EQ(Log(), "");
    const PatternDef& d = GetPattern(1, 0);
    EXPECT_EQ(d.no, 1);
    // Enemy 1's list has no lock line, so lock keeps the 1 read for enemy 0.
    EXPECT_EQ(d.lock, 1);  // from enemy 0's list
    EXPECT_EQ(d.stay, 7);
    // The rewritten file has no count line, so count keeps the 12 read before, while alternate and
    // spd take the new values.
    EXPECT_EQ(d.count, 12);  // from enemy 0's pattern file
    EXPECT_EQ(d.alternate, 0);
    EXPECT_EQ(d.spd, 9.0);
    EXPECT_FALSE(GetPattern(1, 1).listed);
}

TEST_F(PatternLoader, TenMegabytesOfJunkLoadWithoutHarm) {
    const std::vector<std::string> keys = {
        "load=",          "no=",         "type=",       "hp=",         "reverse=",
        "lock=",          "set_on=",     "stay=",       "set=",        "theta=",
        "num=",           "alternate=",  "wide=",       "count=",      "spd=",
        "accel=",         "theta_move=", "theta_plus=", "accel_plus=", "set_theta_plus=",
        "set_accel_plus="};
    // The same two junk files serve both as whole list files and as pattern files named from
    // list.txt.
    WriteFile("random.bin", enemy_test::RandomBytes(enemy_test::kTenMegabytes, 3));
    WriteFile("keys.bin", enemy_test::KeyNoise(enemy_test::kTenMegabytes, 4, keys));
    WriteFile("list.txt", ListText({{.pattern = "random.bin"}, {.pattern = "keys.bin"}}));
    const struct {
        int enemy;
        const char* list;
    } loads[] = {{0, "random.bin"}, {1, "keys.bin"}, {2, "list.txt"}};
    for (const auto& load : loads) {
        SCOPED_TRACE(load.list);
        LoadPatterns(load.enemy, load.list);
        for (int m = 0; m < kMaxPatterns; m++) {
            const PatternDef& d = GetPattern(load.enemy, m);
            EXPECT_TRUE(d.type >= 0 && d.type < kBulletKinds);
            // A chained entry must point inside the table: m plus set_on stays at or above 0.
            EXPECT_TRUE(d.set_on < kMaxParts && m + d.set_on >= 0);
            EXPECT_TRUE(d.num1 >= -kPoolSlots && d.num1 <= kPoolSlots);
            EXPECT_TRUE(d.num2 >= -kPoolSlots && d.num2 <= kPoolSlots);
            EXPECT_TRUE(d.alternate >= -kPoolSlots && d.alternate <= kPoolSlots);
            // Only an entry marked able to fire must have a count of at least 1.
            if (d.can_fire == 1) {
                EXPECT_GE(d.count, 1);
            }
        }
    }
    // list.txt's two entries still receive indices 0 and 1, whatever junk their pattern files
    // held.
    EXPECT_EQ(GetPattern(2, 0).index, 0);
    EXPECT_EQ(GetPattern(2, 1).index, 1);
}

}  // namespace
