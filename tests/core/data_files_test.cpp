// The formatted reader, list files and the load-error log.
#include "core/data_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "test_util.h"

namespace {

DataFile FromText(const std::string& text) {
    DataFile file;
    file.bytes = text;
    return file;
}

struct NumberCase {
    const char* input;
    const char* format;
    int expected_result;
    int expected_value;  // the field starts at 77
    size_t expected_pos;
};

TEST(ScanData, NumberFieldsFollowTheMatchingRules) {
    const NumberCase cases[] = {
        {"spd=5\n", "spd=%d\n", 1, 5, 6},
        {"spd=-12\n", "spd=%d\n", 1, -12, 8},
        {"spd=+3\n", "spd=%d\n", 1, 3, 7},
        {"spd=  9\r\n\r\n\n  pow=1", "spd=%d\n", 1, 9, 14},   // CRLF and blank lines swallowed
        {"spd=7", "spd=%d\n", 1, 7, 5},                        // no final line break
        {"spx=5\n", "spd=%d\n", 0, 77, 2},                     // stops at 'x', leaves it unread
        {"spd=abc\n", "spd=%d\n", 0, 77, 4},                   // not a number: value kept
        {"spd=-x\n", "spd=%d\n", 0, 77, 5},                    // the sign is taken, 'x' is not
        {"\nspd=5\n", "spd=%d\n", 0, 77, 0},                   // a leading blank line is not skipped
        {"", "spd=%d\n", kEndOfFile, 77, 0},
        {"spd=", "spd=%d\n", kEndOfFile, 77, 4},
        {"sp", "spd=%d\n", kEndOfFile, 77, 2},
        {"spd=99999999999\n", "spd=%d\n", 1, INT_MAX, 16},     // saturates
        {"spd=-99999999999\n", "spd=%d\n", 1, INT_MIN, 17},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.input);
        DataFile file = FromText(c.input);
        int value = 77;
        EXPECT_EQ(ScanData(&file, c.format, &value), c.expected_result);
        EXPECT_EQ(value, c.expected_value);
        EXPECT_EQ(file.pos, c.expected_pos);
    }
}

TEST(ScanData, SeveralFieldsStopAtTheFirstMismatch) {
    DataFile file = FromText("sx=1,2\nsy=3\n");
    int v[3] = {-1, -1, -1};
    EXPECT_EQ(ScanData(&file, "sx=%d,%d,%d\n", &v[0], &v[1], &v[2]), 2);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], -1);
    // the short line's break stays unread (the read stopped at it), so the next key fails too
    int sy = 0;
    EXPECT_EQ(ScanData(&file, "sy=%d\n", &sy), 0);
    EXPECT_EQ(sy, 0);
}

// The array readers read as ScanData does; the format's fields may be fewer than the array holds
// (never more: that does not compile), and the rest of the array keeps its values.
TEST(ScanNumbers, ArraysAndLineTablesReadAsScanDataDoes) {
    static_assert(CountNumberFields("sx=%d,%d,%d\n") == 3);
    static_assert(CountNumberFields("name=%s\n") == -1);
    static_assert(IsWordFormat("name=%s\n") && !IsWordFormat("pos=%d,%d\n"));

    DataFile file = FromText("sx=1,2\nsy=3\n");
    int v[3] = {-1, -1, -1};
    EXPECT_EQ(ScanNumbers(&file, "sx=%d,%d,%d\n", v), 2);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], -1);

    static int pos[4] = {-1, -1, -1, -1};
    static int side = -1;
    static char name[kPathSize] = "kept";
    static const DataLine kLines[] = {
        {"name=%s\n", name},
        {"pos=%d,%d\n", pos},  // a two-number line into a wider buffer
        {"side=%d\n", side},
    };
    DataFile table = FromText("name=ace\npos=10,20\nside=x\n");
    EXPECT_EQ(ScanDataLine(&table, kLines[0]), 1);
    EXPECT_EQ(ScanDataLine(&table, kLines[1]), 2);
    EXPECT_EQ(ScanDataLine(&table, kLines[2]), 0);
    EXPECT_STREQ(name, "ace");
    EXPECT_EQ(pos[0], 10);
    EXPECT_EQ(pos[1], 20);
    EXPECT_EQ(pos[2], -1);
    EXPECT_EQ(side, -1);
}

std::vector<std::string> findings;

void CollectFinding(const std::string& path, int line, const std::string& message) {
    findings.push_back(path + ":" + std::to_string(line) + ": " + message);
}

TEST(ScanDataLine, ARangeNotesTheFirstValueOutsideIt) {
    static int spd = 0;
    static int pair[2] = {0, 0};
    static long hp = 0;
    static char name[kPathSize] = "";
    const ValueRange speed{"spd", 1, 10, "the game clamps it"};
    struct Case {
        const char* text;
        DataLine line;
        ValueRange range;
        const char* finding;  // nullptr: none
    };
    const Case cases[] = {
        {"spd=11\n",
         {"spd=%d\n", spd},
         speed,
         "f.txt:1: spd 11 is outside 1..10: the game clamps it"},
        {"spd=1\n", {"spd=%d\n", spd}, speed, nullptr},
        {"spd=10\n", {"spd=%d\n", spd}, speed, nullptr},
        {"set=0,99\n", {"set=%d,%d\n", pair}, {"set", 0, 1, "x"}, nullptr},  // the first value only
        {"set=-1,0\n",
         {"set=%d,%d\n", pair},
         {"set", 0, 1, "x"},
         "f.txt:1: set -1 is outside 0..1: x"},
        {"hp=0\n",
         {"hp=%ld\n", hp},
         {"hp", 1, 2147483647, "the game takes 1"},
         "f.txt:1: hp 0 is below 1: the game takes 1"},
        {"spd=99\n", {"spd=%d\n", spd}, {}, nullptr},       // a range without a name checks nothing
        {"name=x\n", {"name=%s\n", name}, speed, nullptr},  // a word has no value to check
    };
    SetDataFindingHook(CollectFinding);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        findings.clear();
        DataFile file = FromText(c.text);
        file.path = "f.txt";
        EXPECT_GE(ScanDataLine(&file, c.line, c.range), 1);
        EXPECT_EQ(findings, c.finding == nullptr ? std::vector<std::string>{}
                                                 : std::vector<std::string>{c.finding});
    }
    SetDataFindingHook(nullptr);
}

TEST(ScanData, MissingLineCostsOnlyItsOwnFields) {
    DataFile file = FromText("name=ace\npow=3\n");
    char name[kPathSize] = "";
    int spd = 5, pow = 0;
    EXPECT_EQ(ScanData(&file, "name=%s\n", name), 1);
    EXPECT_EQ(ScanData(&file, "spd=%d\n", &spd), 0);  // 'p' is not 's'
    EXPECT_EQ(ScanData(&file, "pow=%d\n", &pow), 1);
    EXPECT_STREQ(name, "ace");
    EXPECT_EQ(spd, 5);
    EXPECT_EQ(pow, 3);
}

TEST(ScanData, KeyThatOnlyStartsLikeTheExpectedOneDisturbsTheFollowingReads) {
    // "scount" starts like "spd": the 's' is consumed and the rest blocks the next reads
    DataFile file = FromText("scount=4\nspd=2\n");
    int spd = 9, scount = 9;
    EXPECT_EQ(ScanData(&file, "spd=%d\n", &spd), 0);
    EXPECT_EQ(ScanData(&file, "scount=%d\n", &scount), 0);
    EXPECT_EQ(spd, 9);
    EXPECT_EQ(scount, 9);
    EXPECT_EQ(file.pos, 1u);
}

TEST(ScanData, WordFields) {
    struct WordCase {
        const char* input;
        int expected_result;
        std::string expected_word;
        size_t expected_pos;
    };
    const std::string long_word(300, 'a');
    const WordCase cases[] = {
        {"name=ace\n", 1, "ace", 9},
        {"name=a b\n", 1, "a", 7},  // a word ends at white space; "b" stays for the next read
        {"name=\x8E\x86\x96\xE5\r\n", 1, "\x8E\x86\x96\xE5", 11},  // Shift-JIS bytes as they are
        {"name=data\\jiki\\a.txt\n", 1, "data\\jiki\\a.txt", 21},
        {"name=\n", kEndOfFile, "old", 6},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.input);
        DataFile file = FromText(c.input);
        char word[kPathSize] = "old";
        EXPECT_EQ(ScanData(&file, "name=%s\n", word), c.expected_result);
        EXPECT_EQ(word, c.expected_word);
        EXPECT_EQ(file.pos, c.expected_pos);
    }
}

TEST(ScanData, OverlongWordIsCutAndTheRestSkipped) {
    DataFile file = FromText("name=" + std::string(300, 'a') + "\nspd=4\n");
    char word[kPathSize];
    std::memset(word, 'x', sizeof word);
    int spd = 0;
    EXPECT_EQ(ScanData(&file, "name=%s\n", word), 1);
    EXPECT_EQ(std::strlen(word), 255u);
    EXPECT_EQ(ScanData(&file, "spd=%d\n", &spd), 1);
    EXPECT_EQ(spd, 4);
}

TEST(ScanData, SharedBufferCarriesTheFirstFilesValueIntoTheSecond) {
    // two files of one kind read through the same buffers; the second lacks its pow line
    static int spd_buffer, pow_buffer;
    DataFile first = FromText("spd=3\npow=12\n");
    DataFile second = FromText("spd=5\n");
    ScanData(&first, "spd=%d\n", &spd_buffer);
    ScanData(&first, "pow=%d\n", &pow_buffer);
    ScanData(&second, "spd=%d\n", &spd_buffer);
    ScanData(&second, "pow=%d\n", &pow_buffer);
    EXPECT_EQ(spd_buffer, 5);
    EXPECT_EQ(pow_buffer, 12);
}

TEST(OpenDataFile, MapsBackslashesAndSkipsAByteOrderMark) {
    test::TempDir dir;
    test::WriteFile(dir / "data/jiki/a.txt", "\xEF\xBB\xBFspd=8\n");
    test::ScopedChdir in_dir(dir.path());
    DataFile file;
    ASSERT_TRUE(OpenDataFile("data\\jiki\\a.txt", &file));
    int spd = 0;
    EXPECT_EQ(ScanData(&file, "spd=%d\n", &spd), 1);
    EXPECT_EQ(spd, 8);
    EXPECT_FALSE(OpenDataFile("data/jiki/missing.txt", &file));

    // the second byte of a Shift-JIS character may be 0x5C and stays part of the name
    test::WriteFile("data/jiki/\x95\x5C\x83\x5C.txt", "spd=3\n");
    ASSERT_TRUE(OpenDataFile("data\\jiki\\\x95\x5C\x83\x5C.txt", &file));
    EXPECT_EQ(ScanData(&file, "spd=%d\n", &spd), 1);
    EXPECT_EQ(spd, 3);
}

struct ListCase {
    const char* name;
    std::string text;
    int capacity;
    int expected_count;
    int expected_named;  // entries with a path; the rest are empty
};

TEST(ReadPathList, CountsEntriesUpToTheCapacity) {
    std::string long_list;
    for (int i = 0; i < 300; i++) long_list += "load=f" + std::to_string(i) + ".txt\n";
    const ListCase cases[] = {
        {"plain", "load=a.txt\nload=b.txt\n", 256, 2, 2},
        {"no final line break", "load=a.txt\nload=b.txt", 256, 2, 2},
        {"trailing blank lines", "load=a.txt\n\n\n  \n", 256, 1, 1},
        {"empty", "", 256, 0, 0},
        {"trailing other text fills the rest", "load=a.txt\nload=b.txt\nend\n", 256, 256, 2},
        {"300 lines", long_list, 256, 256, 256},
        {"small capacity", "load=a\nload=b\nload=c\n", 2, 2, 2},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        static char paths[256][kPathSize];
        DataFile file = FromText(c.text);
        const int count = ReadPathList(&file, paths, c.capacity);
        EXPECT_EQ(count, c.expected_count);
        for (int i = 0; i < count; i++) {
            EXPECT_EQ(paths[i][0] != '\0', i < c.expected_named) << "entry " << i;
        }
    }
}

TEST(LoadListedFiles, LogsMissingListAndMissingEntries) {
    test::TempDir dir;
    test::ScopedChdir in_dir(dir.path());
    test::WriteFile("data/load/a.txt", "load=data/x.txt\nload=data\\y.txt\nload=data/gone.txt\n");
    test::WriteFile("data/x.txt", "spd=1\n");
    test::WriteFile("data/y.txt", "spd=2\n");
    StartLoadErrorLog();

    static char paths[8][kPathSize];
    static int read_order[8];
    static int reads;
    reads = 0;
    int count = -1;
    EXPECT_TRUE(LoadListedFiles("data/load/a.txt", paths, 8, &count, [](int i, DataFile* f) {
        int spd = 0;
        ScanData(f, "spd=%d\n", &spd);
        read_order[reads++] = i * 10 + spd;
    }));
    EXPECT_EQ(count, 3);
    ASSERT_EQ(reads, 2);
    EXPECT_EQ(read_order[0], 1);
    EXPECT_EQ(read_order[1], 12);

    EXPECT_FALSE(LoadListedFiles("data/load/none.txt", paths, 8, &count, nullptr));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(test::ReadFile("data/error.txt"),
              "Load error check\n\n"
              "FILE NAME -> data/gone.txt\n"
              "FILE NAME -> data/load/none.txt\n");
}

// A path naming a device, a FIFO or a folder, or a file larger than any real data file, is a file
// that cannot be opened: logged as usual, at once (a FIFO would block, /dev/zero never ends).
TEST(LoadListedFiles, OnlyRegularFilesOfSaneSizeAreRead) {
    test::TempDir dir;
    test::ScopedChdir in_dir(dir.path());
    ASSERT_EQ(mkfifo("data_fifo", 0600), 0);
    test::WriteFile("data/huge.txt", "");
    std::filesystem::resize_file("data/huge.txt", kLargestDataFile + 1);
    test::WriteFile("data/fits.txt", "spd=3\n");
    std::filesystem::resize_file("data/fits.txt", kLargestDataFile);  // padded with zero bytes
    test::WriteFile("data/load/a.txt",
                    "load=/dev/zero\nload=data_fifo\nload=data\nload=data/huge.txt\n"
                    "load=data/fits.txt\n");
    StartLoadErrorLog();
    static char paths[8][kPathSize];
    static int reads;
    reads = 0;
    int count = -1;
    EXPECT_TRUE(LoadListedFiles("data/load/a.txt", paths, 8, &count,
                                [](int, DataFile*) { reads++; }));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(reads, 1) << "only the file of the largest size read";
    EXPECT_EQ(test::ReadFile("data/error.txt"),
              "Load error check\n\n"
              "FILE NAME -> /dev/zero\n"
              "FILE NAME -> data_fifo\n"
              "FILE NAME -> data\n"
              "FILE NAME -> data/huge.txt\n");
}

TEST(LoadErrorLog, WithoutADataFolderLoadingGoesOn) {
    test::TempDir dir;
    test::ScopedChdir in_dir(dir.path());
    StartLoadErrorLog();
    LogMissingFile("data/load/bgm.txt");
    EXPECT_FALSE(test::FileExists("data/error.txt"));
}

}  // namespace
