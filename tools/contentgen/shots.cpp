// Enemy bullet graphics (fifteen kinds, data/load/shot.txt) and the burst graphics of the fighter.
#include <cmath>
#include <string>
#include <vector>

#include "content.h"
#include "fighter_art.h"
#include "output.h"

namespace contentgen {
namespace {

// Every bullet wears a dark rim of its own hue. The battle backdrops run from night blue to an
// orange nebula, and a body alone melts into a backdrop of its own colour (the amber and orange
// bullets did in the English design); ringed in dark, it always has an edge to be seen by: the
// body against the rim where the ground is dark, the rim against the ground where it is bright.
// Thin and of the bullet's hue, so that the kinds are still told apart by colour. The edge figure
// in docs/content.md (tests/contentgen/bullet_contrast_test.cpp) holds every kind to it.
constexpr float kRim = 1.5f;

Color RimOf(Color c) { return WithAlpha(Scale(c, 0.22f), 1.0f); }

void RimPolygon(Image& img, const std::vector<float>& xy, Color c) {
  FillDistance(img, 0, 0, img.w - 1, img.h - 1,
               [&](float x, float y) { return PolygonDistance(x, y, xy) - kRim; }, RimOf(c));
}

// A glowing round bullet: halo, rim, coloured body, bright core.
Image Orb(int size, float body_r, Color c) {
  Image img(size, size);
  float m = size * 0.5f;
  Glow(img, m, m, m, WithAlpha(c, 0.55f), 1.6f);
  FillCircle(img, m, m, body_r + kRim, RimOf(c));
  FillCircle(img, m, m, body_r, c);
  FillCircle(img, m, m, body_r * 0.68f, Mix(c, palette::kWhite, 0.55f));
  FillCircle(img, m, m, body_r * 0.42f, palette::kWhite);
  return img;
}

Image Rice(int w, int h, float rx, float ry, Color c) {
  Image img(w, h);
  Glow(img, w * 0.5f, h * 0.5f, std::max(w, h) * 0.5f, WithAlpha(c, 0.45f), 1.8f);
  FillEllipse(img, w * 0.5f, h * 0.5f, rx + kRim, ry + kRim, RimOf(c));
  FillEllipse(img, w * 0.5f, h * 0.5f, rx, ry, c);
  FillEllipse(img, w * 0.5f, h * 0.5f, rx * 0.5f, ry * 0.62f, palette::kWhite);
  return img;
}

// Needle and kunai keep a pixel free beyond each tip, where the rim goes round it.
Image Needle(Color c) {
  Image img(10, 30);
  Glow(img, 5, 15, 12, WithAlpha(c, 0.5f), 2.0f);
  const std::vector<float> shape = {5, 2, 8, 15, 5, 28, 2, 15};
  RimPolygon(img, shape, c);
  FillPolygon(img, shape, c);
  Line(img, 5, 6, 5, 24, 1.4f, palette::kWhite);
  return img;
}

Image Star(Color c) {
  Image img(26, 26);
  Glow(img, 13, 13, 13, WithAlpha(c, 0.5f), 1.8f);
  std::vector<float> pts;
  for (int i = 0; i < 10; ++i) {
    float a = -1.5707963f + i * 3.1415926f / 5;
    float r = (i % 2 == 0) ? 11.0f : 5.0f;
    pts.push_back(13 + std::cos(a) * r);
    pts.push_back(13 + std::sin(a) * r);
  }
  RimPolygon(img, pts, c);
  FillPolygon(img, pts, c);
  FillCircle(img, 13, 13, 3.5f, palette::kWhite);
  return img;
}

Image HollowRing(Color c) {
  Image img(22, 22);
  Glow(img, 11, 11, 11, WithAlpha(c, 0.5f), 1.5f);
  Ring(img, 11, 11, 7, 3.5f + 2 * kRim, RimOf(c));
  Ring(img, 11, 11, 7, 3.5f, c);
  Ring(img, 11, 11, 7, 1.4f, palette::kWhite);
  return img;
}

Image Kunai(Color c) {
  Image img(18, 28);
  Glow(img, 9, 14, 13, WithAlpha(c, 0.45f), 2.0f);
  const std::vector<float> shape = {9, 2, 15, 13, 9, 26, 3, 13};
  RimPolygon(img, shape, c);
  FillPolygon(img, shape, c);
  FillPolygon(img, {9, 6, 12, 13, 9, 21, 6, 13}, palette::kWhite);
  return img;
}

Image Arrow(Color c) {
  Image img(22, 22);
  Glow(img, 11, 11, 11, WithAlpha(c, 0.45f), 1.8f);
  const std::vector<float> shape = {11, 2, 19, 18, 11, 13, 3, 18};
  RimPolygon(img, shape, c);
  FillPolygon(img, shape, c);
  FillPolygon(img, {11, 6, 15, 15, 11, 12, 7, 15}, palette::kWhite);
  return img;
}

Image Butterfly(Color c) {
  Image img(30, 30);
  Glow(img, 15, 15, 15, WithAlpha(c, 0.45f), 1.6f);
  // four wings, rimmed together so that no rim runs where two wings overlap
  const float wings[4][4] = {{9, 12, 6, 8}, {21, 12, 6, 8}, {10, 21, 4.5f, 5}, {20, 21, 4.5f, 5}};
  for (const auto& w : wings) FillEllipse(img, w[0], w[1], w[2] + kRim, w[3] + kRim, RimOf(c));
  for (const auto& w : wings) FillEllipse(img, w[0], w[1], w[2], w[3], c);
  FillEllipse(img, 15, 15, 2.5f, 9, palette::kWhite);
  return img;
}

Image Crystal(Color c) {
  Image img(22, 22);
  Glow(img, 11, 11, 11, WithAlpha(c, 0.5f), 1.6f);
  const std::vector<float> shape = {11, 2, 18, 8, 18, 14, 11, 20, 4, 14, 4, 8};
  RimPolygon(img, shape, c);
  FillPolygon(img, shape, c);
  FillPolygon(img, {11, 5, 14, 9, 11, 13, 8, 9}, palette::kWhite);
  return img;
}

struct BulletKind {
  const char* file;
  int sr;
  Image image;
};

}  // namespace

void MakeShots() {
  using namespace palette;
  std::vector<BulletKind> kinds = {
      {"b00_red_small", 3, Orb(16, 5.0f, kRed)},
      {"b01_blue_small", 3, Orb(16, 5.0f, kBlue)},
      {"b02_green_orb", 6, Orb(26, 8.5f, kGreen)},
      {"b03_violet_big", 11, Orb(42, 15.0f, kViolet)},
      {"b04_amber_rice", 3, Rice(16, 22, 4.5f, 8.5f, kAmber)},
      {"b05_cyan_needle", 2, Needle(kCyan)},
      {"b06_magenta_star", 5, Star(kMagenta)},
      {"b07_orange_ring", 5, HollowRing(Rgb(255, 140, 50))},
      {"b08_teal_kunai", 4, Kunai(kTeal)},
      {"b09_red_giant", 22, Orb(72, 26.0f, Rgb(255, 60, 110))},
      {"b10_white_pellet", 2, Orb(12, 3.5f, Rgb(220, 235, 255))},
      {"b11_green_arrow", 4, Arrow(Rgb(150, 255, 90))},
      {"b12_blue_orb", 6, Orb(26, 8.5f, Rgb(70, 170, 255))},
      {"b13_pink_butterfly", 6, Butterfly(Rgb(255, 120, 190))},
      {"b14_gold_crystal", 5, Crystal(Rgb(255, 215, 90))},
  };
  std::string list = "burst=data/shot/burst.txt\n";
  for (auto& k : kinds) {
    std::string path = std::string("data/shot/") + k.file + ".png";
    SavePng(path, k.image);
    list += "load=" + std::to_string(k.sr) + "," + path + "\n";
  }
  SaveText("data/load/shot.txt", list);

  // Burst graphics: a hot white-gold shot and laser that replace the fighter's own.
  Color hot = Rgb(255, 230, 120);
  SavePng("data/shot/burst_shot.png", DrawPlayerShot(hot, 1));
  SavePng("data/shot/burst_laser.png", DrawLaserBeam(48, hot));
  SavePng("data/shot/burst_bottom.png", DrawLaserRoot(64, hot));
  SavePng("data/shot/burst_top.png", DrawLaserTip(48, hot));
  SaveText("data/shot/burst.txt",
           "sr=10\n"
           "image=data/shot/burst_shot.png\n"
           "r=48\n"
           "laser=data/shot/burst_laser.png\n"
           "size=64,64\n"
           "bottom=data/shot/burst_bottom.png\n"
           "size=48,48\n"
           "top=data/shot/burst_top.png\n");
}

}  // namespace contentgen
