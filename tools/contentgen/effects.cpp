// Pooled effects (data/load/effect.txt) and looping animations (data/load/plus.txt): five-cell
// strips of explosions, sparks, the fighter's centre mark, aura, burst ring and the enemy barrier.
#include <cmath>
#include <string>
#include <vector>

#include "content.h"
#include "output.h"

namespace contentgen {
namespace {

// Each of the five cells samples time at the middle of its fifth, so t runs 0.1, 0.3, 0.5, 0.7,
// 0.9; the fade then falls from 0.915 to 0.235 while the glow and ring grow and shift from hot to
// cool.
Image Explosion(int size, Color hot, Color cool, uint64_t seed) {
  std::vector<Image> cells;
  for (int f = 0; f < 5; ++f) {
    Image cell(size, size);
    // The generator is rebuilt from the same seed in every cell rather than once for the whole
    // strip.
    Rng rng(seed);
    float m = size * 0.5f, t = (f + 0.5f) / 5.0f;
    float fade = 1.0f - t * 0.85f;
    Glow(cell, m, m, m * (0.45f + 0.55f * t), WithAlpha(Mix(hot, cool, t), 0.9f * fade), 1.2f);
    Ring(cell, m, m, m * (0.2f + 0.7f * t), 2.5f + 3 * (1 - t), WithAlpha(Mix(palette::kWhite, hot, t), fade));
    for (int k = 0; k < 10; ++k) {
      float a = static_cast<float>(rng.Range(0, 6.2831853));
      float r = m * (0.15f + 0.75f * t) * static_cast<float>(rng.Range(0.6, 1.0));
      // The spark dot shrinks as 2.6*(1-t) but is clamped at 0.8, so the last cell (2.6*0.1=0.26)
      // still shows a dot.
      FillCircle(cell, m + std::cos(a) * r, m + std::sin(a) * r, std::max(0.8f, 2.6f * (1 - t)),
                 WithAlpha(Mix(palette::kWhite, hot, 0.4f), fade));
    }
    // A white core appears only in the first two cells: radius m*0.5 at f=0, then m*0.25 at f=1.
    if (f < 2) FillCircle(cell, m, m, m * 0.25f * (2 - f), WithAlpha(palette::kWhite, 0.9f));
    cells.push_back(cell);
  }
  // The five square cells are joined into one strip; the sizes 96 and 48 reappear as width and
  // height in effect.txt.
  return Tile(cells, 5);
}

Image Spark(int size, Color c) {
  std::vector<Image> cells;
  for (int f = 0; f < 5; ++f) {
    Image cell(size, size);
    // Fade falls linearly from 0.9 to 0.1, so the white centre dot shrinks from 2.25 to 0.25
    // pixels.
    float m = size * 0.5f, t = (f + 0.5f) / 5.0f, fade = 1.0f - t;
    Glow(cell, m, m, m * (0.5f + 0.5f * t), WithAlpha(c, 0.8f * fade), 1.5f);
    Ring(cell, m, m, m * (0.2f + 0.6f * t), 1.5f, WithAlpha(Mix(c, palette::kWhite, 0.5f), fade));
    FillCircle(cell, m, m, 2.5f * fade, palette::kWhite);
    cells.push_back(cell);
  }
  return Tile(cells, 5);
}

Image CenterMark() {
  std::vector<Image> cells;
  for (int f = 0; f < 5; ++f) {
    Image cell(16, 16);
    // The cosine covers one full period over five cells, so a cell after the last would match f=0
    // and the loop has no jump; the glow alpha peaks at 0.8 in the first cell.
    float pulse = 0.5f + 0.5f * std::cos(f * 6.2831853f / 5);
    Glow(cell, 8, 8, 8, WithAlpha(palette::kRed, 0.5f + 0.3f * pulse), 1.5f);
    Ring(cell, 8, 8, 4.0f, 1.4f, Mix(palette::kRed, palette::kWhite, 0.3f));
    FillCircle(cell, 8, 8, 2.2f, palette::kWhite);
    cells.push_back(cell);
  }
  return Tile(cells, 5);
}

Image Aura() {
  std::vector<Image> cells;
  for (int f = 0; f < 5; ++f) {
    Image cell(64, 64);
    // sin(a*6+ph) turns the six bright lobes by ph/6 per cell, 12 degrees, so five cells move them
    // one lobe spacing and the loop closes.
    float ph = f * 6.2831853f / 5;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // Measuring from pixel centres keeps the disc symmetric about 32,32.
        float dx = x + 0.5f - 32, dy = y + 0.5f - 32, d = std::hypot(dx, dy);
        if (d > 30) continue;
        float a = std::atan2(dy, dx);
        float shimmer = 0.5f + 0.5f * std::sin(a * 6 + ph);
        // A Gaussian band peaks at radius 25 with width 4, scaled by shimmer, plus a ramp up to
        // 0.12 at the rim; at d=25 with full shimmer k=1.1, clamped to 1.
        float k = std::exp(-std::pow((d - 25) / 4.0f, 2.0f)) * (0.6f + 0.4f * shimmer) + 0.12f * (d / 30);
        BlendPixel(cell, x, y, WithAlpha(Mix(palette::kCyan, palette::kWhite, 0.3f), std::min(1.0f, k)), 1.0f);
      }
    cells.push_back(cell);
  }
  return Tile(cells, 5);
}

// One tick of the burst ring: drawn once per degree around the fighter, it closes into a circle.
Image TimerTick() {
  std::vector<Image> cells;
  for (int f = 0; f < 5; ++f) {
    Image cell(96, 96);
    float pulse = 0.6f + 0.4f * std::cos(f * 6.2831853f / 5);
    // Both bars span columns 47 to 49 of the 96-pixel cell, near its top centre: a bright tick and
    // a fainter dash just inside it.
    FillRect(cell, 47, 3, 49, 9, WithAlpha(Mix(palette::kAmber, palette::kWhite, 0.4f), pulse));
    FillRect(cell, 47, 11, 49, 13, WithAlpha(palette::kAmber, 0.5f * pulse));
    cells.push_back(cell);
  }
  return Tile(cells, 5);
}

Image Barrier() {
  std::vector<Image> cells;
  for (int f = 0; f < 5; ++f) {
    Image cell(80, 80);
    // Each cell turns the hexagon 12 degrees; five cells make 60, one sixfold symmetry step, so
    // the loop closes.
    float rot = f * 3.1415926f / 15;
    std::vector<float> hex;
    // Vertices are stored as x,y pairs at radius 36 around 40,40.
    for (int k = 0; k < 6; ++k) {
      float a = rot + k * 3.1415926f / 3;
      hex.push_back(40 + std::cos(a) * 36);
      hex.push_back(40 + std::sin(a) * 36);
    }
    Glow(cell, 40, 40, 40, WithAlpha(palette::kTeal, 0.35f), 0.8f);
    for (int k = 0; k < 6; ++k) {
      // n wraps 5 back to 0, closing the last edge.
      int n = (k + 1) % 6;
      Line(cell, hex[2 * k], hex[2 * k + 1], hex[2 * n], hex[2 * n + 1], 2.5f, WithAlpha(palette::kCyan, 0.9f));
    }
    // The inner ring grows from radius 24 to 28 across the cells.
    Ring(cell, 40, 40, 24 + f, 1.2f, WithAlpha(palette::kWhite, 0.5f));
    cells.push_back(cell);
  }
  return Tile(cells, 5);
}

}  // namespace

void MakeEffects() {
  SavePng("data/effect/dead.png", Explosion(96, palette::kCyan, palette::kBlue, 11));
  SavePng("data/effect/bomb.png", Explosion(48, palette::kAmber, palette::kRed, 12));
  SavePng("data/effect/spark0.png", Spark(24, palette::kRed));
  SavePng("data/effect/spark1.png", Spark(24, palette::kCyan));
  SavePng("data/effect/spark2.png", Spark(24, palette::kGreen));
  // Three entries share the name shot, one for each spark colour.
  SaveText("data/load/effect.txt",
           "dead=40,96,96,data/effect/dead.png\n"
           "bomb=20,48,48,data/effect/bomb.png\n"
           "shot=15,24,24,data/effect/spark0.png\n"
           "shot=15,24,24,data/effect/spark1.png\n"
           "shot=15,24,24,data/effect/spark2.png\n");
  SavePng("data/effect/center.png", CenterMark());
  SavePng("data/effect/aura.png", Aura());
  SavePng("data/effect/timer.png", TimerTick());
  SavePng("data/effect/barrier.png", Barrier());
  SaveText("data/load/plus.txt",
           "center=20,16,16,data/effect/center.png\n"
           "aura=20,64,64,data/effect/aura.png\n"
           "timer=30,96,96,data/effect/timer.png\n"
           "barrier=20,80,80,data/effect/barrier.png\n");
}

}  // namespace contentgen
