// The fighter's hit point stays in sight: its own shots and laser, drawn over the centre mark,
// leave the mark alone. Each default fighter plays a battle three times with the same input:
// as shipped, without the centre mark, and without the pictures it draws over the mark. Around
// the centre, the first run must look like the third (nothing of the fighter's covers it), and
// the third must differ from the second (the mark is really there to be seen).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "integration/default_game.h"
#include "test_util.h"

namespace fs = std::filesystem;

namespace {

// Passes counted from the start of play, before the first enemy fires: focus mode begins (the
// laser starts, the options come out), then with the laser at full length; six passes in a row
// see every step of a fighter's firing cadence.
constexpr int kMoments[] = {9, 10, 11, 12, 13, 14, 60, 61, 62, 63, 64, 65};
// The centre mark's ring and dot lie within this distance of the centre; its faint outer glow
// goes a little further.
constexpr double kMarkRadius = 6.0;

// From the title into a battle with fighter `fighter`, the first enemy and the first tune; `key`
// goes down when play starts and stays down. Returns the pass play starts at.
int BattleScript(int fighter, const char* key, std::string* script) {
    std::ostringstream s;
    s << "5 press LSHIFT\n40 press LSHIFT\n";  // the prompt, the battle item
    int t = 80;
    for (int i = 0; i < fighter; i++, t += 6) s << t << " press RIGHT\n";
    t += 6;
    s << t << " press LSHIFT\n" << t + 12 << " press LSHIFT\n" << t + 24 << " press LSHIFT\n";
    const int start = t + 44;
    s << start << " down " << key << "\n";
    *script = s.str();
    return start;
}

// Replaces a picture of the game folder with a fully transparent one of the same size.
void Blank(const fs::path& game, const std::string& relative) {
    const fs::path path = game / relative;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << relative;
    SDL_Surface* clear =
        SDL_CreateRGBSurfaceWithFormat(0, loaded->w, loaded->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FreeSurface(loaded);
    ASSERT_NE(clear, nullptr);
    SDL_FillRect(clear, nullptr, 0);
    fs::remove(path);  // a link to the build's picture: the picture itself stays
    ASSERT_EQ(IMG_SavePNG(clear, path.string().c_str()), 0) << relative;
    SDL_FreeSurface(clear);
}

// The pictures a fighter file names that are drawn over the centre mark: the shot, the bomb and
// the laser's beam, root and tip. Its body and option pods are drawn under the mark.
std::vector<std::string> PicturesOverTheMark(const std::string& fighter_file) {
    std::vector<std::string> pictures;
    std::istringstream lines(fighter_file);
    std::string line;
    int images = 0;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (key == "image") {
            images++;
            if (images == 2) pictures.push_back(value);  // body, shot, option pod
        } else if (key == "bomb" || key == "image1" || key == "image2" || key == "image3") {
            pictures.push_back(value);
        }
    }
    return pictures;
}

struct Frame {
    SDL_Surface* picture = nullptr;
    double x = 0;
    double y = 0;
};

class BattleRun {
  public:
    BattleRun(const fs::path& game, const std::string& script, int start) {
        test::WriteFile((game / "script.txt").string(), script);
        const int last = start + std::end(kMoments)[-1];
        std::vector<std::string> args = {"--game-dir",
                                         game.string(),
                                         "--headless",
                                         "--input",
                                         (game / "script.txt").string(),
                                         "--frames",
                                         std::to_string(last + 1)};
        for (const int moment : kMoments) {
            const std::string pass = std::to_string(start + moment) + ":";
            args.push_back("--screenshot");
            args.push_back(pass + (game / (std::to_string(moment) + ".png")).string());
            args.push_back("--dump-at");
            args.push_back(pass + (game / (std::to_string(moment) + ".json")).string());
        }
        const test::RunResult result = test::RunTelum(args);
        EXPECT_EQ(result.status, 0) << result.output;
        for (const int moment : kMoments) {
            Frame frame;
            SDL_Surface* loaded = IMG_Load((game / (std::to_string(moment) + ".png")).c_str());
            if (loaded != nullptr) {
                frame.picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(loaded);
            }
            const auto dump = nlohmann::json::parse(
                test::ReadFile((game / (std::to_string(moment) + ".json")).string()));
            EXPECT_EQ(dump["battle"]["phase"], 4) << "not in play at " << moment;
            EXPECT_EQ(dump["player"]["alive"], 1) << moment;
            frame.x = dump["player"]["x"];
            frame.y = dump["player"]["y"];
            frames_.push_back(frame);
        }
    }
    ~BattleRun() {
        for (Frame& frame : frames_) SDL_FreeSurface(frame.picture);
    }
    BattleRun(const BattleRun&) = delete;
    BattleRun& operator=(const BattleRun&) = delete;
    const std::vector<Frame>& frames() const { return frames_; }

  private:
    std::vector<Frame> frames_;
};

// The largest difference of one colour channel between two pictures at (x, y).
int Difference(const SDL_Surface* a, const SDL_Surface* b, int x, int y) {
    const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + 4 * x;
    const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + 4 * x;
    int most = 0;
    for (int c = 0; c < 3; c++) most = std::max(most, std::abs(pa[c] - pb[c]));
    return most;
}

struct Comparison {
    int most = 0;       // the largest channel difference
    double mean = 0;    // the mean of the largest channel difference per pixel
    int differing = 0;  // pixels that differ at all
};

// Compares the pixels whose centres lie in [x0, x1) x [y0, y1), and within `radius` of (cx, cy)
// when a radius is given.
Comparison Compare(const SDL_Surface* a, const SDL_Surface* b, double cx, double cy, int x0, int x1,
                   int y0, int y1, double radius) {
    Comparison result;
    int pixels = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, a->h); y++) {
        for (int x = std::max(x0, 0); x < std::min(x1, a->w); x++) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (radius > 0 && dx * dx + dy * dy > radius * radius) continue;
            const int d = Difference(a, b, x, y);
            result.most = std::max(result.most, d);
            result.mean += d;
            result.differing += d != 0;
            pixels++;
        }
    }
    if (pixels != 0) result.mean /= pixels;
    return result;
}

struct Case {
    int fighter;
    const char* name;
    const char* key;        // LSHIFT held: focus mode (laser, options); Z held: Auto in normal mode
    int sample_laser = -1;  // the maker's sample laser 0..2 instead of the fighter's own
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name << " holding " << c.key;
    if (c.sample_laser >= 0) *os << " with sample laser " << c.sample_laser;
}

// The fighter file with the maker's sample laser `laser` (beam, bottom and top of colour 0) and
// its width, as a fighter made in the maker has it.
std::string WithSampleLaser(const std::string& fighter_file, int laser) {
    const int widths[] = {16, 24, 40};
    const int tips[] = {32, 32, 48};
    const std::string parts = "data/sample/laser" + std::to_string(laser) + "_";
    std::istringstream lines(fighter_file);
    std::ostringstream out;
    std::string line;
    bool in_laser = false;
    int sizes = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("laser=", 0) == 0) in_laser = true;
        if (line.rfind("option=", 0) == 0) in_laser = false;
        if (in_laser && line.rfind("r=", 0) == 0) line = "r=" + std::to_string(widths[laser]);
        if (in_laser && line.rfind("size=", 0) == 0 && ++sizes == 2) {
            line = "size=" + std::to_string(tips[laser]) + "," + std::to_string(tips[laser]);
        }
        if (line.rfind("image1=", 0) == 0) line = "image1=" + parts + "beam0.png";
        if (line.rfind("image2=", 0) == 0) line = "image2=" + parts + "bottom0.png";
        if (line.rfind("image3=", 0) == 0) line = "image3=" + parts + "top0.png";
        out << line << "\n";
    }
    return out.str();
}

class HitPointVisible : public ::testing::TestWithParam<Case> {};

TEST_P(HitPointVisible, NothingOfTheFighterCoversItsCentreMark) {
    const Case& c = GetParam();
    std::string script;
    const int start = BattleScript(c.fighter, c.key, &script);

    const std::string file_name = std::string("data/jiki/") + c.name + ".txt";
    test::TempDir shipped;
    test::TempDir without_mark;
    test::TempDir without_cover;
    std::string fighter_file;
    for (const test::TempDir* game : {&shipped, &without_mark, &without_cover}) {
        test::CopyDefaultGame(game->path());
        fighter_file = test::ReadFile(*game / file_name);
        ASSERT_NE(fighter_file.find("laser="), std::string::npos) << file_name;
        if (c.sample_laser >= 0) {
            fighter_file = WithSampleLaser(fighter_file, c.sample_laser);
            test::WriteFile(*game / file_name, fighter_file);
        }
    }
    Blank(without_mark.path(), "data/effect/center.png");
    for (const std::string& picture : PicturesOverTheMark(fighter_file)) {
        Blank(without_cover.path(), picture);
    }
    if (HasFatalFailure()) return;

    const BattleRun as_shipped(shipped.path(), script, start);
    const BattleRun no_mark(without_mark.path(), script, start);
    const BattleRun no_cover(without_cover.path(), script, start);
    for (size_t k = 0; k < std::size(kMoments); k++) {
        SCOPED_TRACE("pass " + std::to_string(start + kMoments[k]));
        const Frame& a = as_shipped.frames()[k];
        const Frame& b = no_mark.frames()[k];
        const Frame& covered = no_cover.frames()[k];
        ASSERT_TRUE(a.picture && b.picture && covered.picture);
        ASSERT_EQ(a.x, covered.x);
        ASSERT_EQ(a.y, covered.y);
        const int x = static_cast<int>(a.x);
        const int y = static_cast<int>(a.y);
        // the mark is seen at the dumped position: without it the centre looks different
        const Comparison mark =
            Compare(covered.picture, b.picture, a.x, a.y, x - 8, x + 8, y - 8, y + 8, kMarkRadius);
        EXPECT_GT(mark.mean, 25) << "no centre mark at " << x << "," << y;
        // the fighter's shots or laser are drawn: the pictures taken away did show above it
        const Comparison above =
            Compare(a.picture, covered.picture, a.x, a.y, x - 24, x + 24, 0, y - 16, 0);
        EXPECT_GT(above.differing, 50) << "no shot or laser above the fighter";
        // and none of them reaches the centre mark
        const Comparison cover =
            Compare(a.picture, covered.picture, a.x, a.y, x - 8, x + 8, y - 8, y + 8, kMarkRadius);
        EXPECT_LE(cover.most, 8) << cover.differing << " pixels of the mark covered, by up to "
                                 << cover.most;
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultFighters, HitPointVisible,
                         ::testing::Values(Case{0, "aegis", "LSHIFT"}, Case{1, "vesper", "LSHIFT"},
                                           Case{2, "zephyr", "LSHIFT"},
                                           Case{3, "kestrel", "LSHIFT"}, Case{0, "aegis", "Z"},
                                           Case{1, "vesper", "Z"}, Case{2, "zephyr", "Z"},
                                           Case{3, "kestrel", "Z"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name) +
                                    (info.param.key[0] == 'Z' ? "Auto" : "Focus");
                         });

// Fighters made in the maker draw their laser with the sample parts.
INSTANTIATE_TEST_SUITE_P(SampleLasers, HitPointVisible,
                         ::testing::Values(Case{0, "aegis", "LSHIFT", 0},
                                           Case{0, "aegis", "LSHIFT", 1},
                                           Case{0, "aegis", "LSHIFT", 2}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "laser" + std::to_string(info.param.sample_laser);
                         });

}  // namespace
