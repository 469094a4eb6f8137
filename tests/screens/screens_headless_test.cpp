// The screens through the telum executable: an input script that walks the title, the help
// screen and the option screen headless, checked by state dumps, a screenshot and system.ini.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/headless_platform.h"
#include "screens/screen_test_util.h"
#include "test_util.h"

namespace {

using nlohmann::json;
using platform_test::Near;
using platform_test::Rgb;

// Reads one pixel of a saved screenshot as red, green, blue. A picture that cannot be loaded gives
// (-1, -1, -1), which matches none of the expected colours.
Rgb PixelOf(const std::string& png, int x, int y) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) return Rgb{-1, -1, -1};
    // Converting to ARGB8888 gives one 32-bit word per pixel whatever the PNG's own format, with
    // red in bits 16-23, green in 8-15 and blue in 0-7.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    // Rows are pitch bytes apart, which can be more than 4 times the width, so y is scaled by the
    // pitch and not by the width.
    const auto* row =
        static_cast<const Uint8*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    SDL_FreeSurface(argb);
    return Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
               static_cast<int>(p & 0xFF)};
}

// Passes: the prompt is answered at 2; the menu's fifth item (help) is chosen at 13 and the fade
// hands over at 37; help pages at 50 and 52, back to the title at 60; the sixth item (option)
// is chosen at 72; option edits from 100, saved at 122.
const char kWalk[] =
    "2 press LSHIFT\n"
    "5 press DOWN\n7 press DOWN\n9 press DOWN\n11 press DOWN\n"
    "13 press LSHIFT\n"
    "50 press RIGHT\n"
    "52 press DOWN\n"
    "60 press X\n"
    "62 press DOWN\n64 press DOWN\n66 press DOWN\n68 press DOWN\n70 press DOWN\n"
    "72 press LSHIFT\n"
    "100 press RIGHT       # stock 3\n"
    "102 press DOWN\n104 press DOWN\n106 press DOWN\n"
    "108 press RIGHT       # into the volume item\n"
    "110 press RIGHT       # music 85\n"
    "112 press DOWN\n"
    "114 press LEFT        # effects 75\n"
    "116 press LSHIFT\n"
    "118 press DOWN\n120 press DOWN\n122 press DOWN\n124 press DOWN\n"
    "126 press LSHIFT      # save\n";

// Runs the real executable for 135 headless frames with the scripted walk, then checks the error
// log, the state dumps, the saved system.ini and one screenshot.
TEST(ScreensHeadless, ScriptWalksTitleHelpAndOptionAndSavesTheSettings) {
    test::TempDir dir;
    screen_test::MakeGameFolder(dir, "screens_game");
    test::WriteFile(dir / "walk.txt", kWalk);
    // Each --dump-at takes frame:path and writes the state at that frame; --dump-state writes the
    // state at the end of the run.
    const test::RunResult run = test::RunTelum({"--game-dir",
                                                dir.path().string(),
                                                "--headless",
                                                "--frames",
                                                "135",
                                                "--input",
                                                dir / "walk.txt",
                                                "--dump-at",
                                                "12:" + dir / "menu.json",
                                                "--dump-at",
                                                "36:" + dir / "fading.json",
                                                "--dump-at",
                                                "38:" + dir / "help.json",
                                                "--dump-at",
                                                "51:" + dir / "page.json",
                                                "--dump-at",
                                                "60:" + dir / "back.json",
                                                "--dump-at",
                                                "109:" + dir / "editing.json",
                                                "--dump-state",
                                                dir / "end.json",
                                                "--screenshot",
                                                "49:" + dir / "help.png"});
    // A nonzero exit status reports the program's output to explain the failure.
    ASSERT_EQ(run.status, 0) << run.output;
    // Loading the fixture must leave only the load check's all-OK report in error.txt.
    EXPECT_EQ(test::ReadFile(dir / "data/error.txt"),
              "Load error check\n\nJIKI ALL OK\nENEMY ALL OK\nSHOT ALL OK\nDISP ALL OK\n"
              "EFFECT ALL OK\nPLUS EFFECT ALL OK\nBGM ALL OK\n\nERROR_LIST MENU\n\nMENU ALL OK\n");

    auto dump = [&](const char* name) { return json::parse(test::ReadFile(dir / name)); };
    const json menu = dump("menu.json");
    // The four DOWNs from frame 5 to frame 11 move the title cursor from 0 to 4, the fifth item,
    // before the choice at 13.
    EXPECT_EQ(menu["title"]["state"], 1);
    EXPECT_EQ(menu["title"]["cursor"], 4);
    EXPECT_EQ(menu["loaded"]["designs"], 3);
    EXPECT_EQ(dump("fading.json")["title"]["state"], 4) << "22 frames of fade from pass 15";
    const json help = dump("help.json");
    // At 38, one frame after the fade hands over, the help scene (5) runs, with the title's cursor
    // back at 0 and its state back at 1.
    EXPECT_EQ(help["scene"], 5);
    EXPECT_EQ(help["title"]["state"], 1);
    EXPECT_EQ(help["title"]["cursor"], 0);
    const json page = dump("page.json");
    // RIGHT at 50 turned to the second page of the first help item; the DOWN at 52 comes after
    // this dump.
    EXPECT_EQ(page["help"]["item"], 0);
    EXPECT_EQ(page["help"]["page"], 1);
    const json back = dump("back.json");
    // X at 60 returns to the title (scene 0), and the help screen's item and page are back at 0.
    EXPECT_EQ(back["scene"], 0);
    EXPECT_EQ(back["help"]["item"], 0);
    EXPECT_EQ(back["help"]["page"], 0);
    const json editing = dump("editing.json");
    // By 109 the option screen (scene 6) is on item 3 after the three DOWNs, and it has been
    // editing since the RIGHT at 108.
    EXPECT_EQ(editing["scene"], 6);
    EXPECT_EQ(editing["option"]["item"], 3);
    EXPECT_EQ(editing["option"]["editing"], 1);
    EXPECT_EQ(editing["option"]["line"], 0);
    // RIGHT at 100 raised the stock in the edit copy only; the active settings keep 2 until the
    // save.
    EXPECT_EQ(editing["settings"]["edit"]["stock"], 3);
    EXPECT_EQ(editing["settings"]["active"]["stock"], 2);

    const json end = dump("end.json");
    EXPECT_EQ(end["scene"], 0);
    EXPECT_EQ(end["option"]["item"], 0);
    EXPECT_EQ(end["option"]["editing"], 0);
    // After the save at 126, the active settings take the edited volumes, and the run ends back on
    // the title.
    EXPECT_EQ(end["settings"]["active"]["bgm"], 85);
    EXPECT_EQ(end["settings"]["active"]["se"], 75);
    // The saved system.ini holds every setting, including the edited stock and volumes.
    EXPECT_EQ(test::ReadFile(dir / "system.ini"),
              "window=1\nstock=3\nbomb=1\ndesign=0\nico=0\nbgm=85\nse=75\nposition=0\n"
              "shot=8\nbomber=3\nauto=4\nburst=1\npause=9\n");

    // ten frames into the help screen the first page has landed on its set position
    const std::string png = dir / "help.png";
    // The page's left edge lies between x 299 and x 310: inside it is the first page's colour, and
    // left of it the menu background.
    EXPECT_TRUE(Near(PixelOf(png, 310, 70), screen_test::PageColor(0)));
    EXPECT_TRUE(Near(PixelOf(png, 299, 70), screen_test::kMenuBackColor));
    // The first help item is drawn in its highlighted look near the top-left corner.
    EXPECT_TRUE(Near(PixelOf(png, 15, 25), screen_test::ItemColor(1, 0)));
}

}  // namespace
