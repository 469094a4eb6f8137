// The fighter list and fighter files: clamps, the read buffers shared between files, the laser
// and option blocks, missing files and input that is not a fighter file at all; what the fighter
// file's writer makes, read back; the values --check-data notes.
#include "fighters/jiki_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/read_buffers.h"
#include "fighters/fighter_file.h"
#include "test_util.h"

namespace {

// One line per expected read, in file order; tests replace or drop lines by index.
// clang-format off
enum Line {
    // Indexes into AceLines in file order (21 lines). The loader reads by position, so the two
    // "spd=" lines and the two "image=" lines fill different fields: kSpd and kShotSpd, kBodyImage
    // and kShotImage.
    kName, kBodyImage, kSpd, kPow, kScount, kShotSpd, kAccel, kSx, kSy, kTheta, kThetaMove,
    kThetaPlus, kThetaMin, kThetaMax, kMoveCount, kSr, kShotImage, kBomb, kStock, kLaser,
    kOption, kLineCount
};
// clang-format on

std::vector<std::string> AceLines() {
    // A complete fighter with laser=0 and option=0 as its last lines, so no block follows either
    // flag.
    return {
        "name=ace",
        "image=data/jiki/ace.png",
        "spd=4",
        "pow=3",
        "scount=5",
        "spd=12",
        "accel=2",
        "sx=-15,-13,-11,-9,-7,-5,-3,-1,1,3,5,7,9,11,13,15",
        "sy=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15",
        "theta=-8,-7,-6,-5,-4,-3,-2,-1,1,2,3,4,5,6,7,8",
        "theta_move=0,0,0,0,0,0,0,1,-1,0,0,0,0,0,0,3",
        "theta_plus=2",
        "theta_min=60",
        "theta_max=120",
        "move_count=2",
        "sr=3",
        "image=data/jiki/ace_shot.png",
        "bomb=data/jiki/ace_bomb.png",
        "stock=3",
        "laser=0",
        "option=0",
    };
}

// The seven lines read after the laser flag, in the order the loader expects them.
const char* const kLaserBlock[] = {
    "r=24",     "image1=data/jiki/beam.png", "size=16,8", "image2=data/jiki/root.png",
    "size=8,4", "image3=data/jiki/tip.png",  "spd=30",
};
// The twelve lines read after the option flag.
const char* const kOptionBlock[] = {
    "set1=-20,10",
    "set2=20,10",
    "scount=4",
    "spd=15",
    "sx=1,2,3,4,5",
    "sy=-1,-2,-3,-4,-5",
    "theta=0,5,10,15,20",
    "theta_plus=3",
    "theta_min=45",
    "theta_max=135",
    "lock=1",
    "image=data/jiki/option.png",
};

// The ace with the given laser and option flags, each followed by its full block.
std::vector<std::string> WithBlocks(const std::string& laser_flag, const std::string& option_flag) {
    std::vector<std::string> lines = AceLines();
    // Cuts the list just before the laser flag (index 19), dropping both flags so each can be
    // pushed followed by its block.
    lines.resize(kLaser);
    lines.push_back("laser=" + laser_flag);
    for (const char* line : kLaserBlock) lines.push_back(line);
    lines.push_back("option=" + option_flag);
    for (const char* line : kOptionBlock) lines.push_back(line);
    return lines;
}

// Every line, the last one included, gets the terminator; the CRLF and final-newline variants
// depend on this.
std::string Join(const std::vector<std::string>& lines, const char* newline = "\n") {
    std::string text;
    for (const std::string& line : lines) text += line + newline;
    return text;
}

// A game folder with an empty error log; fighter files are written as data/jiki/f<i>.txt.
class FighterFiles {
  public:
    // Each instance is a fresh temporary game folder; the empty error log lets Log() show only
    // what the loader wrote.
    FighterFiles() { test::WriteFile(dir_ / "data/error.txt", ""); }

    // Writes the fighter files and a list naming them in order, then loads the list.
    bool Load(const std::vector<std::string>& files) {
        // File i is written as data/jiki/f<i>.txt, and the list names the files in that order, one
        // "load=" line each.
        std::string list;
        for (size_t i = 0; i < files.size(); i++) {
            const std::string path = "data/jiki/f" + std::to_string(i) + ".txt";
            test::WriteFile(dir_ / path, files[i]);
            list += "load=" + path + "\n";
        }
        return LoadList(list);
    }

    bool LoadList(const std::string& list) {
        // The log is emptied before every load. The loader is run from inside the folder because
        // the list and its entries are relative paths; the previous directory returns when in_dir
        // goes out of scope.
        test::WriteFile(dir_ / "data/load/jiki.txt", list);
        test::WriteFile(dir_ / "data/error.txt", "");
        test::ScopedChdir in_dir(dir_.path());
        return LoadFighters();
    }

    std::string Log() const { return test::ReadFile(dir_ / "data/error.txt"); }
    const test::TempDir& dir() const { return dir_; }

  private:
    test::TempDir dir_;
};

// Only called with in-range indexes; FighterSlot returns nullptr below 0 and from kMaxFighters on.
const FighterDef& Slot(int index) { return *FighterSlot(index); }

// A block that was not built stays all zero, so comparing every byte to zero shows whether the
// loader built it.
bool IsAllZero(const void* bytes, size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; i++) {
        if (p[i] != 0) return false;
    }
    return true;
}

TEST(FighterLoader, CompleteFighterWithoutLaserAndOptions) {
    FighterFiles files;
    ASSERT_TRUE(files.Load({Join(AceLines())}));
    EXPECT_EQ(FighterCount(), 1);
    // A clean load leaves exactly this one line in the log.
    EXPECT_EQ(files.Log(), "JIKI ALL OK\n");

    const FighterDef& fighter = Slot(0);
    EXPECT_STREQ(fighter.name, "ace");
    for (int cell : fighter.body_cells) EXPECT_EQ(cell, -1);  // the platform is not started here
    EXPECT_EQ(fighter.spd, 4);
    EXPECT_EQ(fighter.pow, 3);
    EXPECT_EQ(fighter.scount, 5);
    EXPECT_DOUBLE_EQ(fighter.shot_speed, 12.0);
    // accel is read in tenths: 2 becomes 0.2.
    EXPECT_DOUBLE_EQ(fighter.shot_accel, 0.2);
    for (int i = 0; i < kStreams; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fighter.sx[i], -15 + 2 * i);
        EXPECT_EQ(fighter.sy[i], i);
        // The file's theta list skips 0 (-8..-1, then 1..8), so stream i has i − 8 below 8 and i −
        // 7 from 8 on. The base angle adds 90: stream 8 gets 1 + 90 = 91.
        const double theta = i < 8 ? i - 8 : i - 7;
        EXPECT_EQ(fighter.base_angle[i], theta + 90.0);
    }
    // theta_move values are copied into turn unchanged.
    EXPECT_EQ(fighter.turn[7], 1.0);
    EXPECT_EQ(fighter.turn[8], -1.0);
    EXPECT_EQ(fighter.turn[15], 3.0);
    EXPECT_EQ(fighter.theta_plus, 2.0);
    EXPECT_EQ(fighter.theta_min, 60);  // absolute directions: not shifted
    EXPECT_EQ(fighter.theta_max, 120);
    EXPECT_EQ(fighter.move_count, 2);
    EXPECT_EQ(fighter.stock, 3);
    EXPECT_EQ(fighter.laser, 0);
    EXPECT_EQ(fighter.option, 0);

    EXPECT_EQ(fighter.shot_sr, 3);
    EXPECT_EQ(fighter.shot_image, -1);

    // With laser=0 and option=0, neither block is built, so both stay zero.
    EXPECT_TRUE(IsAllZero(&fighter.laser_data, sizeof fighter.laser_data));
    EXPECT_TRUE(IsAllZero(&fighter.option_data, sizeof fighter.option_data));
    EXPECT_EQ(fighter.bomb_data.image, -1);
    // A load leaves the player's bomb idle.
    EXPECT_EQ(Player().bomb.active, 0);
    EXPECT_EQ(Player().bomb.timer, 0);
    // The bomb alpha levels come from the loader, not from the file, since AceLines has no alpha
    // line.
    const int alpha[] = {168, 142, 124, 104, 84};
    for (int i = 0; i < kBombAlphaLevels; i++) EXPECT_EQ(fighter.bomb_data.alpha[i], alpha[i]);
}

TEST(FighterLoader, LaserAndOptionBlocksAreBuiltWhenTheirFlagIsOne) {
    FighterFiles files;
    ASSERT_TRUE(files.Load({Join(WithBlocks("1", "1"))}));
    const FighterDef& fighter = Slot(0);

    const LaserDef& laser = fighter.laser_data;
    // The images read as -1 because the platform is not started here; the numbers come from the
    // blocks.
    EXPECT_EQ(laser.beam_image, -1);
    for (int cell : laser.root_cells) EXPECT_EQ(cell, -1);
    for (int cell : laser.tip_cells) EXPECT_EQ(cell, -1);
    EXPECT_EQ(laser.r, 24);
    EXPECT_EQ(laser.spd, 30);

    const OptionsDef& option = fighter.option_data;
    EXPECT_EQ(option.image, -1);
    EXPECT_EQ(option.set1[0], -20);
    EXPECT_EQ(option.set1[1], 10);
    EXPECT_EQ(option.set2[0], 20);
    EXPECT_EQ(option.set2[1], 10);
    EXPECT_EQ(option.scount, 4);
    EXPECT_EQ(option.spd, 15);
    for (int k = 0; k < kOptionShots; k++) {
        EXPECT_EQ(option.sx[k], k + 1);
        EXPECT_EQ(option.sy[k], -(k + 1));
        EXPECT_EQ(option.theta[k], 5.0 * k);
    }
    EXPECT_EQ(option.theta_plus, 3.0);
    EXPECT_EQ(option.theta_min, 45);
    EXPECT_EQ(option.theta_max, 135);
    EXPECT_EQ(option.lock, 1);
}

// A flag other than 0 or 1 still consumes its block's lines, so the next flag and block are read
// in step, but only a flag of exactly 1 builds the block.
TEST(FighterLoader, FlagOtherThanZeroOrOneReadsTheBlockButBuildsNothing) {
    struct FlagCase {
        const char* laser;
        const char* option;
        bool laser_built;
        bool option_built;
    };
    const FlagCase cases[] = {
        {"2", "1", false, true},  // the option block still lines up after the laser block
        {"-1", "1", false, true},
        {"1", "3", true, false},
        {"1", "-7", true, false},
    };
    for (int i = 0; i < static_cast<int>(std::size(cases)); i++) {
        const FlagCase& c = cases[i];
        SCOPED_TRACE(std::string("laser=") + c.laser + " option=" + c.option);
        std::vector<std::string> lines = WithBlocks(c.laser, c.option);
        // -30, -31, -32 and -33 in turn, so a value left over from another case cannot match.
        const int set1_x = -30 - i;  // differs from every earlier file's
        const auto set1 = std::find(lines.begin(), lines.end(), "set1=-20,10");
        *set1 = "set1=" + std::to_string(set1_x) + ",10";
        // before: a fighter without blocks, so that a block read out of step cannot pass by
        // inheriting the flags and values of an earlier file; after: a fighter whose option
        // block is missing, which shows what the block in between left in the buffers
        std::vector<std::string> after = AceLines();
        // `after` sets option=1 but has no option block, so its option values come from whatever
        // the middle file's block left in the read buffers.
        after[kOption] = "option=1";
        FighterFiles files;
        // Slot 0 is a fighter without blocks, slot 1 the case under test, slot 2 the fighter
        // without an option block.
        ASSERT_TRUE(files.Load({Join(AceLines()), Join(lines), Join(after)}));
        const FighterDef& fighter = Slot(1);
        EXPECT_EQ(fighter.laser, std::stoi(c.laser));
        EXPECT_EQ(fighter.option, std::stoi(c.option));
        // A block is built exactly when its flag is 1.
        EXPECT_EQ(IsAllZero(&fighter.laser_data, sizeof fighter.laser_data), !c.laser_built);
        EXPECT_EQ(IsAllZero(&fighter.option_data, sizeof fighter.option_data), !c.option_built);
        if (c.option_built) {
            EXPECT_EQ(fighter.option_data.lock, 1);
        }
        EXPECT_EQ(fighter.bomb_data.alpha[0], 168);
        // Slot 2 inherits set1 from the middle file, so that file's option block was read even
        // when its flag kept the block from being built.
        EXPECT_EQ(Slot(2).option_data.set1[0], set1_x);
    }
}

// Each case replaces one line of the ace and checks one field: spd 1..10, pow 1..40, scount 1..20,
// stock 0..6, shot speed 1..100. accel is scaled by 0.1 without a clamp. theta gets +90 after
// 32-bit saturation.
TEST(FighterLoader, ClampsAndConversions) {
    struct ClampCase {
        Line line;
        const char* text;
        double (*field)(const FighterDef&);
        double expected;
    };
    // The captureless lambdas convert to the table's function pointer, so int and double fields
    // share one table.
    auto spd = [](const FighterDef& j) { return double(j.spd); };
    auto pow = [](const FighterDef& j) { return double(j.pow); };
    auto scount = [](const FighterDef& j) { return double(j.scount); };
    auto stock = [](const FighterDef& j) { return double(j.stock); };
    auto shot_speed = [](const FighterDef& j) { return j.shot_speed; };
    auto accel = [](const FighterDef& j) { return j.shot_accel; };
    auto angle0 = [](const FighterDef& j) { return j.base_angle[0]; };
    const ClampCase cases[] = {
        {kSpd, "spd=0", spd, 1},
        {kSpd, "spd=-4", spd, 1},
        {kSpd, "spd=11", spd, 10},
        {kSpd, "spd=-99999999999", spd, 1},
        {kPow, "pow=0", pow, 1},
        {kPow, "pow=99", pow, 40},
        {kScount, "scount=0", scount, 1},
        {kScount, "scount=50", scount, 20},
        {kStock, "stock=9", stock, 6},
        {kStock, "stock=-2", stock, 0},
        {kShotSpd, "spd=250", shot_speed, 100.0},
        {kShotSpd, "spd=-5", shot_speed, 1.0},
        {kShotSpd, "spd=0", shot_speed, 1.0},
        {kShotSpd, "spd=100", shot_speed, 100.0},
        {kAccel, "accel=15", accel, 1.5},
        {kAccel, "accel=-5", accel, -0.5},
        {kTheta, "theta=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", angle0, 90.0},
        {kTheta, "theta=-30,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", angle0, 60.0},
        // a value beyond 32 bits saturates and the shift by 90 does not overflow
        {kTheta, "theta=99999999999,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", angle0, INT_MAX + 90.0},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines = AceLines();
        lines[c.line] = c.text;
        FighterFiles files;
        // Every case loads into its own fresh folder as the only fighter, slot 0.
        ASSERT_TRUE(files.Load({Join(lines)}));
        EXPECT_DOUBLE_EQ(c.field(Slot(0)), c.expected);
    }
}

TEST(FighterLoader, MissingLineInheritsThePreviousFightersValue) {
    // The first fighter sets pow 7, sr 9 and laser=1 with its block. The second leaves out those
    // lines and the name, so each of those values has to come from the buffers the first one left.
    std::vector<std::string> first = AceLines();
    first[kPow] = "pow=7";
    first[kSr] = "sr=9";
    first[kLaser] = "laser=1";
    // the second fighter has no name, pow, sr or laser line
    std::vector<std::string> second = AceLines();
    second[kSpd] = "spd=2";
    // Erased from the highest index down (19, 15, 3, 0), so each erase leaves the smaller indexes
    // still pointing at the right lines.
    for (Line missing : {kLaser, kSr, kPow, kName}) second.erase(second.begin() + missing);
    std::vector<std::string> first_lines = first;
    // Keeps everything up to and including the laser line, now "laser=1", so the laser block can
    // follow it.
    first_lines.resize(kLaser + 1);
    for (const char* line : kLaserBlock) first_lines.push_back(line);
    first_lines.push_back("option=0");

    FighterFiles files;
    ASSERT_TRUE(files.Load({Join(first_lines), Join(second)}));
    const FighterDef& fighter = Slot(1);
    EXPECT_STREQ(fighter.name, "ace");
    EXPECT_EQ(fighter.spd, 2);
    EXPECT_EQ(fighter.pow, 7);
    EXPECT_EQ(fighter.shot_sr, 9);
    // the inherited flag reads the laser block, which is missing too: its values are inherited
    EXPECT_EQ(fighter.laser, 1);
    EXPECT_EQ(fighter.laser_data.r, 24);
    EXPECT_EQ(fighter.laser_data.spd, 30);
    EXPECT_EQ(fighter.option, 0);
    // The name lives in the shared read buffers, which still hold the inherited "ace" after the
    // load.
    EXPECT_STREQ(SharedBuffers().name, "ace");
}

TEST(FighterLoader, LineBreaksAndBlankLinesDoNotChangeTheRecord) {
    struct Variant {
        const char* what;
        std::string text;
    };
    const std::vector<std::string> lines = WithBlocks("1", "1");
    std::string no_final_newline = Join(lines);
    // Drops the final '\n', so the last line ends at the end of the file.
    no_final_newline.pop_back();
    const Variant variants[] = {
        {"CRLF", Join(lines, "\r\n")},
        {"no final line break", no_final_newline},
        {"blank lines and indents between lines", Join(lines, "\n\n   \t\n  ")},
        {"byte-order mark", "\xEF\xBB\xBF" + Join(lines)},
    };
    // a different fighter first, so that a read that fails cannot pass by inheriting the value
    std::vector<std::string> other = WithBlocks("1", "1");
    // Raises every value digit from 2 to 8 by one and turns '/' into '\\', so most values and
    // every path differ from `lines` (digits 0, 1 and 9 stay).
    for (std::string& line : other) {
        for (size_t i = line.find('=') + 1; i < line.size(); i++) {
            if (line[i] >= '2' && line[i] <= '8') line[i] = static_cast<char>(line[i] + 1);
            if (line[i] == '/') line[i] = '\\';
        }
    }
    other[kName] = "name=other";
    FighterFiles reference;
    // The reference record for the text is slot 1 when it follows `other` and uses plain "\n" line
    // ends; each variant must produce the same bytes.
    ASSERT_TRUE(reference.Load({Join(other), Join(lines)}));
    auto expected = std::make_unique<FighterDef>(Slot(1));
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        FighterFiles files;
        ASSERT_TRUE(files.Load({Join(other), v.text}));
        EXPECT_EQ(std::memcmp(&Slot(1), expected.get(), sizeof(FighterDef)), 0);
    }
}

TEST(FighterLoader, ListOf300EntriesYields256Fighters) {
    FighterFiles files;
    test::WriteFile(files.dir() / "data/jiki/ace.txt", Join(AceLines()));
    std::string list;
    // 300 list entries with backslash separators; the entries past kMaxFighters are dropped
    // without a log line.
    for (int i = 0; i < 300; i++) list += "load=data\\jiki\\ace.txt\n";
    ASSERT_TRUE(files.LoadList(list));
    EXPECT_EQ(FighterCount(), kMaxFighters);
    EXPECT_STREQ(Slot(kMaxFighters - 1).name, "ace");
    EXPECT_EQ(files.Log(), "JIKI ALL OK\n");
    // Out-of-range slots at either end return nullptr.
    EXPECT_EQ(FighterSlot(kMaxFighters), nullptr);
    EXPECT_EQ(FighterSlot(-1), nullptr);
}

TEST(FighterLoader, MissingListedFileLeavesAnEmptySlotThatStillCounts) {
    FighterFiles files;
    test::WriteFile(files.dir() / "data/jiki/ace.txt", Join(AceLines()));
    // the slot is filled by an earlier load first: it must not keep that fighter
    ASSERT_TRUE(files.LoadList("load=data/jiki/ace.txt\nload=data/jiki/ace.txt\n"));
    ASSERT_STREQ(Slot(1).name, "ace");

    ASSERT_TRUE(files.LoadList(
        "load=data/jiki/ace.txt\nload=data/jiki/gone.txt\nload=data/jiki/ace.txt\n"));
    // The missing file still takes slot 1, left all zero. Its name is logged before the closing
    // OK, and the fighter after it loads into slot 2.
    EXPECT_EQ(FighterCount(), 3);
    EXPECT_EQ(files.Log(), "FILE NAME -> data/jiki/gone.txt\nJIKI ALL OK\n");
    EXPECT_TRUE(IsAllZero(&Slot(1), sizeof(FighterDef)));
    EXPECT_STREQ(Slot(2).name, "ace");
}

TEST(FighterLoader, MissingListFailsTheLoad) {
    FighterFiles files;
    ASSERT_TRUE(files.Load({Join(AceLines())}));
    // The list is removed after a good load, and the log is emptied here because LoadList, which
    // would rewrite both, is not used.
    std::remove((files.dir() / "data/load/jiki.txt").c_str());
    test::WriteFile(files.dir() / "data/error.txt", "");
    test::ScopedChdir in_dir(files.dir().path());
    // Without the list the load fails, no fighters remain, and only the list's name is logged.
    EXPECT_FALSE(LoadFighters());
    EXPECT_EQ(FighterCount(), 0);
    EXPECT_EQ(files.Log(), "FILE NAME -> data/load/jiki.txt\n");
}

TEST(FighterLoader, AnyBytesLoadWithinTheClamps) {
    // A fixed seed keeps the noise and the garbage values the same on every run.
    std::mt19937 random(20240611);
    std::string noise(10 * 1024 * 1024, '\0');
    for (char& byte : noise) byte = static_cast<char>(random() & 0xFF);
    // the keys in order with huge numbers and overlong words: every read of the sequence,
    // the laser and option blocks included, gets a value
    std::string garbage;
    // Flags 5 and -3 are outside 0..1, so both blocks are read but not built, and every line of
    // the sequence gets a value.
    for (const std::string& line : WithBlocks("5", "-3")) {
        const size_t equals = line.find('=');
        const char first = line[equals + 1];
        garbage += line.substr(0, equals + 1);
        // A value starting with '-' or a digit is numeric. It becomes commas + 1 random ints, each
        // with a one-in-four chance of an out-of-range -99999999999. Any other value becomes 400
        // copies of one random letter.
        if (first == '-' || (first >= '0' && first <= '9')) {
            const size_t values = std::count(line.begin(), line.end(), ',') + 1;
            for (size_t i = 0; i < values; i++) {
                if (i > 0) garbage += ',';
                garbage +=
                    random() % 4 == 0 ? "-99999999999" : std::to_string(static_cast<int>(random()));
            }
        } else {
            garbage += std::string(400, static_cast<char>('a' + random() % 26));
        }
        garbage += "\n";
    }
    // Each input is loaded twice, so the second fighter also reads on from the buffers the first
    // one left; both must still fall inside every clamp.
    const std::string inputs[] = {noise, garbage, "name=" + std::string(5000, 'n') + "\n"};
    for (const std::string& input : inputs) {
        FighterFiles files;
        ASSERT_TRUE(files.Load({input, input}));
        EXPECT_EQ(FighterCount(), 2);
        for (int i = 0; i < 2; i++) {
            const FighterDef& fighter = Slot(i);
            // An overlong name is cut short enough to fit its buffer, including the 5000-character
            // case.
            EXPECT_LT(std::strlen(fighter.name), static_cast<size_t>(kPathSize));
            EXPECT_GE(fighter.spd, 1);
            EXPECT_LE(fighter.spd, 10);
            EXPECT_GE(fighter.pow, 1);
            EXPECT_LE(fighter.pow, 40);
            EXPECT_GE(fighter.scount, 1);
            EXPECT_LE(fighter.scount, 20);
            EXPECT_GE(fighter.shot_speed, 1.0);
            EXPECT_LE(fighter.shot_speed, 100.0);
            EXPECT_GE(fighter.stock, 0);
            EXPECT_LE(fighter.stock, 6);
        }
        EXPECT_EQ(files.Log(), "JIKI ALL OK\n");
    }
}

// A fighter whose every number differs from every other (so a value read into the wrong buffer
// shows), with the given flags; the clamped values lie inside their clamps.
void MakeFighter(int laser, int option, FighterFileBuffers* own, SharedReadBuffers* shared) {
    *own = {};
    *shared = {};
    // The name, shot_sr and shot_image go into the shared buffers; everything else is the
    // fighter's own.
    std::snprintf(shared->name, kPathSize, "%s", "round-trip");
    std::snprintf(own->body_image, kPathSize, "%s", "data/jiki/img/rt_body.png");
    // spd, pow, scount, shot speed, stock and move_count lie inside their clamps; the other
    // numbers are unclamped and distinct from each other.
    own->spd = 7;
    own->pow = 23;
    own->scount = 13;
    own->shot_spd = 57;
    // Read back in tenths as -0.3.
    own->accel = -3;
    for (int i = 0; i < kStreams; i++) {
        own->sx[i] = 100 + i;
        own->sy[i] = -200 - i;
        own->theta[i] = 300 + i;
        own->theta_move[i] = 400 + i;
    }
    own->theta_plus = 501;
    own->theta_min = 502;
    own->theta_max = 503;
    own->move_count = 4;
    shared->shot_sr = 6;
    std::snprintf(shared->shot_image, kPathSize, "%s", "data/jiki/img/rt_shot.png");
    std::snprintf(own->bomb_image, kPathSize, "%s", "data/jiki/img/rt_bomb.png");
    own->stock = 5;
    own->laser = laser;
    own->laser_r = 601;
    std::snprintf(own->laser_beam, kPathSize, "%s", "data/jiki/img/rt_laser.png");
    own->root_size[0] = 602;
    own->root_size[1] = 603;
    std::snprintf(own->laser_root, kPathSize, "%s", "data/jiki/img/rt_root.png");
    own->tip_size[0] = 604;
    own->tip_size[1] = 605;
    std::snprintf(own->laser_tip, kPathSize, "%s", "data/jiki/img/rt_tip.png");
    own->laser_spd = 606;
    own->option = option;
    own->set1[0] = 701;
    own->set1[1] = 702;
    own->set2[0] = 703;
    own->set2[1] = 704;
    own->option_scount = 705;
    own->option_spd = 706;
    for (int k = 0; k < kOptionShots; k++) {
        own->option_sx[k] = 710 + k;
        own->option_sy[k] = 720 + k;
        own->option_theta[k] = 730 + k;
    }
    own->option_theta_plus = 741;
    own->option_theta_min = 742;
    own->option_theta_max = 743;
    own->lock = 1;
    std::snprintf(own->option_image, kPathSize, "%s", "data/jiki/img/rt_option.png");
}

TEST(FighterLoader, WhatTheWriterMakesReadsBackAsTheSameFighter) {
    struct Case {
        const char* what;
        int laser;
        int option;
    };
    const Case cases[] = {
        {"neither block", 0, 0},
        {"laser only", 1, 0},
        {"options only", 0, 1},
        {"both blocks", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FighterFileBuffers own;
        SharedReadBuffers shared;
        MakeFighter(c.laser, c.option, &own, &shared);
        FighterFiles files;
        // The writer's output for the buffers is loaded as the only fighter and compared field by
        // field with what was written.
        ASSERT_TRUE(files.Load({FormatFighterFile(own, shared)}));
        ASSERT_EQ(FighterCount(), 1);
        const FighterDef& fighter = Slot(0);

        EXPECT_STREQ(fighter.name, shared.name);
        EXPECT_EQ(fighter.spd, own.spd);
        EXPECT_EQ(fighter.pow, own.pow);
        EXPECT_EQ(fighter.scount, own.scount);
        EXPECT_EQ(fighter.shot_speed, own.shot_spd);
        // The writer keeps accel in tenths, which the loader scales by 0.1.
        EXPECT_DOUBLE_EQ(fighter.shot_accel, own.accel * 0.1);
        for (int i = 0; i < kStreams; i++) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fighter.sx[i], own.sx[i]);
            EXPECT_EQ(fighter.sy[i], own.sy[i]);
            // The writer keeps theta unshifted; the loader adds 90.
            EXPECT_EQ(fighter.base_angle[i], own.theta[i] + 90.0);
            EXPECT_EQ(fighter.turn[i], own.theta_move[i]);
        }
        EXPECT_EQ(fighter.theta_plus, own.theta_plus);
        EXPECT_EQ(fighter.theta_min, own.theta_min);
        EXPECT_EQ(fighter.theta_max, own.theta_max);
        EXPECT_EQ(fighter.move_count, own.move_count);
        EXPECT_EQ(fighter.shot_sr, shared.shot_sr);
        EXPECT_EQ(fighter.stock, own.stock);
        EXPECT_EQ(fighter.laser, c.laser);
        EXPECT_EQ(fighter.option, c.option);

        // a block that is not written reads as no block at all
        EXPECT_EQ(fighter.laser_data.r, c.laser == 1 ? own.laser_r : 0);
        EXPECT_EQ(fighter.laser_data.spd, c.laser == 1 ? own.laser_spd : 0);
        const OptionsDef& option = fighter.option_data;
        const bool options = c.option == 1;
        EXPECT_EQ(option.set1[0], options ? own.set1[0] : 0);
        EXPECT_EQ(option.set1[1], options ? own.set1[1] : 0);
        EXPECT_EQ(option.set2[0], options ? own.set2[0] : 0);
        EXPECT_EQ(option.set2[1], options ? own.set2[1] : 0);
        EXPECT_EQ(option.scount, options ? own.option_scount : 0);
        EXPECT_EQ(option.spd, options ? own.option_spd : 0);
        for (int k = 0; k < kOptionShots; k++) {
            SCOPED_TRACE(k);
            EXPECT_EQ(option.sx[k], options ? own.option_sx[k] : 0);
            EXPECT_EQ(option.sy[k], options ? own.option_sy[k] : 0);
            EXPECT_EQ(option.theta[k], options ? own.option_theta[k] : 0);
        }
        EXPECT_EQ(option.theta_plus, options ? own.option_theta_plus : 0);
        EXPECT_EQ(option.theta_min, options ? own.option_theta_min : 0);
        EXPECT_EQ(option.theta_max, options ? own.option_theta_max : 0);
        EXPECT_EQ(option.lock, options ? own.lock : 0);
    }
}

// The hook is given a free function, so the findings are collected in this file-scope vector.
std::vector<std::string> findings;

void CollectFinding(const std::string& path, int line, const std::string& message) {
    // Each finding is recorded as "path:line: message".
    findings.push_back(path + ":" + std::to_string(line) + ": " + message);
}

TEST(FighterLoader, CheckedValuesAreNotedAtTheirLines) {
    FighterFileBuffers own;
    SharedReadBuffers shared;
    MakeFighter(2, -1, &own, &shared);
    // Each value sits one step outside its clamp: spd 0, pow 41, scount 21, shot spd 101, stock 7.
    // Laser 2 and option -1 are outside 0..1.
    own.spd = 0;
    own.pow = 41;
    own.scount = 21;
    own.shot_spd = 101;
    own.stock = 7;
    findings.clear();
    SetDataFindingHook(CollectFinding);
    FighterFiles files;
    const bool loaded = files.Load({FormatFighterFile(own, shared)});
    // The hook is cleared before the ASSERT, which would otherwise return with the hook still set.
    SetDataFindingHook(nullptr);
    ASSERT_TRUE(loaded);
    const std::string file = "data/jiki/f0.txt:";
    EXPECT_EQ(findings,
              (std::vector<std::string>{
                  file + "3: spd 0 is outside 1..10: the game clamps it",
                  file + "4: pow 41 is outside 1..40: the game clamps it",
                  file + "5: scount 21 is outside 1..20: the game clamps it",
                  file + "6: shot spd 101 is outside 1..100: the game clamps it",
                  file + "19: stock 7 is outside 0..6: the game clamps it",
                  file + "20: laser 2 is outside 0..1: the block is read but no laser is built",
                  file + "28: option -1 is outside 0..1: the block is read but no options are "
                         "built",
              }));
}

// A fighter the list gains while the game runs (the maker's save) loads into the next slot as a
// restart would load it: reading on from the buffers the last fighter file left, not from what
// the enemy, shot and other files loaded since left in the shared buffers, which the game in
// play keeps.
TEST(FighterLoader, AFighterAddedLaterLoadsAsARestartWould) {
    // stops at its third line: everything after carries over from the fighter before it
    const std::string partial = "name=late\nimage=data/jiki/late.png\nspeed=9\n";
    // `expected` is what a restart gives: both files loaded in one run, the second reading on from
    // the ace's buffers.
    FighterFiles restart;
    ASSERT_TRUE(restart.Load({Join(AceLines()), partial}));
    const FighterDef expected = Slot(1);

    FighterFiles files;
    ASSERT_TRUE(files.Load({Join(AceLines())}));
    // Stands in for the enemy and shot files loaded after the fighters, overwriting the shared
    // name, shot_sr and shot_image.
    SharedReadBuffers& shared = SharedBuffers();
    std::snprintf(shared.name, sizeof shared.name, "%s", "an enemy");  // loaded after fighters
    shared.shot_sr = 99;
    std::snprintf(shared.shot_image, sizeof shared.shot_image, "%s", "data/shot/b00.png");
    test::WriteFile(files.dir() / "data/jiki/f1.txt", partial);
    test::WriteFile(files.dir() / "data/load/jiki.txt",
                    "load=data/jiki/f0.txt\nload=data/jiki/f1.txt\n");
    {
        test::ScopedChdir in_dir(files.dir().path());
        // Loads only the list entries beyond the current fighter count and returns how many were
        // added.
        EXPECT_EQ(LoadNewFighters(), 1);
        EXPECT_EQ(LoadNewFighters(), 0) << "nothing new the second time";
    }
    EXPECT_EQ(FighterCount(), 2);
    const FighterDef& added = Slot(1);
    EXPECT_STREQ(added.name, "late");
    EXPECT_EQ(added.spd, expected.spd);
    EXPECT_EQ(added.pow, expected.pow);
    EXPECT_EQ(added.scount, expected.scount);
    EXPECT_EQ(added.shot_speed, expected.shot_speed);
    EXPECT_EQ(added.theta_min, expected.theta_min);
    EXPECT_EQ(added.theta_max, expected.theta_max);
    EXPECT_EQ(added.move_count, expected.move_count);
    EXPECT_EQ(added.stock, expected.stock);
    EXPECT_EQ(added.shot_sr, expected.shot_sr);
    // 3 comes from the buffers the last fighter file left, not the 99 now in the shared buffers.
    EXPECT_EQ(added.shot_sr, 3) << "the ace's, not the enemy files'";
    for (int i = 0; i < kStreams; i++) EXPECT_EQ(added.sx[i], expected.sx[i]) << i;
    // the game in play keeps the shared buffers as they were
    EXPECT_STREQ(SharedBuffers().name, "an enemy");
    EXPECT_EQ(SharedBuffers().shot_sr, 99);
}

}  // namespace
