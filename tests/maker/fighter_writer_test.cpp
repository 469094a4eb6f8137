// The fighter file writer: the file line for line, its optional blocks, the name made safe as a
// file name, the list entry, and saves that cannot be written.
#include "maker/fighter_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "maker/maker_test_util.h"

namespace {

using maker_test::MakerTest;

// Adds nothing to MakerTest, so each test here uses the maker state, paths and save calls that
// MakerTest provides.
class FighterWriter : public MakerTest {};

// The exact file that default choices give, in one fixed order. Keys such as spd, image, size and
// theta repeat because each one belongs to the section it follows: body, main shot (16 values per
// row), laser after laser=1, and option after option=1 (five values per row).
const char* const kDefaultFile =
    "name=fighter\n"
    "image=s/body0_0.png\n"
    "spd=4\n"
    "pow=10\n"
    "scount=4\n"
    "spd=24\n"
    "accel=0\n"
    "sx=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
    "sy=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
    "theta=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
    "theta_move=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
    "theta_plus=0\n"
    "theta_min=90\n"
    "theta_max=90\n"
    "move_count=0\n"
    "sr=2\n"
    "image=s/solid0.png\n"
    "bomb=s/bomb.png\n"
    "stock=3\n"
    "laser=1\n"
    "r=24\n"
    "image1=s/laser1_0.png\n"
    "size=64,64\n"
    "image2=s/bottom1_0.png\n"
    "size=32,32\n"
    "image3=s/top1_0.png\n"
    "spd=48\n"
    "option=1\n"
    "set1=0,0\n"
    "set2=0,0\n"
    "scount=2\n"
    "spd=28\n"
    "sx=0,0,0,0,0\n"
    "sy=0,0,0,0,0\n"
    "theta=0,0,0,0,0\n"
    "theta_plus=0\n"
    "theta_min=90\n"
    "theta_max=90\n"
    "lock=1\n"
    "image=s/option0.png\n";

// The list is read first so the test holds for whatever the copied game already lists. A line
// break is added only when the old text lacks one, and then exactly one backslash-separated entry
// follows.
TEST_F(FighterWriter, DefaultsGiveTheFullFileAndOneListEntry) {
    const std::string list_before = test::ReadFile(Path("data/load/jiki.txt"));
    ASSERT_TRUE(WriteFighter());
    EXPECT_EQ(test::ReadFile(Path("data/jiki/fighter.txt")), kDefaultFile);
    std::string expected_list = list_before;
    if (!expected_list.empty() && expected_list.back() != '\n') expected_list += "\n";
    EXPECT_EQ(test::ReadFile(Path("data/load/jiki.txt")),
              expected_list + "load=data\\jiki\\fighter.txt\n");
    EXPECT_STREQ(M().file_path, "data\\jiki\\fighter.txt");
}

// Choice 1 of laser and of option means none. After stock=5 the file must end with laser=0 and
// option=0, with no laser or option lines at all.
TEST_F(FighterWriter, NoLaserAndNoOptionsEndAfterTheirFlags) {
    M().laser_choice = 1;
    M().option_choice = 1;
    M().stock = 5;
    const std::string text = FighterFileText();
    const std::string tail = "stock=5\nlaser=0\noption=0\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// Each choice maps to its written value. With colour 9 and body_row 2 the body sample is
// body2_9.png. Laser width 2 gives r=32 and a 48x48 bottom image. Accel 5 gives accel=50 and rate
// 2 gives scount=2. Option rate 0 gives scount=4 in the option block, and lock choice 1 writes
// lock=0.
TEST_F(FighterWriter, ChoicesPickTheirValuesAndSamples) {
    MakerState& m = M();
    m.laser_width_choice = 2;
    m.colour = 9;
    m.body_row = 2;
    m.shot_type = 1;
    m.accel_choice = 5;
    m.rate_choice = 2;
    m.laser_speed_choice = 0;
    m.option_rate_choice = 0;
    m.option_image = 2;
    m.lock_choice = 1;
    m.shot_x[15] = -40;
    m.option_shot_angle[4] = -90;
    const std::string text = FighterFileText();
    // shot_x[15] must show as the last of 16 sx values, and option_shot_angle[4] as the last of
    // five option theta values.
    for (const char* line :
         {"image=s/body2_9.png\n", "scount=2\n", "accel=50\n", "image=s/beam9.png\n", "r=32\n",
          "image1=s/laser2_9.png\n", "size=64,64\nimage2=s/bottom2_9.png\nsize=48,48\n",
          "image3=s/top2_9.png\nspd=36\n", "option=1\nset1=0,0\nset2=0,0\nscount=4\n",
          "sx=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-40\n", "theta=0,0,0,0,-90\n", "lock=0\n",
          "image=s/option2.png\n"}) {
        // Each line is searched for anywhere in the text, so order is checked only inside a single
        // multi-line string.
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(FighterWriter, NamesBecomeSafeFileNames) {
    struct Case {
        std::string name;
        std::string expected;
    };
    const std::string long_name(300, 'a');
    // 0x95 0x5C and 0x83 0x7C: Japanese characters whose second byte is '\' or '|'
    const std::string japanese = "\x95\x5C\x83\x7C";
    // Spaces, tabs, slashes and characters such as : * ? " < > | and backslash become underscores,
    // while dots stay (../x gives .._x). An empty or all-dot name falls back to the second
    // argument. A two-byte character is kept whole even when its second byte is a backslash or |.
    // A lone lead byte at the end becomes _. Names are cut to kMaxFighterNameBytes, dropping a
    // two-byte character that would cross the limit.
    const Case cases[] = {
        {"my ship", "my_ship"},
        {"../x", ".._x"},
        {"a:b*c?d\"e<f>g|h\\i", "a_b_c_d_e_f_g_h_i"},
        {"tab\there", "tab_here"},
        {"", "prev"},
        {"...", "prev"},
        {japanese, japanese},
        {"x\x95", "x_"},  // a first byte with nothing after it
        {long_name, std::string(kMaxFighterNameBytes, 'a')},
        {std::string(kMaxFighterNameBytes - 1, 'a') + japanese,
         std::string(kMaxFighterNameBytes - 1, 'a')},  // cut before a character that does not fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 20));
        char buffer[kPathSize] = {};
        // At most kPathSize - 1 bytes are copied, so the zeroed last byte stays the terminator
        // even for the 300-byte name.
        std::memcpy(buffer, c.name.data(), std::min<size_t>(c.name.size(), kPathSize - 1));
        SanitizeFighterName(buffer, "prev");
        EXPECT_EQ(std::string(buffer), c.expected);
    }
}

// The name is made safe before it is used, so the file name and the name= line both read
// .._evil_name.
TEST_F(FighterWriter, TheWrittenNameMatchesTheFileName) {
    std::strcpy(M().name, "../evil name");
    ASSERT_TRUE(WriteFighter());
    EXPECT_TRUE(test::FileExists(Path("data/jiki/.._evil_name.txt")));
    EXPECT_EQ(test::ReadFile(Path("data/jiki/.._evil_name.txt")).rfind("name=.._evil_name\n", 0),
              0u);
}

TEST_F(FighterWriter, AListWithoutAFinalLineBreakGetsOneFirst) {
    test::WriteFile(Path("data/load/jiki.txt"), "load=data\\jiki\\a.txt");
    ASSERT_TRUE(WriteFighter());
    EXPECT_EQ(test::ReadFile(Path("data/load/jiki.txt")),
              "load=data\\jiki\\a.txt\nload=data\\jiki\\fighter.txt\n");
}

// ResetMakerState brings back the defaults between the saves. The second save overwrites the file
// with stock=6, and the list gets a second identical entry rather than being deduplicated.
TEST_F(FighterWriter, SavingTheSameNameTwiceReplacesTheFileAndListsItTwice) {
    test::WriteFile(Path("data/load/jiki.txt"), "");
    ASSERT_TRUE(WriteFighter());
    ResetMakerState();
    M().stock = 6;
    ASSERT_TRUE(WriteFighter());
    EXPECT_NE(test::ReadFile(Path("data/jiki/fighter.txt")).find("stock=6\n"), std::string::npos);
    EXPECT_EQ(test::ReadFile(Path("data/load/jiki.txt")),
              "load=data\\jiki\\fighter.txt\nload=data\\jiki\\fighter.txt\n");
}

TEST_F(FighterWriter, TheMissingFolderIsCreated) {
    std::filesystem::remove_all(Path("data/jiki"));
    ASSERT_TRUE(WriteFighter());
    EXPECT_TRUE(test::FileExists(Path("data/jiki/fighter.txt")));
}

// A plain file where the fighter folder should be: no fighter file can be written there, even
// for a user who may write anywhere.
class BlockedFolder : public FighterWriter {
  protected:
    // A plain file is put where the folder would be, so creating the folder fails whatever the
    // user's permissions.
    void SetUp() override {
        FighterWriter::SetUp();
        std::filesystem::remove_all(Path("data/jiki"));
        test::WriteFile(Path("data/jiki"), "not a folder");
    }
};

// The save reports failure, the list text is unchanged, and the blocking file keeps its content.
TEST_F(BlockedFolder, AFighterThatCannotBeWrittenLeavesTheListAlone) {
    const std::string list_before = test::ReadFile(Path("data/load/jiki.txt"));
    EXPECT_FALSE(WriteFighter());
    EXPECT_EQ(test::ReadFile(Path("data/load/jiki.txt")), list_before);
    EXPECT_EQ(test::ReadFile(Path("data/jiki")), "not a folder");
}

// Shot on save button 1 tries to save. On failure the scene and stage stay and a message is set,
// and the next key (Up) clears it.
TEST_F(BlockedFolder, AFailedSaveKeepsThePlayerInTheSaveStage) {
    At(kStageSave, 1);
    Tap(kKeyLShift);
    EXPECT_EQ(Scene(), kSceneMaker);
    EXPECT_EQ(M().stage, kStageSave);
    EXPECT_NE(M().save_message[0], '\0');
    Tap(kKeyUp);
    EXPECT_EQ(M().save_message[0], '\0');
}

}  // namespace
