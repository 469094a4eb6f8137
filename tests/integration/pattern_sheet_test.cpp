// telum --pattern-sheet: a contact sheet of an enemy's patterns, one row per hit-point window.
#include "tooling/pattern_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "integration/default_game.h"
#include "test_util.h"

namespace {

// The mean of one colour channel over a cell of the sheet.
double CellMean(SDL_Surface* sheet, int column, int row, int cell_w, int cell_h) {
    double sum = 0;
    const auto* pixels = static_cast<const Uint8*>(sheet->pixels);
    for (int y = row * cell_h; y < (row + 1) * cell_h; y++) {
        for (int x = column * cell_w; x < (column + 1) * cell_w; x++) {
            sum += pixels[y * sheet->pitch + x * sheet->format->BytesPerPixel];
        }
    }
    return sum / (cell_w * cell_h);
}

TEST(PatternSheet, OneRowPerHitPointWindowAndFourFramesEach) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    // the first enemy's list has three windows: 100..70, 70..40, 40..0
    for (const char* which : {"0", "corvid", "Corvid"}) {
        SCOPED_TRACE(which);
        const std::string out = game / (std::string("sheet-") + which + ".png");
        const test::RunResult run =
            test::RunTelum({"--game-dir", game.path().string(), "--pattern-sheet", which, out});
        ASSERT_EQ(run.status, 0) << run.output;
        SDL_Surface* sheet = IMG_Load(out.c_str());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->w, 4 * 320);
        EXPECT_EQ(sheet->h, 3 * 240);
        // bullets fill the later frames of every row: they differ from the first
        for (int row = 0; row < 3; row++) {
            EXPECT_NE(CellMean(sheet, 0, row, 320, 240), CellMean(sheet, 3, row, 320, 240))
                << "row " << row;
        }
        SDL_FreeSurface(sheet);
    }
    EXPECT_FALSE(test::FileExists(game / "check.ini"));
}

// The bullets of each frame shown, row by row, as the sheet writes them on its standard output
// ("HP 100% to 70%: frame 75 12 bullets, frame 130 40 bullets, ...").
std::vector<std::vector<int>> BulletsShown(const std::string& output) {
    std::vector<std::vector<int>> rows;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("HP ", 0) != 0) continue;
        std::vector<int> row;
        for (size_t at = line.find(" frame "); at != std::string::npos;
             at = line.find(" frame ", at + 1)) {
            int frame = 0;
            int bullets = -1;
            if (std::sscanf(line.c_str() + at, " frame %d %d bullets", &frame, &bullets) == 2) {
                row.push_back(bullets);
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Each row shows its window's bullets: the frames are chosen where they are on screen, not in
// the quiet opening some windows begin with.
TEST(PatternSheet, EveryDefaultEnemyShowsBulletsInEveryFrameOfEveryRow) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    for (const char* enemy :
         {"Corvid", "Drifter", "Lantern", "Sentinel", "Bastion", "Seraph", "Heron"}) {
        SCOPED_TRACE(enemy);
        const std::string out = game / (std::string(enemy) + ".png");
        const test::RunResult run =
            test::RunTelum({"--game-dir", game.path().string(), "--pattern-sheet", enemy, out});
        ASSERT_EQ(run.status, 0) << run.output;
        const std::vector<std::vector<int>> rows = BulletsShown(run.output);
        SDL_Surface* sheet = IMG_Load(out.c_str());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(static_cast<size_t>(sheet->h), rows.size() * 240);
        SDL_FreeSurface(sheet);
        for (size_t r = 0; r < rows.size(); r++) {
            ASSERT_EQ(rows[r].size(), std::size(kSheetFrames)) << run.output;
            for (int bullets : rows[r]) EXPECT_GT(bullets, 0) << "row " << r << "\n" << run.output;
        }
    }
}

TEST(PatternSheet, AnEnemyThatIsNotThereIsStatusTwo) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    for (const char* which : {"99", "nobody", "-1"}) {
        const test::RunResult run = test::RunTelum(
            {"--game-dir", game.path().string(), "--pattern-sheet", which, game / "x.png"});
        EXPECT_EQ(run.status, 2) << which << run.output;
        EXPECT_NE(run.output.find("no enemy"), std::string::npos) << run.output;
        EXPECT_FALSE(test::FileExists(game / "x.png"));
    }
    const test::RunResult missing = test::RunTelum({"--pattern-sheet", "0"});
    EXPECT_EQ(missing.status, 2) << missing.output;
}

}  // namespace
