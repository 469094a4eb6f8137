// The enemy list and the enemy files: fields, part blocks, the inherited read buffers, the log,
// the list's capacity and files that are not enemy files at all.
#include "enemies/enemy_loader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "enemies/danmaku_loader.h"
#include "enemies/enemy_behaviour.h"
#include "enemy_test_util.h"
#include "platform/headless_platform.h"
#include "rankings/ranking.h"
#include "test_util.h"

namespace {

using enemy_test::Lines;
using test::WriteFile;

class EnemyLoader : public enemy_test::ScratchGameTest {};

// Counts the parts whose has_block is set, that is, the parts a block in the file reached; a
// part's order or image plays no part in the count.
int PresentParts(const EnemyDef& enemy) {
    int present = 0;
    for (const EnemyPart& part : enemy.parts) present += part.has_block ? 1 : 0;
    return present;
}

// An enemy file's ten header lines, then `blocks` part blocks whose order is their number.
std::vector<std::string> EnemyLines(int blocks) {
    // The header in reading order; index 2 is the enemy's own "hp=" line, which the hit-point test
    // overwrites, and PartBlocks slices these ten entries off to get bare blocks.
    std::vector<std::string> lines = {"name=alpha", "score=data/score/alpha.txt",
                                      "hp=1000",    "barrier=0",
                                      "in=0",       "start=320,-40",
                                      "spd=3",      "move=2",
                                      "r=10,20",    "danmaku=data/danmaku/alpha.txt"};
    // Each block is seven lines and numbers itself with b, so with 31 blocks the orders run 0 to
    // 30 and the last one kept in 30 parts has order 29.
    for (int b = 0; b < blocks; b++) {
        lines.push_back("image=data/image/part" + std::to_string(b) + ".png");
        lines.push_back("order=" + std::to_string(b));
        // The second number is b, so the block with b 1 gives hp_break 1.0, which the line-break
        // test checks on parts[1].
        lines.push_back("hp=100," + std::to_string(b));
        lines.push_back("set=1,2");
        lines.push_back("shot=3,4");
        lines.push_back("size=64,32");
        lines.push_back("weight=1");
    }
    return lines;
}

// The list names one file, so whatever this text holds is enemy 0 after the next load.
void WriteOneEnemy(const std::string& text) {
    WriteFile("data/load/enemy.txt", "load=data/enemy/e.txt\n");
    WriteFile("data/enemy/e.txt", text);
}

TEST_F(EnemyLoader, ReadsTheFixtureEnemiesWithTheirPatternsAndRankings) {
    CopyFixture("enemies_basic");
    LoadEnemies();

    // Only the closing line is logged, so every file the fixture names was opened.
    EXPECT_EQ(Log(), "ENEMY ALL OK\n");
    ASSERT_EQ(EnemyCount(), 2);
    const EnemyDef& golem = GetEnemy(0);
    EXPECT_STREQ(golem.name, "Golem");
    EXPECT_EQ(golem.hp_max, 5000);
    EXPECT_EQ(golem.barrier, 1);
    EXPECT_EQ(golem.in, 0);
    EXPECT_EQ(golem.start_x, 320.0);
    EXPECT_EQ(golem.start_y, -64.0);
    EXPECT_EQ(golem.spd, 2.0);
    EXPECT_EQ(golem.move, 3);
    EXPECT_EQ(golem.r_vertical, 10);
    EXPECT_EQ(golem.r_horizontal, 20);
    // chosen, it stands as a battle starts it: in place, entering, at full strength, with its parts
    // and its listed pattern entries
    PrepareEnemyInPlay(World(), 0);
    EXPECT_EQ(Boss().state.hp, 5000);
    EXPECT_EQ(Boss().state.x, 320.0);
    EXPECT_EQ(Boss().state.y, -64.0);
    EXPECT_EQ(Boss().state.entering, 1);
    // The golem's file has two blocks, so parts 0 and 1 are present in battle and all the rest are
    // absent.
    for (int p = 0; p < kMaxParts; p++) EXPECT_EQ(Boss().parts[p].present, p < 2 ? 1 : 0) << p;
    for (int l = 0; l < kMaxPatterns; l++) {
        // A pattern entry is running at the start exactly when its definition is listed.
        EXPECT_EQ(Boss().entries[l].running, GetPattern(0, l).listed ? 1 : 0) << l;
    }

    ASSERT_EQ(PresentParts(golem), 2);
    const EnemyPart& arm = golem.parts[1];  // the block that opens with two image lines
    EXPECT_EQ(arm.order, 0);
    EXPECT_EQ(arm.hp_first, 100.0);
    EXPECT_EQ(arm.hp_break, 50.0);
    EXPECT_EQ(arm.set_x, -48);
    EXPECT_EQ(arm.set_y, 8);
    EXPECT_EQ(arm.shot_x, 0);
    EXPECT_EQ(arm.shot_y, 16);
    EXPECT_EQ(arm.size_width, 32.0);
    EXPECT_EQ(arm.size_height, 48.0);
    EXPECT_EQ(arm.weight, 1.0);
    EXPECT_EQ(arm.image, -1);  // no such image: the failure handle is kept
    // A part that no block reached keeps order -1 and image 0, unlike the arm, whose failed load
    // left -1 in image.
    EXPECT_EQ(golem.parts[2].order, -1);
    EXPECT_EQ(golem.parts[2].image, 0);

    // the wisp's file has no barrier, spd or weight line: it gets what the golem left
    const EnemyDef& wisp = GetEnemy(1);
    EXPECT_STREQ(wisp.name, "Wisp");
    EXPECT_EQ(wisp.barrier, 1);
    EXPECT_EQ(wisp.spd, 2.0);
    EXPECT_EQ(wisp.parts[0].weight, 1.0);
    // in and move do appear in the wisp's file, so these two are its own values and not the
    // golem's.
    EXPECT_EQ(wisp.in, 1);
    EXPECT_EQ(wisp.move, 4);

    // each enemy's ranking and patterns came with it
    EXPECT_EQ(GetRanking(0).row[0].group[2], 2u);
    // The wisp's score file exists on disk after loading, not only its name in the ranking.
    EXPECT_STREQ(GetRanking(1).file_name, "data/score/wisp.txt");
    EXPECT_TRUE(test::FileExists("data/score/wisp.txt"));
    EXPECT_EQ(GetPattern(0, 1).type, 14);
    EXPECT_EQ(GetPattern(1, 0).count, 10);
}

TEST_F(EnemyLoader, CrlfAndNoFinalLineBreakReadTheSame) {
    const std::string text = Lines(EnemyLines(2));
    std::string crlf;
    // Every "\n" becomes "\r\n".
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Drops the final "\r\n", so "weight=1" of the last block ends the file with no line break.
    crlf.resize(crlf.size() - 2);

    WriteOneEnemy(text);
    LoadEnemies();
    // A copy, so the comparison is against the first load even though the second load fills slot 0
    // again.
    const EnemyDef plain = GetEnemy(0);
    WriteOneEnemy(crlf);
    LoadEnemies();
    const EnemyDef& windows = GetEnemy(0);

    EXPECT_STREQ(windows.name, plain.name);
    EXPECT_EQ(PresentParts(windows), 2);
    // The last block's weight is the line that lost its break, so this is where a misread of the
    // file's end would show.
    EXPECT_EQ(windows.parts[1].weight, plain.parts[1].weight);
    EXPECT_EQ(windows.parts[1].hp_break, 1.0);
    // Byte-for-byte over the whole record, so the unused parts and all padding must also come out
    // the same.
    EXPECT_EQ(std::memcmp(&windows, &plain, sizeof plain), 0);
}

// File 2 differs from file 1 in every value and lacks one line: that field keeps file 1's value.
// The next field is still read from file 2, unless its key starts with the same letter as the
// missing one: then the failed read has taken that letter and nothing after it lines up again.
struct InheritCase {
    const char* dropped;  // the line left out of file 2
    // Renders the field of the dropped line, through Num for numbers.
    std::string (*field)(const EnemyDef&);
    // The value file 1 gave that field, written the way field() renders it.
    const char* from_first;
    // Renders the field whose line comes after the dropped one in file 2.
    std::string (*next_field)(const EnemyDef&);
    // What next_field shows: file 2's value when reading lines up again, file 1's when it does
    // not.
    const char* next_value;
    int parts;  // parts of file 2
};

// std::to_string prints six decimals, so 1000 becomes "1000.000000", the form every expected
// number in the cases uses.
std::string Num(double v) { return std::to_string(v); }

TEST_F(EnemyLoader, SecondFileInheritsEachMissingLineFromTheFirst) {
    const std::vector<std::string> first = {"name=first",  "score=data/score/first.txt",
                                            "hp=1000",     "barrier=1",
                                            "in=0",        "start=100,200",
                                            "spd=3",       "move=2",
                                            "r=10,20",     "danmaku=data/danmaku/first.txt",
                                            "image=a.png", "order=5",
                                            "hp=100,10",   "set=1,2",
                                            "shot=3,4",    "size=64,32",
                                            "weight=1"};
    const std::vector<std::string> second = {"name=second", "score=data/score/second.txt",
                                             "hp=2000",     "barrier=2",
                                             "in=1",        "start=150,250",
                                             "spd=4",       "move=5",
                                             "r=30,40",     "danmaku=data/danmaku/second.txt",
                                             "image=b.png", "order=6",
                                             "hp=90,20",    "set=5,6",
                                             "shot=7,8",    "size=16,8",
                                             "weight=2"};
    auto name = [](const EnemyDef& e) { return std::string(e.name); };
    // Ranking 1 belongs to the second enemy, so its file name shows which "score=" line that enemy
    // took.
    auto rank_file = [](const EnemyDef&) { return std::string(GetRanking(1).file_name); };
    auto hp = [](const EnemyDef& e) { return Num(e.hp_max); };
    auto barrier = [](const EnemyDef& e) { return Num(e.barrier); };
    auto in = [](const EnemyDef& e) { return Num(e.in); };
    auto start = [](const EnemyDef& e) { return Num(e.start_x) + "," + Num(e.start_y); };
    auto spd = [](const EnemyDef& e) { return Num(e.spd); };
    auto move = [](const EnemyDef& e) { return Num(e.move); };
    auto r = [](const EnemyDef& e) { return Num(e.r_vertical) + "," + Num(e.r_horizontal); };
    // Pattern 0 of enemy 1 holds the "no=" of whichever danmaku file the second enemy read, 7 for
    // file 1's and 8 for file 2's.
    auto pattern_no = [](const EnemyDef&) { return Num(GetPattern(1, 0).no); };
    auto order = [](const EnemyDef& e) { return Num(e.parts[0].order); };
    auto part_hp = [](const EnemyDef& e) {
        return Num(e.parts[0].hp_first) + "," + Num(e.parts[0].hp_break);
    };
    auto set = [](const EnemyDef& e) {
        return Num(e.parts[0].set_x) + "," + Num(e.parts[0].set_y);
    };
    auto shot = [](const EnemyDef& e) {
        return Num(e.parts[0].shot_x) + "," + Num(e.parts[0].shot_y);
    };
    auto size = [](const EnemyDef& e) {
        return Num(e.parts[0].size_width) + "," + Num(e.parts[0].size_height);
    };
    auto weight = [](const EnemyDef& e) { return Num(e.parts[0].weight); };
    // For example, leaving out "hp=2000" keeps hp 1000 from file 1, while "barrier=2" on the next
    // line is still read, giving 2.
    const InheritCase cases[] = {
        {"name=second", name, "first", rank_file, "data/score/second.txt", 1},
        {"score=data/score/second.txt", rank_file, "data/score/first.txt", hp, "2000.000000", 1},
        {"hp=2000", hp, "1000.000000", barrier, "2.000000", 1},
        {"barrier=2", barrier, "1.000000", in, "1.000000", 1},
        {"in=1", in, "0.000000", start, "150.000000,250.000000", 1},
        {"spd=4", spd, "3.000000", move, "5.000000", 1},
        {"move=5", move, "2.000000", r, "30.000000,40.000000", 1},
        {"r=30,40", r, "10.000000,20.000000", pattern_no, "8.000000", 1},
        {"danmaku=data/danmaku/second.txt", pattern_no, "7.000000", order, "6.000000", 1},
        {"order=6", order, "5.000000", part_hp, "90.000000,20.000000", 1},
        {"hp=90,20", part_hp, "100.000000,10.000000", set, "5.000000,6.000000", 1},
        {"size=16,8", size, "64.000000,32.000000", weight, "2.000000", 1},
        {"weight=2", weight, "1.000000", size, "16.000000,8.000000", 1},
        // "start=" takes the 's' of "spd=": every later read fails and the blocks fill all 30
        // parts from what the buffers hold
        {"start=150,250", start, "100.000000,200.000000", spd, "3.000000", kMaxParts},
        {"set=5,6", set, "1.000000,2.000000", shot, "3.000000,4.000000", kMaxParts},
        {"shot=7,8", shot, "3.000000,4.000000", size, "64.000000,32.000000", kMaxParts},
    };
    // Both files are in one list, so file 2 is always read right after file 1 and inherits from
    // what reading file 1 left.
    WriteFile("data/load/enemy.txt", "load=data/enemy/first.txt\nload=data/enemy/second.txt\n");
    WriteFile("data/enemy/first.txt", Lines(first));
    // The two danmaku files differ only in "no=", which lets pattern_no tell them apart.
    WriteFile("data/danmaku/first.txt", "load=p.txt\nno=7\n");
    WriteFile("data/danmaku/second.txt", "load=p.txt\nno=8\n");
    // Each case rewrites only file 2 and reloads the whole list, so file 1 is read fresh before
    // file 2 every time.
    for (const InheritCase& c : cases) {
        SCOPED_TRACE(c.dropped);
        std::vector<std::string> lines;
        for (const std::string& line : second) {
            // Whole-line comparison, so leaving out "hp=2000" does not also remove the part's
            // "hp=90,20".
            if (line != c.dropped) lines.push_back(line);
        }
        WriteFile("data/enemy/second.txt", Lines(lines));
        LoadEnemies();
        EXPECT_EQ(c.field(GetEnemy(1)), c.from_first);
        EXPECT_EQ(c.next_field(GetEnemy(1)), c.next_value);
        EXPECT_EQ(PresentParts(GetEnemy(1)), c.parts);
    }
}

struct ListCase {
    const char* label;
    // The contents of data/load/enemy.txt for the case.
    std::string list;
    // The EnemyCount() expected after loading it.
    int count;
    // The whole of data/error.txt expected afterwards.
    std::string log;
};

TEST_F(EnemyLoader, ListEntriesAndTheLog) {
    WriteFile("data/enemy/good.txt", Lines(EnemyLines(1)));
    // An empty danmaku file, so the one pattern file alpha names exists.
    WriteFile("data/danmaku/alpha.txt", "");
    std::string three_hundred;
    // 300 entries for a list that the case expects to keep 256 of, with nothing logged about the
    // rest.
    for (int i = 0; i < 300; i++) three_hundred += "load=data/enemy/good.txt\n";
    const ListCase cases[] = {
        {"300 entries", three_hundred, 256, "ENEMY ALL OK\n"},
        {"missing file", "load=data/enemy/good.txt\nload=data/enemy/gone.txt\n", 2,
         "FILE NAME -> data/enemy/gone.txt\nENEMY ALL OK\n"},
        {"blank lines at the end", "load=data/enemy/good.txt\n\n\n  \n", 1, "ENEMY ALL OK\n"},
        {"crlf", "load=data/enemy/good.txt\r\nload=data/enemy/good.txt\r\n", 2, "ENEMY ALL OK\n"},
        {"backslashes", "load=data\\enemy\\good.txt", 1, "ENEMY ALL OK\n"},
        {"empty list", "", 0, "ENEMY ALL OK\n"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.label);
        WriteFile("data/load/enemy.txt", c.list);
        // The log is emptied before each load, so Log() holds only what this case wrote.
        WriteFile("data/error.txt", "");
        LoadEnemies();
        EXPECT_EQ(EnemyCount(), c.count);
        EXPECT_EQ(Log(), c.log);
        // An empty list leaves no slot 0 to check.
        if (c.count > 0) {
            EXPECT_STREQ(GetEnemy(0).name, "alpha");
        }
    }
    // the missing file's slot is counted but empty: no part 0, so a battle against it ends at once
    WriteFile("data/load/enemy.txt", "load=data/enemy/gone.txt\nload=data/enemy/good.txt\n");
    // The missing file is listed first, so slot 0 is its slot and slot 1 the good file's.
    LoadEnemies();
    EXPECT_EQ(EnemyCount(), 2);
    EXPECT_STREQ(GetEnemy(0).name, "");
    EXPECT_EQ(PresentParts(GetEnemy(0)), 0);
    EXPECT_EQ(GetEnemy(0).parts[0].image, 0);
    // Even an unread slot has hp_max 1, the same floor the hit-point test shows for "hp=0".
    EXPECT_EQ(GetEnemy(0).hp_max, 1);
    EXPECT_EQ(GetRanking(0).length[0], 0);  // no ranking loaded either
    // The failure does not disturb the good file read after it into slot 1.
    EXPECT_EQ(PresentParts(GetEnemy(1)), 1);
}

TEST_F(EnemyLoader, MissingListIsLoggedInsteadOfTheClosingLine) {
    WriteOneEnemy(Lines(EnemyLines(1)));
    LoadEnemies();
    ASSERT_EQ(EnemyCount(), 1);
    // The list itself is now gone, while the enemy file it named still exists.
    std::filesystem::remove("data/load/enemy.txt");
    WriteFile("data/error.txt", "");
    LoadEnemies();
    EXPECT_EQ(EnemyCount(), 0);
    // Only the failure is logged: "ENEMY ALL OK" is not written when the list cannot be opened.
    EXPECT_EQ(Log(), "FILE NAME -> data/load/enemy.txt\n");
    // the tables are emptied: nothing of the earlier load is left to choose
    EXPECT_EQ(PresentParts(GetEnemy(0)), 0);
    EXPECT_FALSE(GetPattern(0, 0).listed);
}

struct BlockCase {
    const char* label;
    // Appended to the ten header lines of EnemyLines(0).
    std::vector<std::string> extra;  // lines after the header
    int parts;
    int last_order;  // order of the last part read
};

TEST_F(EnemyLoader, PartBlocks) {
    const std::vector<std::string> all31 = EnemyLines(31);
    // The 31 blocks without the ten header lines in front of them.
    const std::vector<std::string> blocks31(all31.begin() + 10, all31.end());
    // A complete block with order 5, the last_order most cases expect.
    const std::vector<std::string> block = {"image=b.png", "order=5",  "hp=100,0", "set=0,0",
                                            "shot=0,0",    "size=8,8", "weight=0"};
    // Appends more to a copy of lines and returns the copy.
    auto with = [&](std::vector<std::string> lines, const std::vector<std::string>& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    // For example, block, then "image=x.png", "image=y.png" and a block with order 7, then block
    // again gives 3 parts whose last has order 5.
    const BlockCase cases[] = {
        {"no blocks", {}, 0, -1},
        {"one block", block, 1, 5},
        {"31 blocks keep 30", blocks31, 30, 29},
        {"ends right after an image line", with(block, {"image=late.png"}), 1, 5},
        {"two image lines", with({"image=first.png"}, block), 1, 5},
        {"two image lines between blocks",
         with(with(block, {"image=x.png", "image=y.png", "order=7", "hp=1,2", "set=0,0", "shot=0,0",
                           "size=8,8", "weight=0"}),
              block),
         3, 5},
        {"cut short", {"image=short.png", "order=3"}, 1, 3},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.label);
        WriteOneEnemy(Lines(with(EnemyLines(0), c.extra)));
        LoadEnemies();
        const EnemyDef& enemy = GetEnemy(0);
        ASSERT_EQ(PresentParts(enemy), c.parts);
        for (int p = 0; p < kMaxParts; p++) {
            // Parts are filled from 0 upward with no gaps: every part below the count has a block
            // and none above it does.
            EXPECT_EQ(enemy.parts[p].has_block, p < c.parts) << "part " << p;
            if (p >= c.parts) {
                // Parts beyond the count keep the unfilled values, order -1 and image 0.
                EXPECT_EQ(enemy.parts[p].order, -1);
                EXPECT_EQ(enemy.parts[p].image, 0);
            }
        }
        if (c.parts > 0) {
            EXPECT_EQ(enemy.parts[c.parts - 1].order, c.last_order);
        }
    }
}

TEST_F(EnemyLoader, TwoImageLinesLoadTheSecond) {
    // The headless platform lets a real image file load, so a valid handle can be told from -1.
    ASSERT_TRUE(platform_test::StartHeadlessPlatform());
    // A 2 by 2 image file that does exist, for the image lines below to name.
    const std::string image = platform_test::WriteImage(
        "enemy_part.bmp", 2, 2, {0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000}, false);
    struct {
        std::vector<std::string> image_lines;
        bool loaded;
    } cases[] = {
        {{"image=" + image}, true},
        {{"image=data/none.png", "image=" + image}, true},
        {{"image=" + image, "image=data/none.png"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image_lines.back());
        std::vector<std::string> lines = EnemyLines(0);
        lines.insert(lines.end(), c.image_lines.begin(), c.image_lines.end());
        lines.insert(lines.end(),
                     {"order=0", "hp=100,0", "set=0,0", "shot=0,0", "size=2,2", "weight=0"});
        WriteOneEnemy(Lines(lines));
        LoadEnemies();
        ASSERT_EQ(PresentParts(GetEnemy(0)), 1);
        // Only the last image line of a block decides the handle: a good file followed by a
        // missing one ends at -1.
        EXPECT_EQ(GetEnemy(0).parts[0].image != -1, c.loaded);
    }
}

TEST_F(EnemyLoader, HitPointsBelowOneBecomeOne) {
    const struct {
        const char* line;
        int hp_max;
    } cases[] = {
        {"hp=1234", 1234},      {"hp=1", 1}, {"hp=0", 1}, {"hp=-5", 1}, {"hp=99999999999", INT_MAX},
        {"hp=-99999999999", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> lines = EnemyLines(1);
        // Index 2 is the enemy's "hp=" line, not a part's.
        lines[2] = c.line;
        WriteOneEnemy(Lines(lines));
        LoadEnemies();
        EXPECT_EQ(GetEnemy(0).hp_max, c.hp_max);
        PrepareEnemyInPlay(World(), 0);
        // The battle starts with the hit points the loader stored.
        EXPECT_EQ(Boss().state.hp, c.hp_max);
    }
}

TEST_F(EnemyLoader, OutsideIndexGetsABlankRecord) {
    WriteOneEnemy(Lines(EnemyLines(1)));
    LoadEnemies();
    // Indexes on both sides of 0..kMaxEnemies-1, including the extremes of int.
    for (int index : {-1, kMaxEnemies, INT_MAX, INT_MIN}) {
        // Handed back for an index outside the table: a blank record with hp_max 1 and no part 0.
        EnemyDef& outside = EnemyToFill(index);
        EXPECT_FALSE(outside.parts[0].has_block) << index;
        EXPECT_EQ(outside.hp_max, 1);
        outside.parts[0].has_block = true;  // a careless write does not stick
        EXPECT_FALSE(GetEnemy(index).parts[0].has_block);
    }
    // Slot 0 itself was never touched by those writes.
    EXPECT_TRUE(GetEnemy(0).parts[0].has_block);
}

TEST_F(EnemyLoader, TenMegabytesOfJunkLoadWithoutHarm) {
    const std::vector<std::string> keys = {
        "name=", "score=",   "hp=",    "barrier=", "in=",  "start=", "spd=",  "move=",
        "r=",    "danmaku=", "image=", "order=",   "set=", "shot=",  "size=", "weight="};
    // Seeds 1 and 2 make both junk files the same on every run and machine.
    WriteFile("data/enemy/random.bin", enemy_test::RandomBytes(enemy_test::kTenMegabytes, 1));
    WriteFile("data/enemy/keys.bin", enemy_test::KeyNoise(enemy_test::kTenMegabytes, 2, keys));
    WriteFile("data/enemy/good.txt", Lines(EnemyLines(3)));
    WriteFile("data/load/enemy.txt",
              "load=data/enemy/random.bin\nload=data/enemy/keys.bin\nload=data/enemy/good.txt\n");
    LoadEnemies();
    // Both junk files still take a slot each, so the good file lands in slot 2.
    ASSERT_EQ(EnemyCount(), 3);
    // Only the presence of the closing line is checked, since the junk files may log lines of
    // their own before it.
    EXPECT_NE(Log().find("ENEMY ALL OK\n"), std::string::npos);
    for (int e = 0; e < 3; e++) {
        const EnemyDef& enemy = GetEnemy(e);
        EXPECT_GE(enemy.hp_max, 1);
        // The name always fits its buffer with room for the terminator.
        EXPECT_LT(std::strlen(enemy.name), static_cast<size_t>(kPathSize));
        for (int d = 0; d < kMaxPatterns; d++) {
            const PatternDef& entry = GetPattern(e, d);
            // Whatever the junk held, every pattern entry's type stays a valid bullet kind, and
            // set_on stays below kMaxParts and no lower than -d.
            EXPECT_TRUE(entry.type >= 0 && entry.type < kBulletKinds);
            EXPECT_LT(entry.set_on, kMaxParts);
            EXPECT_GE(d + entry.set_on, 0);
        }
        for (int r = 0; r < kRankRows; r++) {
            // No ranking row claims more cells than it has.
            EXPECT_LE(GetRanking(e).length[r], kRankCells);
        }
    }
    // the good file after the junk still reads whole
    EXPECT_STREQ(GetEnemy(2).name, "alpha");
    // All three blocks of the good file are present.
    EXPECT_EQ(PresentParts(GetEnemy(2)), 3);
}

}  // namespace
