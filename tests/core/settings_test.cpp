// system.ini: creation with the defaults, reading, writing and the fallbacks for odd values.
#include "core/settings.h"

#include <gtest/gtest.h>

#include "test_util.h"

namespace {

// The exact text FormatSystemIni gives for the defaults: thirteen key=value lines in a fixed
// order, each ending in a newline.
const char kDefaultFile[] =
    "window=1\nstock=2\nbomb=1\ndesign=0\nico=0\nbgm=80\nse=80\nposition=0\n"
    "shot=8\nbomber=3\nauto=4\nburst=1\npause=9\n";

TEST(SystemIni, DefaultsFormatAsTheThirteenLines) {
    EXPECT_EQ(FormatSystemIni(DefaultSystemIni()), kDefaultFile);
}

// Every field has a value unlike the defaults, so formatting the read result back byte for byte
// proves each key reaches its own field.
TEST(SystemIni, ReadsEveryFieldInOrder) {
    test::TempDir dir;
    test::WriteFile(dir / "system.ini",
                    "window=0\nstock=5\nbomb=0\ndesign=2\nico=1\nbgm=35\nse=100\nposition=1\n"
                    "shot=1\nbomber=2\nauto=3\nburst=4\npause=5\n");
    SystemIni read;
    ASSERT_TRUE(ReadSystemIni((dir / "system.ini").c_str(), &read));
    EXPECT_EQ(FormatSystemIni(read), test::ReadFile(dir / "system.ini"));
}

TEST(SystemIni, MissingOrBrokenFieldsReadAsZero) {
    test::TempDir dir;
    // no stock line; "bomb" is misspelt so the reads after it fail until a key matches again
    test::WriteFile(dir / "system.ini", "window=1\nbomb=x\ndesign=3\n");
    SystemIni read;
    ASSERT_TRUE(ReadSystemIni((dir / "system.ini").c_str(), &read));
    EXPECT_EQ(read.window, 1);
    EXPECT_EQ(read.stock, 0);
    EXPECT_EQ(read.bomb, 0);
    EXPECT_EQ(read.design, 0);  // the read of bomb stopped at 'x', which blocks the rest
    EXPECT_EQ(read.pause, 0);
    // A missing file makes ReadSystemIni return false, while a file with missing or broken fields
    // still returns true.
    EXPECT_FALSE(ReadSystemIni((dir / "none.ini").c_str(), &read));
}

// The written file depends only on Settings().active. The player's order, comment line and values
// are all replaced by the fixed format.
TEST(SystemIni, WriterReplacesTheWholeFileInTheFixedOrder) {
    test::TempDir dir;
    test::ScopedChdir in_dir(dir.path());
    test::WriteFile("system.ini", "pause=2\n# notes the player wrote\nwindow=0\n");
    Settings().active = DefaultSystemIni();
    Settings().active.bgm = 45;
    ASSERT_TRUE(WriteSystemIni());
    SystemIni expected = DefaultSystemIni();
    expected.bgm = 45;
    EXPECT_EQ(test::ReadFile("system.ini"), FormatSystemIni(expected));
    // nothing is left behind by the crash-safe write
    int files = 0;
    // Every entry in the folder is counted, so a temporary file left beside system.ini would make
    // the count exceed 1.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        (void)entry;
        files++;
    }
    EXPECT_EQ(files, 1);
}

TEST(SystemIni, WriterReportsAFolderItCannotWrite) {
    test::TempDir dir;
    test::ScopedChdir in_dir(dir.path());
    // With a directory in its place, WriteSystemIni has to report failure by returning false.
    std::filesystem::create_directory("system.ini");  // a folder in the file's place
    Settings().active = DefaultSystemIni();
    EXPECT_FALSE(WriteSystemIni());
}

// ApplyDisplaySettings keeps each index only when it lies in 0..count-1 of the loaded designs or
// layouts, otherwise 0. For example, design 3 with 3 designs gives 0, and with nothing loaded both
// are 0.
TEST(SystemIni, DisplayIndexesOutsideTheLoadedTablesFallBackToZero) {
    struct Case {
        int design, layout, designs, layouts, expected_design, expected_layout;
    };
    const Case cases[] = {
        {1, 2, 3, 3, 1, 2},
        {3, 5, 3, 5, 0, 0},
        {-1, -7, 3, 3, 0, 0},
        {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Settings().active.design = c.design;
        Settings().active.layout = c.layout;
        ApplyDisplaySettings(c.designs, c.layouts);
        EXPECT_EQ(Settings().current_design, c.expected_design);
        EXPECT_EQ(Settings().current_layout, c.expected_layout);
    }
}

// VolumeLevel gives percent * 255 / 100, dropping the fraction and holding the result in 0..255.
// So 80 gives 204, 5 gives 12 (from 12.75), -20 gives 0 and 250 gives 255.
TEST(SystemIni, VolumeLevelIsPercentOf255HeldInRange) {
    const int cases[][2] = {{80, 204}, {100, 255}, {5, 12}, {0, 0}, {-20, 0}, {250, 255}};
    for (const auto& c : cases) EXPECT_EQ(VolumeLevel(c[0]), c[1]) << c[0];
}

}  // namespace
