// The maker's samples: every name in its place, the per-key scratch buffers of lines that do not
// read, the missing file, and the cells the divided images are cut into.
#include "maker/sample_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "maker/maker_test_util.h"
#include "platform/headless_platform.h"

namespace {

using maker_test::MakerTest;

// Adds nothing to MakerTest; every test below works through its helpers Samples, Path,
// LoadSamples, M and Frames.
class SampleLoader : public MakerTest {};

// There is no LoadSamples call here, so the names checked are those already in Samples() when the
// test starts; the indices probe both ends of the two-index tables, such as body 0_0 and 2_9, so a
// fill that shifts or stops early shows.
TEST_F(SampleLoader, EveryNameLandsInItsTable) {
    const SampleData& s = Samples();
    EXPECT_STREQ(s.body_names[0][0], "s/body0_0.png");
    EXPECT_STREQ(s.body_names[2][9], "s/body2_9.png");
    EXPECT_STREQ(s.solid_names[4], "s/solid4.png");
    EXPECT_STREQ(s.beam_names[9], "s/beam9.png");
    EXPECT_STREQ(s.bomb_name, "s/bomb.png");
    EXPECT_STREQ(s.laser_names[1][3], "s/laser1_3.png");
    EXPECT_STREQ(s.bottom_names[2][0], "s/bottom2_0.png");
    EXPECT_STREQ(s.top_names[2][9], "s/top2_9.png");
    EXPECT_STREQ(s.option_names[2], "s/option2.png");
}

TEST_F(SampleLoader, OnlyBodyLinesLeaveTheOtherTablesEmpty) {
    std::string bodies = maker_test::SampleIni().substr(0);
    // Keeps the text up to the first "solid=" line and drops everything from there on; if that key
    // were absent, find would give npos and the whole text would be kept, so nothing would be left
    // out.
    bodies = bodies.substr(0, bodies.find("solid="));
    test::WriteFile(Path("data/load/sample.ini"), bodies);
    ASSERT_TRUE(LoadSamples());
    const SampleData& s = Samples();
    EXPECT_STREQ(s.body_names[2][9], "s/body2_9.png");
    // Tables with no lines keep empty names, and option's first entry stays -1.
    EXPECT_STREQ(s.solid_names[0], "");
    EXPECT_STREQ(s.top_names[2][9], "");
    EXPECT_STREQ(s.option_names[0], "");
    EXPECT_EQ(s.option[0], -1);
    // the maker still runs and draws
    Frames(3);
}

TEST_F(SampleLoader, ALineThatDoesNotReadTakesTheKeysLastName) {
    std::string text = maker_test::SampleIni();
    const std::string line = "solid=s/solid3.png\n";
    // The line must exist: find would otherwise give npos and std::string::replace would throw
    // std::out_of_range.
    text.replace(text.find(line), line.size(), "wrong\n");
    test::WriteFile(Path("data/load/sample.ini"), text);
    ASSERT_TRUE(LoadSamples());
    // The unreadable line leaves the key's scratch buffer holding the last name it read, so slot 3
    // of solid gets solid2's name instead of an empty one.
    EXPECT_STREQ(Samples().solid_names[3], "s/solid2.png");
}

TEST_F(SampleLoader, AMissingFileIsLoggedAndRefused) {
    std::filesystem::remove(Path("data/load/sample.ini"));
    // error.txt is emptied first so the comparison sees only the line this failed load writes.
    test::WriteFile(Path("data/error.txt"), "");
    EXPECT_FALSE(LoadSamples());
    EXPECT_EQ(test::ReadFile(Path("data/error.txt")), "FILE NAME -> data/load/sample.ini\n");
}

TEST_F(SampleLoader, LoadingResetsTheWorkingState) {
    // Both are set away from the values LoadSamples must put back: stock 3 and stage kStageBody.
    M().stock = 0;
    M().stage = kStageSave;
    ASSERT_TRUE(LoadSamples());
    EXPECT_EQ(M().stock, 3);
    EXPECT_EQ(M().stage, kStageBody);
}

// A strip of `cells` square cells of `size` pixels, cell k in its own colour.
platform_test::Rgb CellColour(int k) { return {40 + 45 * k, 200 - 40 * k, 90}; }

// Lays out a strip cells*size wide and size tall in row-major ARGB, every pixel opaque, and gives
// back the path WriteImage returns, which the test writes into sample.ini. A pixel's cell is x /
// size: with 5 cells of 32, x = 70 is in cell 2, coloured CellColour(2) = {130, 120, 90}. Strips
// here have at most 5 cells, so k runs 0..4 and CellColour keeps every channel within 0..255 (k =
// 4 gives 220, 40, 90).
std::string WriteStrip(const std::string& name, int cells, int size) {
    std::vector<std::uint32_t> argb(static_cast<size_t>(cells * size * size));
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < cells * size; x++) {
            const platform_test::Rgb c = CellColour(x / size);
            argb[static_cast<size_t>(y * cells * size + x)] =
                0xFF000000u | static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b);
        }
    }
    return platform_test::WriteImage(name, cells * size, size, argb, true);
}

// Each frame of a divided sample must be exactly one cell: a wrong cell size shows up as a frame
// whose colour runs out early or spills into the next one.
TEST_F(SampleLoader, DividedImagesAreCutIntoTheirCellSizes) {
    struct Case {
        const char* line;  // the line of sample.ini replaced by the strip
        int cells;
        int size;
        // Captureless lambdas convert to this function pointer; each gives the address of the
        // first frame handle of one sample, and frames()[k] reads the k-th.
        const int* (*frames)();
    };
    const Case cases[] = {
        {"jiki=s/body1_4.png", 5, 32, [] { return &Samples().body[1][4][0]; }},
        {"bottom=s/bottom2_7.png", 2, 64, [] { return &Samples().bottom[2][7][0]; }},
        {"top=s/top0_5.png", 4, 32, [] { return &Samples().top[0][5][0]; }},
        {"top=s/top1_0.png", 4, 32, [] { return &Samples().top[1][0][0]; }},
        {"top=s/top2_9.png", 4, 48, [] { return &Samples().top[2][9][0]; }},
    };
    std::string text = maker_test::SampleIni();
    int n = 0;
    for (const Case& c : cases) {
        const std::string line = std::string(c.line) + "\n";
        // key is everything up to and including '=', e.g. "top="; the line keeps its key and only
        // its file changes.
        const std::string key = line.substr(0, line.find('=') + 1);
        const std::string strip =
            WriteStrip("strip" + std::to_string(n++) + ".png", c.cells, c.size);
        ASSERT_NE(text.find(line), std::string::npos) << line;
        text.replace(text.find(line), line.size(), key + strip + "\n");
    }
    test::WriteFile(Path("data/load/sample.ini"), text);
    // One load after every line is replaced, so all five samples come from the same sample.ini.
    ASSERT_TRUE(LoadSamples());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (int k = 0; k < c.cells; k++) {
            SCOPED_TRACE(k);
            ClearDrawScreen();
            SetDrawBlendMode(BlendMode::kOpaque, 0);
            DrawGraph(100, 100, c.frames()[k], 1);
            platform_test::Picture picture;
            ASSERT_TRUE(picture.Valid());
            // With size 32, last is 131: (100,100) and (131,131) must be cell k's colour, and
            // (132,100) and (100,132) must be the cleared black.
            const int last = 100 + c.size - 1;
            EXPECT_TRUE(platform_test::Near(picture.At(100, 100), CellColour(k)));
            EXPECT_TRUE(platform_test::Near(picture.At(last, last), CellColour(k)));
            EXPECT_TRUE(platform_test::Near(picture.At(last + 1, 100), platform_test::kBlackRgb));
            EXPECT_TRUE(platform_test::Near(picture.At(100, last + 1), platform_test::kBlackRgb));
        }
    }
}

}  // namespace
