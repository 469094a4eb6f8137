// Aids for players and content makers: F12 screenshots into the game folder, F9 and the scaling
// remembered in window.ini, and the test battle's hit areas (H).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/screenshots.h"
#include "app/window_settings.h"
#include "integration/default_game.h"
#include "test_util.h"

namespace fs = std::filesystem;

namespace {

TEST(ScreenshotPath, TakesTheNumberAfterTheHighestAndNeverAnExistingName) {
    test::TempDir dir;
    EXPECT_EQ(fs::path(NextScreenshotPath(dir.path().string())).filename(), "shot0001.png");
    test::WriteFile(dir / "shot0001.png", "x");
    test::WriteFile(dir / "shot0007.png", "x");
    test::WriteFile(dir / "shot9.png", "x");        // another number width still counts
    test::WriteFile(dir / "holiday0042.png", "x");  // other names do not
    test::WriteFile(dir / "shot0010.png.txt", "x");
    EXPECT_EQ(fs::path(NextScreenshotPath(dir.path().string())).filename(), "shot0010.png");
    // a name already taken by anything is skipped
    fs::create_directories(dir / "shot0010.png");
    EXPECT_EQ(fs::path(NextScreenshotPath(dir.path().string())).filename(), "shot0011.png");
}

// Into the test battle (the title menu's fourth item), fighter 0, the last enemy (Left wraps to
// it; it fires from the start) and music 0.
const char kIntoTestBattle[] =
    "5 press LSHIFT\n40 press DOWN\n50 press DOWN\n60 press DOWN\n70 press LSHIFT\n"
    "110 press LSHIFT\n120 press LEFT\n130 press LSHIFT\n150 press LSHIFT\n";

test::RunResult RunHeadless(const test::TempDir& game, const std::string& script,
                            std::vector<std::string> extra) {
    test::WriteFile(game / "script.txt", script);
    std::vector<std::string> args = {"--game-dir", game.path().string(), "--headless", "--input",
                                     game / "script.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    return test::RunTelum(args);
}

TEST(Screenshots, F12SavesNumberedPicturesInEveryScene) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    // the title, then the battle's fighter selection, then play
    const std::string script =
        "20 press F12\n40 press LSHIFT\n80 press LSHIFT\n90 press F12\n"
        "100 press LSHIFT\n120 press LSHIFT\n140 press LSHIFT\n"
        "200 press F12\n";
    test::RunResult run =
        RunHeadless(game, script,
                    {"--frames", "210", "--screenshot", "90:" + (game / "pass90.png"), "--dump-at",
                     "90:" + (game / "after.json")});
    ASSERT_EQ(run.status, 0) << run.output;
    // each save says so for a moment, in the notice band
    EXPECT_EQ(nlohmann::json::parse(test::ReadFile(game / "after.json"))["notice"],
              "Saved screenshots/shot0002.png");
    for (const char* name : {"shot0001.png", "shot0002.png", "shot0003.png"}) {
        EXPECT_TRUE(fs::is_regular_file(game / ("screenshots/" + std::string(name)))) << name;
    }
    EXPECT_FALSE(fs::exists(game / "screenshots/shot0004.png"));
    // F12 saves the picture just presented, the same one --screenshot saves
    EXPECT_EQ(test::ReadFile(game / "screenshots/shot0002.png"),
              test::ReadFile(game / "pass90.png"));

    // a second run goes on from the highest number and overwrites nothing
    const std::string first = test::ReadFile(game / "screenshots/shot0001.png");
    run = RunHeadless(game, "10 press F12\n", {"--frames", "20"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_regular_file(game / "screenshots/shot0004.png"));
    EXPECT_EQ(test::ReadFile(game / "screenshots/shot0001.png"), first);
}

// Pixels of exactly this colour in a PNG.
int CountColour(const std::string& png, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) return -1;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int count = 0;
    for (int y = 0; y < image->h; y++) {
        const Uint8* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < image->w; x++) {
            if (row[4 * x] == r && row[4 * x + 1] == g && row[4 * x + 2] == b) count++;
        }
    }
    SDL_FreeSurface(image);
    return count;
}

TEST(WindowSettings, ReadsTheScalingLineAndTakesWholeNumbersForAnythingElse) {
    using platform::PictureScaling;
    const struct {
        const char* text;
        PictureScaling expected;
    } cases[] = {
        {"scaling=fill\n", PictureScaling::kFill},
        {"scaling=fill\r\n", PictureScaling::kFill},  // saved by a Windows editor
        {"# mine\nscaling=fill", PictureScaling::kFill},
        {"scaling=whole\n", PictureScaling::kWholeNumber},
        {"", PictureScaling::kWholeNumber},
        {"scaling=stretch\n", PictureScaling::kWholeNumber},
        {"\xff\xfe garbage", PictureScaling::kWholeNumber},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseWindowSettings(c.text), c.expected) << c.text;
        EXPECT_EQ(ParseWindowSettings(FormatWindowSettings(c.expected)), c.expected);
    }
}

TEST(WindowSettings, F9SwitchesTheScalingAndTheNextStartKeepsIt) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    test::RunResult run = RunHeadless(game, "10 press F9\n", {"--frames", "20"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(test::ReadFile(game / "window.ini"), "scaling=fill\n");
    // switching again goes back from the remembered mode, not from the default
    run = RunHeadless(game, "10 press F9\n", {"--frames", "20"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(test::ReadFile(game / "window.ini"), "scaling=whole\n");
}

TEST(HitAreas, HTogglesThemInTheTestBattle) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    const std::string script = std::string(kIntoTestBattle) + "200 press H\n320 press H\n";
    const test::RunResult run =
        RunHeadless(game, script,
                    {"--frames", "340", "--screenshot", "190:" + (game / "off.png"), "--screenshot",
                     "300:" + (game / "on.png"), "--dump-at", "300:" + (game / "on.json"),
                     "--dump-at", "330:" + (game / "off_again.json")});
    ASSERT_EQ(run.status, 0) << run.output;
    const auto on = nlohmann::json::parse(test::ReadFile(game / "on.json"));
    EXPECT_EQ(on["scene"], 4);
    EXPECT_EQ(on["battle"]["phase"], 4);
    EXPECT_EQ(on["battle"]["hit_areas"], 1);
    ASSERT_GT(on["counts"]["bullets"], 0) << "the enemy has not fired yet";
    EXPECT_EQ(nlohmann::json::parse(test::ReadFile(game / "off_again.json"))["battle"]["hit_areas"],
              0);
    // the parts' rectangles are drawn in this yellow, which nothing else uses
    EXPECT_EQ(CountColour(game / "off.png", 255, 230, 0), 0);
    EXPECT_GT(CountColour(game / "on.png", 255, 230, 0), 200);
    // the bullets' circles in red, the fighter's hit point in green
    EXPECT_GT(CountColour(game / "on.png", 255, 60, 60), 0);
    EXPECT_GT(CountColour(game / "on.png", 0, 255, 120), 8);
}

TEST(HitAreas, HDoesNothingOutsideTheTestBattle) {
    test::TempDir game;
    test::CopyDefaultGame(game.path());
    const std::string script =
        "5 press LSHIFT\n40 press LSHIFT\n80 press LSHIFT\n100 press LSHIFT\n120 press LSHIFT\n"
        "200 press H\n";
    const test::RunResult run =
        RunHeadless(game, script,
                    {"--frames", "240", "--screenshot", "230:" + (game / "battle.png"), "--dump-at",
                     "230:" + (game / "battle.json")});
    ASSERT_EQ(run.status, 0) << run.output;
    const auto dump = nlohmann::json::parse(test::ReadFile(game / "battle.json"));
    EXPECT_EQ(dump["scene"], 1);
    EXPECT_EQ(dump["battle"]["hit_areas"], 0);
    EXPECT_EQ(CountColour(game / "battle.png", 255, 230, 0), 0);
}

}  // namespace
