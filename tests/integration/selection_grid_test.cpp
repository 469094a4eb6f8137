// The default designs' selection grids have room to grow: with 24 fighters and 24 enemies every
// cell shows its picture and the entry under the cursor shows its name, in every design.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "integration/default_game.h"
#include "test_util.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRoom = 24;

// The geometry of one selection block as its design file gives it.
struct Grid {
    int row = 0, line = 0, x = 0, y = 0, step_x = 0, step_y = 0, name_x = 0, name_y = 0;
};

int Value(const std::string& line, int which) {
    std::stringstream values(line.substr(line.find('=') + 1));
    int v = 0;
    char comma = 0;
    for (int i = 0; i <= which; i++) {
        if (i > 0) values >> comma;
        values >> v;
    }
    return v;
}

// The block opens with "<key>=heading" and goes on with pos, select, size, row, line, pos,
// interval and name.
Grid ReadGrid(const fs::path& design_file, const std::string& key) {
    std::vector<std::string> lines;
    std::stringstream text(test::ReadFile(design_file));
    for (std::string l; std::getline(text, l);) lines.push_back(l);
    for (size_t i = 0; i + 8 < lines.size(); i++) {
        if (lines[i].rfind(key + "=", 0) != 0) continue;
        Grid g;
        g.row = Value(lines[i + 4], 0);
        g.line = Value(lines[i + 5], 0);
        g.x = Value(lines[i + 6], 0);
        g.y = Value(lines[i + 6], 1);
        g.step_x = Value(lines[i + 7], 0);
        g.step_y = Value(lines[i + 7], 1);
        g.name_x = Value(lines[i + 8], 0);
        g.name_y = Value(lines[i + 8], 1);
        return g;
    }
    ADD_FAILURE() << "no " << key << " block in " << design_file;
    return {};
}

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const fs::path& png) {
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    const Uint8* At(int x, int y) const {
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + 4 * x;
    }
};

// Pixels of the square of half-width r around (cx, cy) that differ between two pictures.
int DifferingPixels(const Picture& a, const Picture& b, int cx, int cy, int r) {
    int n = 0;
    for (int y = cy - r; y <= cy + r; y++) {
        for (int x = cx - r; x <= cx + r; x++) {
            if (std::memcmp(a.At(x, y), b.At(x, y), 3) != 0) n++;
        }
    }
    return n;
}

// Near-white (text) pixels in the 160 x 16 box where a name is written.
int TextPixels(const Picture& p, int x0, int y0) {
    int n = 0;
    for (int y = y0; y < y0 + 16 && y < 480; y++) {
        for (int x = x0; x < x0 + 160 && x < 640; x++) {
            const Uint8* px = p.At(x, y);
            if (px[0] >= 200 && px[1] >= 200 && px[2] >= 200) n++;
        }
    }
    return n;
}

// A copy of the default game in design `design`; `grow` lists each fighter and enemy again
// until there are 24 of each.
void MakeGame(const test::TempDir& game, int design, bool grow) {
    test::CopyDefaultGame(game.path());
    test::WriteFile(game / "system.ini",
                    "window=1\nstock=2\nbomb=1\ndesign=" + std::to_string(design) +
                        "\nico=0\nbgm=80\nse=80\nposition=0\nshot=8\nbomber=3\nauto=4\nburst=1\n"
                        "pause=9\n");
    if (!grow) return;
    for (const char* list : {"data/load/jiki.txt", "data/load/enemy.txt"}) {
        std::vector<std::string> loads;
        std::stringstream text(test::ReadFile(game / list));
        for (std::string l; std::getline(text, l);) {
            if (!l.empty()) loads.push_back(l);
        }
        std::string grown;
        for (int i = 0; i < kRoom; i++) grown += loads[i % loads.size()] + "\n";
        test::WriteFile(game / list, grown);
    }
}

// Into the battle's fighter selection; Left wraps the cursor to the last entry. Pictures: the
// fighters with the cursor on the first and then the last entry, the same for the enemies.
const char kScript[] =
    "5 press LSHIFT\n40 press LSHIFT\n110 press LEFT\n130 press LSHIFT\n170 press LEFT\n";
const char* const kShots[] = {"fighters.png", "last_fighter.png", "enemies.png", "last_enemy.png"};

void Play(const test::TempDir& game) {
    test::WriteFile(game / "script.txt", kScript);
    const test::RunResult run = test::RunTelum(
        {"--game-dir", game.path().string(), "--headless", "--input", game / "script.txt",
         "--frames", "200", "--screenshot", "100:" + (game / kShots[0]), "--screenshot",
         "120:" + (game / kShots[1]), "--screenshot", "160:" + (game / kShots[2]), "--screenshot",
         "190:" + (game / kShots[3]), "--dump-at", "190:" + (game / "end.json")});
    ASSERT_EQ(run.status, 0) << run.output;
}

class SelectionGrid : public ::testing::TestWithParam<int> {};

TEST_P(SelectionGrid, TwentyFourFightersAndEnemiesEachShowTheirPictureAndName) {
    test::TempDir grown, plain;
    MakeGame(grown, GetParam(), true);
    MakeGame(plain, GetParam(), false);
    Play(grown);
    Play(plain);
    if (HasFatalFailure()) return;
    const auto end = nlohmann::json::parse(test::ReadFile(grown / "end.json"));
    EXPECT_EQ(end["battle"]["cursors"][0], kRoom - 1);
    EXPECT_EQ(end["battle"]["cursors"][1], kRoom - 1);

    std::stringstream list(test::ReadFile(grown / "data/load/design.txt"));
    std::string design_line;
    for (int i = 0; i <= GetParam(); i++) std::getline(list, design_line);
    const fs::path design_file = grown / design_line.substr(design_line.find('=') + 1);
    struct Block {
        const char* key;
        int shown_before;  // entries of the default content
        const char* first;
        const char* last;
    };
    for (const Block& b :
         {Block{"fighter", 4, kShots[0], kShots[1]}, Block{"enemy", 7, kShots[2], kShots[3]}}) {
        SCOPED_TRACE(b.key);
        const Grid g = ReadGrid(design_file, b.key);
        ASSERT_GE(g.row * g.line, kRoom);
        const Picture more(grown / b.first), fewer(plain / b.first), last(grown / b.last);
        ASSERT_NE(more.surface, nullptr);
        ASSERT_NE(fewer.surface, nullptr);
        ASSERT_NE(last.surface, nullptr);
        for (int k = b.shown_before; k < kRoom; k++) {
            const int cx = g.x + (k % g.row) * g.step_x, cy = g.y + (k / g.row) * g.step_y;
            ASSERT_TRUE(cx >= 176 && cx < 464 && cy >= 16 && cy < 464) << "cell " << k;
            // an empty cell before, a picture now
            EXPECT_GT(DifferingPixels(more, fewer, cx, cy, 10), 100) << "cell " << k;
        }
        ASSERT_TRUE(g.name_x >= 0 && g.name_x < 480 && g.name_y >= 0 && g.name_y <= 464);
        // the last entry's name is written, and it is not the first one's
        EXPECT_GT(TextPixels(last, g.name_x, g.name_y), 40);
        EXPECT_GT(DifferingPixels(last, more, g.name_x + 24, g.name_y + 8, 8), 20);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDefaultDesign, SelectionGrid, ::testing::Values(0, 1, 2));

}  // namespace
