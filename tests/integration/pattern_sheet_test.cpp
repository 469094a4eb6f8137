// telum --pattern-sheet: a contact sheet of an enemy's patterns, one row per hit-point window.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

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
        const test::RunResult run = test::RunTelum(
            {"--game-dir", game.path().string(), "--pattern-sheet", which, out});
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
