// Software raster toolkit for the content generator (see raster.h).
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

// Converts 0..255 channels to 0..1 floats; alpha is passed through as a float, e.g. Rgb(255, 0, 0,
// 1) gives (1, 0, 0, 1).
Color Rgb(int r, int g, int b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// Multiplies only the colour channels, so Scale(c, 0.6) darkens a colour without making it more
// transparent.
Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Advances the state by a fixed increment and scrambles it with shifts, xors and multiplies, so a
// given seed always yields the same sequence and the generated content is identical on every run.
uint64_t Rng::Next() {
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits and divides by 2^53, giving a double in [0, 1) that never reaches 1.
double Rng::Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
// Both ends are inclusive: Int(0, 3) takes Next() modulo 4 and returns 0..3.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }

// Source-over compositing with straight colour: the new alpha is sa + da(1-sa), and colour is the
// alpha-weighted mix divided by that alpha. E.g. half-opaque red over opaque blue gives alpha 1
// and colour (0.5, 0, 0.5).
void BlendPixel(Image& img, int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return;
  float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0.0f) return;
  Color& d = img.At(x, y);
  float out_a = sa + d.a * (1.0f - sa);
  if (out_a <= 0.0f) return;
  float k = d.a * (1.0f - sa);
  d.r = (c.r * sa + d.r * k) / out_a;
  d.g = (c.g * sa + d.g * k) / out_a;
  d.b = (c.b * sa + d.b * k) / out_a;
  d.a = out_a;
}

// Additive light: alpha grows by k up to 1, and colour is a weighted mix plus a c·k·d.a term that
// brightens only pixels that already had alpha. E.g. on an empty pixel with k=0.5, alpha becomes
// 0.5 and colour becomes c.
void AddPixel(Image& img, int x, int y, Color c, float amount) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return;
  float k = std::clamp(c.a * amount, 0.0f, 1.0f);
  if (k <= 0.0f) return;
  Color& d = img.At(x, y);
  // Light on an empty pixel becomes a translucent pixel of that colour; on a filled one it brightens.
  float na = std::min(1.0f, d.a + k);
  float w_old = d.a / na, w_new = k / na;
  d.r = std::min(1.0f, d.r * w_old + c.r * w_new + c.r * k * d.a);
  d.g = std::min(1.0f, d.g * w_old + c.g * w_new + c.g * k * d.a);
  d.b = std::min(1.0f, d.b * w_old + c.b * w_new + c.b * k * d.a);
  d.a = na;
}

// Clips the inclusive box to the image, then samples dist at each pixel centre. Coverage 0.5-d
// gives a one-pixel antialiased edge: d≤-0.5 is fully covered, d=0 is half covered and d≥0.5 is
// untouched.
void FillDistance(Image& img, int x0, int y0, int x1, int y1, const DistanceFn& dist, Color c) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, img.w - 1);
  y1 = std::min(y1, img.h - 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float d = dist(x + 0.5f, y + 0.5f);
      float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (cov > 0.0f) BlendPixel(img, x, y, c, cov);
    }
  }
}

// Signed distance: negative inside, zero on the circle.
float CircleDistance(float x, float y, float cx, float cy, float r) {
  return std::hypot(x - cx, y - cy) - r;
}

// The centre returns minus the smaller radius. When rx equals ry equals r, g becomes 1/r, so the
// result is exactly (|p|/r-1)·r = |p|-r.
float EllipseDistance(float x, float y, float cx, float cy, float rx, float ry) {
  float nx = (x - cx) / rx, ny = (y - cy) / ry;
  float k = std::sqrt(nx * nx + ny * ny);
  if (k == 0.0f) return -std::min(rx, ry);
  // Approximate distance: scaled by the gradient length.
  float gx = nx / rx, gy = ny / ry;
  float g = std::sqrt(gx * gx + gy * gy) / k;
  return (k - 1.0f) / std::max(g, 1e-6f);
}

// Shrinks the box by round, measures the distance to that inner box and subtracts round; inside
// points take the negative distance to the nearest side through min(max(qx, qy), 0).
float BoxDistance(float x, float y, float cx, float cy, float hw, float hh, float round) {
  float qx = std::fabs(x - cx) - (hw - round);
  float qy = std::fabs(y - cy) - (hh - round);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - round;
}

// xy holds x,y vertex pairs, and j starts at the last vertex so the closing edge is included. The
// magnitude is the distance to the nearest edge, and the sign comes from an even-odd crossing
// count.
float PolygonDistance(float x, float y, const std::vector<float>& xy) {
  size_t n = xy.size() / 2;
  float best = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    float ax = xy[2 * j], ay = xy[2 * j + 1], bx = xy[2 * i], by = xy[2 * i + 1];
    float ex = bx - ax, ey = by - ay;
    float wx = x - ax, wy = y - ay;
    // t is the projection onto the edge, clamped to the segment; the 1e-9 floor stops a
    // zero-length edge from dividing by zero.
    float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-9f), 0.0f, 1.0f);
    best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
    // Only edges that straddle the horizontal line through y are counted, which also excludes
    // horizontal edges, so by-ay is never zero in the division.
    if (((ay > y) != (by > y)) && (x < (bx - ax) * (y - ay) / (by - ay) + ax)) inside = !inside;
  }
  return inside ? -best : best;
}

// Distance to segment ab minus r: a bar with round ends of radius r.
float CapsuleDistance(float x, float y, float ax, float ay, float bx, float by, float r) {
  float ex = bx - ax, ey = by - ay, wx = x - ax, wy = y - ay;
  float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-9f), 0.0f, 1.0f);
  return std::hypot(wx - ex * t, wy - ey * t) - r;
}

void FillCircle(Image& img, float cx, float cy, float r, Color c) {
  // The box is padded 2 pixels past the radius so the half-pixel antialiased rim lies inside the
  // scan.
  FillDistance(img, static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 2),
               static_cast<int>(cy + r + 2),
               [=](float x, float y) { return CircleDistance(x, y, cx, cy, r); }, c);
}

void FillEllipse(Image& img, float cx, float cy, float rx, float ry, Color c) {
  FillDistance(img, static_cast<int>(cx - rx - 2), static_cast<int>(cy - ry - 2),
               static_cast<int>(cx + rx + 2), static_cast<int>(cy + ry + 2),
               [=](float x, float y) { return EllipseDistance(x, y, cx, cy, rx, ry); }, c);
}

// The absolute distance to the circle minus half the width gives a band centred on r; e.g. r=10
// and width=4 cover radii 8..12.
void Ring(Image& img, float cx, float cy, float r, float width, Color c) {
  float half = width * 0.5f;
  FillDistance(img, static_cast<int>(cx - r - half - 2), static_cast<int>(cy - r - half - 2),
               static_cast<int>(cx + r + half + 2), static_cast<int>(cy + r + half + 2),
               [=](float x, float y) { return std::fabs(CircleDistance(x, y, cx, cy, r)) - half; }, c);
}

// Builds the bounding box from the pairs; a trailing unpaired value is ignored by the i+1 test.
void FillPolygon(Image& img, const std::vector<float>& xy, Color c) {
  float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    minx = std::min(minx, xy[i]);
    maxx = std::max(maxx, xy[i]);
    miny = std::min(miny, xy[i + 1]);
    maxy = std::max(maxy, xy[i + 1]);
  }
  // The lambda holds xy by reference, which is valid because FillDistance finishes before this
  // returns.
  FillDistance(img, static_cast<int>(minx) - 2, static_cast<int>(miny) - 2, static_cast<int>(maxx) + 2,
               static_cast<int>(maxy) + 2, [&](float x, float y) { return PolygonDistance(x, y, xy); }, c);
}

// Converts corners to the centre and half-extents that BoxDistance needs; e.g. (8, 8, 248, 248)
// gives centre 128 and half-size 120.
void FillRoundRect(Image& img, float x0, float y0, float x1, float y1, float round, Color c) {
  float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
  FillDistance(img, static_cast<int>(x0) - 2, static_cast<int>(y0) - 2, static_cast<int>(x1) + 2,
               static_cast<int>(y1) + 2,
               [=](float x, float y) { return BoxDistance(x, y, cx, cy, hw, hh, round); }, c);
}

void StrokeRoundRect(Image& img, float x0, float y0, float x1, float y1, float round, float width,
                     Color c) {
  float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
  float half = width * 0.5f;
  // Padding 3 covers a stroke lying half its width outside the edge plus the half-pixel rim; e.g.
  // width 4 reaches 2.5 pixels out.
  FillDistance(img, static_cast<int>(x0) - 3, static_cast<int>(y0) - 3, static_cast<int>(x1) + 3,
               static_cast<int>(y1) + 3,
               [=](float x, float y) { return std::fabs(BoxDistance(x, y, cx, cy, hw, hh, round)) - half; },
               c);
}

void Line(Image& img, float ax, float ay, float bx, float by, float width, Color c) {
  float r = width * 0.5f;
  FillDistance(img, static_cast<int>(std::min(ax, bx) - r - 2), static_cast<int>(std::min(ay, by) - r - 2),
               static_cast<int>(std::max(ax, bx) + r + 2), static_cast<int>(std::max(ay, by) + r + 2),
               [=](float x, float y) { return CapsuleDistance(x, y, ax, ay, bx, by, r); }, c);
}

// Coverage is (1-d)^power, where d is the distance divided by r: 1 at the centre and 0 at the rim.
// E.g. power 1.2 at half radius gives about 0.435.
void Glow(Image& img, float cx, float cy, float r, Color c, float power) {
  int x0 = std::max(0, static_cast<int>(cx - r - 1)), x1 = std::min(img.w - 1, static_cast<int>(cx + r + 1));
  int y0 = std::max(0, static_cast<int>(cy - r - 1)), y1 = std::min(img.h - 1, static_cast<int>(cy + r + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
      if (d < 1.0f) BlendPixel(img, x, y, c, std::pow(1.0f - d, power));
    }
}

// Same falloff as Glow but through AddPixel, so overlapping glows brighten each other instead of
// covering.
void GlowAdd(Image& img, float cx, float cy, float r, Color c, float power) {
  int x0 = std::max(0, static_cast<int>(cx - r - 1)), x1 = std::min(img.w - 1, static_cast<int>(cx + r + 1));
  int y0 = std::max(0, static_cast<int>(cy - r - 1)), y1 = std::min(img.h - 1, static_cast<int>(cy + r + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
      if (d < 1.0f) AddPixel(img, x, y, c, std::pow(1.0f - d, power));
    }
}

// Half-open: x1 and y1 are excluded, unlike the inclusive bounds of FillDistance.
void FillRect(Image& img, int x0, int y0, int x1, int y1, Color c) {
  for (int y = std::max(0, y0); y < std::min(img.h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(img.w, x1); ++x) BlendPixel(img, x, y, c, 1.0f);
}

void VerticalGradient(Image& img, int x0, int y0, int x1, int y1, Color top, Color bottom) {
  for (int y = std::max(0, y0); y < std::min(img.h, y1); ++y) {
    // t runs from 0 on row y0 to 1 on row y1-1, so both end colours appear, and a one-row span
    // uses top. t is taken from the unclipped y0, so clipping does not shift the gradient.
    float t = (y1 - y0) > 1 ? static_cast<float>(y - y0) / (y1 - y0 - 1) : 0.0f;
    Color c = Mix(top, bottom, t);
    for (int x = std::max(0, x0); x < std::min(img.w, x1); ++x) BlendPixel(img, x, y, c, 1.0f);
  }
}

// Each source pixel is composited with coverage alpha; BlendPixel's bounds check clips to dst.
void Blit(Image& dst, const Image& src, int x, int y, float alpha) {
  for (int sy = 0; sy < src.h; ++sy)
    for (int sx = 0; sx < src.w; ++sx) BlendPixel(dst, x + sx, y + sy, src.At(sx, sy), alpha);
}

// Inverse mapping: each destination pixel in a square of half-side ext is rotated back by the
// angle and divided by scale into source coordinates. It is sampled nearest-neighbour, and pixels
// that land outside src are skipped.
void BlitRotated(Image& dst, const Image& src, float cx, float cy, float angle, float scale) {
  float ca = std::cos(angle), sa = std::sin(angle);
  float ext = std::hypot(src.w, src.h) * 0.5f * scale + 2;
  for (int y = static_cast<int>(cy - ext); y <= static_cast<int>(cy + ext); ++y)
    for (int x = static_cast<int>(cx - ext); x <= static_cast<int>(cx + ext); ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float u = (dx * ca + dy * sa) / scale + src.w * 0.5f;
      float v = (-dx * sa + dy * ca) / scale + src.h * 0.5f;
      int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
      if (iu < 0 || iv < 0 || iu >= src.w || iv >= src.h) continue;
      BlendPixel(dst, x, y, src.At(iu, iv), 1.0f);
    }
}

// Lays cells out across columns, with rows rounded up; e.g. 5 cells at across 2 give 3 rows. Cell
// size comes from the first cell, so larger cells are cropped. An empty list gives a 1×1 image.
Image Tile(const std::vector<Image>& cells, int across) {
  if (cells.empty()) return Image(1, 1);
  int cw = cells[0].w, ch = cells[0].h;
  int down = (static_cast<int>(cells.size()) + across - 1) / across;
  Image out(cw * across, ch * down);
  for (size_t i = 0; i < cells.size(); ++i) {
    int ox = static_cast<int>(i % across) * cw, oy = static_cast<int>(i / across) * ch;
    for (int y = 0; y < ch && y < cells[i].h; ++y)
      for (int x = 0; x < cw && x < cells[i].w; ++x) out.At(ox + x, oy + y) = cells[i].At(x, y);
  }
  return out;
}

// Hashes the seed and a lattice point to [0, 1] by dividing the low 24 bits by 2^24-1.
static float Hash2(uint32_t seed, int x, int y) {
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFFF) / 16777215.0f;
}

// Smoothstep-weighted bilinear blend of the four surrounding lattice hashes; at integer points it
// equals the hash exactly.
float ValueNoise(uint32_t seed, float x, float y) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - ix, fy = y - iy;
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = Hash2(seed, ix, iy), b = Hash2(seed, ix + 1, iy);
  float c = Hash2(seed, ix, iy + 1), d = Hash2(seed, ix + 1, iy + 1);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Each octave doubles the frequency, halves the amplitude and offsets the seed by 101·i; dividing
// by the summed amplitudes keeps the result within 0..1.
float Fbm(uint32_t seed, float x, float y, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * ValueNoise(seed + i * 101, x, y);
    norm += amp;
    x *= 2.0f;
    y *= 2.0f;
    amp *= 0.5f;
  }
  return sum / norm;
}

}  // namespace contentgen
