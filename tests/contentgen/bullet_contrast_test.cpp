// Every enemy bullet kind of the default game stands out from the battle backdrop of every
// default design, wherever on the play field it flies.
//
// The figure is the colour step at the bullet's edge, as a distance in OKLab (x100: 100 is black
// to white), with the bullet drawn over the backdrop as the battle screen draws it. A bullet is
// found by its edge, and the edge is whichever is stronger of two steps: from the ground just
// outside the bullet (its own glow included) onto its outermost pixel ring, or from that ring onto
// its body two pixels further in, past the smoothed pixel between them. A bright bullet on a dark
// ground shows the first; a bullet in a dark rim shows the second on any ground, which is why
// the rims are there. The ground is the backdrop averaged over a window the size of the bullet,
// at every place of the field (the backdrop scrolls, so the windows run on across its bottom
// edge), and a kind's figure on a design is the weakest over all of them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Set by eye on the bullets without rims: the kinds that read on every ground (green, cyan,
// white, gold) measured 35.2 and more everywhere, while the amber rice and the orange ring that
// got lost in the English design's orange nebula measured 30.2 and 26.9 there. With the rims, the
// weakest pair measures 40.9.
constexpr double kLeastEdge = 35.0;

using Rgb8 = std::array<uint8_t, 3>;

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Picture {
    int w = 0, h = 0;
    std::vector<Rgba8> px;
    const Rgba8& At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    Rgba8& At(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
};

Picture LoadPicture(const fs::path& path) {
    Picture pic;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) return pic;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return pic;
    pic.w = rgba->w;
    pic.h = rgba->h;
    pic.px.resize(static_cast<size_t>(pic.w) * pic.h);
    for (int y = 0; y < pic.h; y++) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < pic.w; x++) {
            const uint8_t* p = row + 4 * x;
            pic.At(x, y) = {p[0], p[1], p[2], p[3]};
        }
    }
    SDL_FreeSurface(rgba);
    return pic;
}

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double FromLinear(double c) {
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

const std::array<double, 256>& LinearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; i++) t[i] = ToLinear(i / 255.0);
        return t;
    }();
    return table;
}

struct Lab {
    double l = 0, a = 0, b = 0;
};

// OKLab from linear-light sRGB (Ottosson's matrices).
Lab OkLab(double r, double g, double b) {
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

double Distance(const Lab& p, const Lab& q) {
    return 100 * std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                           (p.b - q.b) * (p.b - q.b));
}

// A ring of a bullet's pixels, drawn over a ground of one colour as the screen blends them, and
// seen as the light it sends on average.
Lab RingOver(const std::vector<Rgba8>& ring, const Rgb8& ground) {
    const auto& linear = LinearTable();
    double sum[3] = {0, 0, 0};
    for (const Rgba8& p : ring) {
        const double a = p.a / 255.0;
        const uint8_t src[3] = {p.r, p.g, p.b};
        for (int i = 0; i < 3; i++) {
            const long shown = std::lround(src[i] * a + ground[i] * (1 - a));
            sum[i] += linear[static_cast<size_t>(shown)];
        }
    }
    const double n = static_cast<double>(ring.size());
    return OkLab(sum[0] / n, sum[1] / n, sum[2] / n);
}

// The three rings of pixels around a bullet's edge (the edge: where its picture turns at least
// half opaque), and the size of what is opaque.
struct Edge {
    std::vector<Rgba8> ground;  // outside, up to two pixels away: the glow over the backdrop
    std::vector<Rgba8> rim;     // the outermost ring inside
    std::vector<Rgba8> body;    // two to three pixels further in; empty for a thin stroke
    int width = 0, height = 0;
};

Edge TraceEdge(const Picture& sprite) {
    constexpr int kReach = 4;
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < sprite.w && y < sprite.h && sprite.At(x, y).a >= 128;
    };
    Edge edge;
    int x0 = sprite.w, y0 = sprite.h, x1 = -1, y1 = -1;
    for (int y = 0; y < sprite.h; y++) {
        for (int x = 0; x < sprite.w; x++) {
            const bool inside = opaque(x, y);
            double depth = 1e9;  // to the nearest pixel on the other side of the edge
            for (int dy = -kReach; dy <= kReach; dy++) {
                for (int dx = -kReach; dx <= kReach; dx++) {
                    if (opaque(x + dx, y + dy) != inside) {
                        depth = std::min(depth, std::hypot(dx, dy));
                    }
                }
            }
            if (inside) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
                if (depth <= 1.5) {
                    edge.rim.push_back(sprite.At(x, y));
                } else if (depth > 2.5 && depth <= 4) {
                    edge.body.push_back(sprite.At(x, y));
                }
            } else if (depth <= 2) {
                edge.ground.push_back(sprite.At(x, y));
            }
        }
    }
    edge.width = x1 - x0 + 1;
    edge.height = y1 - y0 + 1;
    return edge;
}

double EdgeStep(const Edge& edge, const Rgb8& ground) {
    const Lab rim = RingOver(edge.rim, ground);
    double step = Distance(RingOver(edge.ground, ground), rim);
    if (!edge.body.empty()) step = std::max(step, Distance(rim, RingOver(edge.body, ground)));
    return step;
}

// The backdrop's mean colour under every window of w x h on it, each colour once. The backdrop
// scrolls down the field in two copies, one above the other: a window runs on across its bottom
// into its top.
std::set<Rgb8> GroundsUnder(const Picture& back, int w, int h) {
    const auto& linear = LinearTable();
    const int rows = back.h + h;
    // sums[y][x][c]: linear light of the rows above y and the columns left of x
    std::vector<std::array<double, 3>> sums(static_cast<size_t>(rows + 1) * (back.w + 1));
    auto sum = [&](int y, int x) -> std::array<double, 3>& {
        return sums[static_cast<size_t>(y) * (back.w + 1) + x];
    };
    for (int y = 0; y < rows; y++) {
        for (int x = 0; x < back.w; x++) {
            const Rgba8& p = back.At(x, y % back.h);
            const double c[3] = {linear[p.r], linear[p.g], linear[p.b]};
            for (int i = 0; i < 3; i++) {
                sum(y + 1, x + 1)[i] = c[i] + sum(y, x + 1)[i] + sum(y + 1, x)[i] - sum(y, x)[i];
            }
        }
    }
    std::set<Rgb8> grounds;
    const double area = static_cast<double>(w) * h;
    for (int y = 0; y < back.h; y++) {
        for (int x = 0; x + w <= back.w; x++) {
            Rgb8 mean;
            for (int i = 0; i < 3; i++) {
                const double light =
                    (sum(y + h, x + w)[i] - sum(y, x + w)[i] - sum(y + h, x)[i] + sum(y, x)[i]) /
                    area;
                mean[i] = static_cast<uint8_t>(std::lround(255 * FromLinear(light)));
            }
            grounds.insert(mean);
        }
    }
    return grounds;
}

// The weakest edge step of the bullet anywhere on the backdrop.
double EdgeFigure(const Picture& sprite, const Picture& back) {
    const Edge edge = TraceEdge(sprite);
    if (edge.rim.empty() || edge.ground.empty()) return 0;
    double weakest = 1e9;
    for (const Rgb8& ground : GroundsUnder(back, edge.width, edge.height)) {
        weakest = std::min(weakest, EdgeStep(edge, ground));
    }
    return weakest;
}

// --- the measure itself, on pictures whose answer is known ---

TEST(BulletContrastMeasure, OkLabMatchesPublishedValues) {
    struct Case {
        Rgb8 srgb;
        Lab expected;
    };
    // sRGB primaries and white in OKLab, as published with the colour space
    const Case cases[] = {
        {{255, 0, 0}, {0.62796, 0.22486, 0.12585}},
        {{0, 255, 0}, {0.86644, -0.23389, 0.17950}},
        {{0, 0, 255}, {0.45201, -0.03246, -0.31153}},
        {{255, 255, 255}, {1.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        const auto& linear = LinearTable();
        const Lab got = OkLab(linear[c.srgb[0]], linear[c.srgb[1]], linear[c.srgb[2]]);
        SCOPED_TRACE(testing::Message()
                     << int(c.srgb[0]) << "," << int(c.srgb[1]) << "," << int(c.srgb[2]));
        EXPECT_NEAR(got.l, c.expected.l, 1e-3);
        EXPECT_NEAR(got.a, c.expected.a, 1e-3);
        EXPECT_NEAR(got.b, c.expected.b, 1e-3);
    }
}

Picture Filled(int w, int h, Rgb8 c) {
    Picture pic;
    pic.w = w;
    pic.h = h;
    pic.px.assign(static_cast<size_t>(w) * h, Rgba8{c[0], c[1], c[2], 255});
    return pic;
}

void Paint(Picture* pic, int x0, int y0, int w, int h, Rgb8 c) {
    for (int y = y0; y < y0 + h; y++) {
        for (int x = x0; x < x0 + w; x++) pic->At(x, y % pic->h) = {c[0], c[1], c[2], 255};
    }
}

// A hard-edged disc of radius 8 in a transparent 24 x 24 picture, optionally in a rim.
Picture Disc(Rgb8 body, int rim_width = 0, Rgb8 rim = {0, 0, 0}) {
    Picture pic;
    pic.w = pic.h = 24;
    pic.px.assign(24 * 24, Rgba8{});
    for (int y = 0; y < 24; y++) {
        for (int x = 0; x < 24; x++) {
            const double d = std::hypot(x + 0.5 - 12, y + 0.5 - 12);
            if (d <= 8 - rim_width) {
                pic.At(x, y) = {body[0], body[1], body[2], 255};
            } else if (d <= 8) {
                pic.At(x, y) = {rim[0], rim[1], rim[2], 255};
            }
        }
    }
    return pic;
}

TEST(BulletContrastMeasure, FindsTheEdgeWhereTheBulletIsHardestToSee) {
    const Rgb8 black = {0, 0, 0}, white = {255, 255, 255};
    const Rgb8 orange = {200, 120, 60}, dark = {40, 24, 12};
    Picture patch = Filled(64, 96, {10, 10, 30});
    Paint(&patch, 20, 40, 20, 20, orange);  // a patch larger than the disc, in a dark field
    Picture split = Filled(64, 96, {10, 10, 30});
    Paint(&split, 20, 86, 20, 20, orange);  // the same patch across the bottom edge
    Picture speck = Filled(64, 96, {10, 10, 30});
    Paint(&speck, 20, 40, 4, 4, orange);  // too small to hide a bullet: averaged away
    struct Case {
        const char* what;
        Picture sprite, back;
        double least, most;
    };
    const Case cases[] = {
        {"white on black", Disc(white), Filled(64, 96, black), 99, 101},
        {"the ground's own colour", Disc(orange), Filled(64, 96, orange), 0, 1},
        {"rimmed, on its own colour", Disc(orange, 2, dark), Filled(64, 96, orange), kLeastEdge,
         100},
        {"rimmed, on its rim's colour", Disc(orange, 2, dark), Filled(64, 96, dark), kLeastEdge,
         100},
        {"over a patch of its colour", Disc(orange), patch, 0, 1},
        {"over the patch where the backdrop wraps", Disc(orange), split, 0, 1},
        {"over a speck of its colour", Disc(orange), speck, kLeastEdge, 100},
    };
    for (const Case& c : cases) {
        const double figure = EdgeFigure(c.sprite, c.back);
        EXPECT_GE(figure, c.least) << c.what;
        EXPECT_LE(figure, c.most) << c.what;
    }
}

// --- the default content ---

const fs::path& GameDir() {
    static const fs::path dir = fs::path(TELUM_SOURCE_DIR) / "game";
    return dir;
}

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Value(const std::string& line, const std::string& key) {
    return line.rfind(key + "=", 0) == 0 ? line.substr(key.size() + 1) : std::string();
}

struct Kind {
    std::string name;
    Picture picture;
};

// load/shot.txt: load=RADIUS,PICTURE per kind.
std::vector<Kind> DefaultKinds() {
    std::vector<Kind> kinds;
    for (const std::string& line : Lines(GameDir() / "data/load/shot.txt")) {
        const std::string entry = Value(line, "load");
        if (entry.empty()) continue;
        const fs::path file = entry.substr(entry.find(',') + 1);
        kinds.push_back({file.stem().string(), LoadPicture(GameDir() / file)});
    }
    return kinds;
}

struct Design {
    std::string name;
    Picture back;
};

// load/design.txt lists the design files; in each, the battle backdrop is the back= line that
// comes right before the battle frame (wind=).
std::vector<Design> DefaultDesigns() {
    std::vector<Design> designs;
    for (const std::string& line : Lines(GameDir() / "data/load/design.txt")) {
        const std::string file = Value(line, "load");
        if (file.empty()) continue;
        Design design;
        std::string back;
        for (const std::string& entry : Lines(GameDir() / file)) {
            if (design.name.empty()) design.name = Value(entry, "name");
            if (!Value(entry, "wind").empty()) break;
            if (!Value(entry, "back").empty()) back = Value(entry, "back");
        }
        design.back = LoadPicture(GameDir() / back);
        designs.push_back(design);
    }
    return designs;
}

TEST(BulletContrast, EveryKindStandsOutOnEveryDesign) {
    const std::vector<Kind> kinds = DefaultKinds();
    const std::vector<Design> designs = DefaultDesigns();
    ASSERT_EQ(kinds.size(), 15u) << "the bullet kinds of " << GameDir() / "data/load/shot.txt";
    ASSERT_FALSE(designs.empty()) << "the designs of " << GameDir() / "data/load/design.txt";
    for (const Kind& kind : kinds) ASSERT_GT(kind.picture.w, 0) << kind.name;
    for (const Design& design : designs) ASSERT_GT(design.back.w, 0) << design.name;

    // the whole table, for ctest -V and for whoever tunes the colours
    std::ostringstream table;
    table << std::fixed << std::setprecision(1) << "edge figure, least " << kLeastEdge << "\n";
    for (const Kind& kind : kinds) {
        table << std::left << std::setw(20) << kind.name << std::right;
        for (const Design& design : designs) {
            const double figure = EdgeFigure(kind.picture, design.back);
            table << "  " << design.name << " " << std::setw(5) << figure;
            if (figure < kLeastEdge) {
                ADD_FAILURE() << std::fixed << std::setprecision(1) << kind.name << " on the "
                              << design.name << " backdrop: edge figure " << figure
                              << ", less than " << kLeastEdge;
            }
        }
        table << "\n";
    }
    std::cout << table.str();
}

}  // namespace
