// A tiny software raster toolkit for the content generator: RGBA float images, anti-aliased
// shapes drawn from signed distances, glows, gradients and fixed-seed noise.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace contentgen {

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
};

Color Rgb(int r, int g, int b, float a = 1.0f);
Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, float a);
Color Scale(Color c, float k);  // scales the colour, keeps alpha

struct Image {
  int w = 0, h = 0;
  std::vector<Color> px;
  Image() = default;
  Image(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height) {}
  Color& At(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
  const Color& At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// Fixed-seed generator (splitmix64) so every run produces the same bytes.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  double Unit();                          // [0, 1)
  double Range(double lo, double hi);     // [lo, hi)
  int Int(int lo, int hi);                // lo..hi inclusive
 private:
  uint64_t state_;
};

// Composites colour c over the pixel with the given coverage (straight alpha "over").
void BlendPixel(Image& img, int x, int y, Color c, float coverage);
// Adds light: brightens the colour and raises the alpha; used for glows on dark art.
void AddPixel(Image& img, int x, int y, Color c, float amount);

using DistanceFn = std::function<float(float x, float y)>;
// Fills every pixel of the box whose centre lies inside the shape (distance < 0), anti-aliased
// over one pixel.
void FillDistance(Image& img, int x0, int y0, int x1, int y1, const DistanceFn& dist, Color c);

float CircleDistance(float x, float y, float cx, float cy, float r);
float EllipseDistance(float x, float y, float cx, float cy, float rx, float ry);
float BoxDistance(float x, float y, float cx, float cy, float hw, float hh, float round);
float PolygonDistance(float x, float y, const std::vector<float>& xy);
float CapsuleDistance(float x, float y, float ax, float ay, float bx, float by, float r);

void FillCircle(Image& img, float cx, float cy, float r, Color c);
void FillEllipse(Image& img, float cx, float cy, float rx, float ry, Color c);
void Ring(Image& img, float cx, float cy, float r, float width, Color c);
void FillPolygon(Image& img, const std::vector<float>& xy, Color c);
void FillRoundRect(Image& img, float x0, float y0, float x1, float y1, float round, Color c);
void StrokeRoundRect(Image& img, float x0, float y0, float x1, float y1, float round, float width,
                     Color c);
void Line(Image& img, float ax, float ay, float bx, float by, float width, Color c);
// Radial glow: alpha falls from c.a at the centre to 0 at radius r with the given power.
void Glow(Image& img, float cx, float cy, float r, Color c, float power = 2.0f);
void GlowAdd(Image& img, float cx, float cy, float r, Color c, float power = 2.0f);
void FillRect(Image& img, int x0, int y0, int x1, int y1, Color c);
void VerticalGradient(Image& img, int x0, int y0, int x1, int y1, Color top, Color bottom);
// Draws src over dst with its top-left at (x, y), optionally tinted.
void Blit(Image& dst, const Image& src, int x, int y, float alpha = 1.0f);
// Rotates src about its centre by angle (radians, clockwise) and draws it centred at (cx, cy).
void BlitRotated(Image& dst, const Image& src, float cx, float cy, float angle, float scale = 1.0f);
// Places cells side by side (row-major grid) into one strip image.
Image Tile(const std::vector<Image>& cells, int across);

// Value noise in 0..1, smooth, from a seed; Fbm sums octaves.
float ValueNoise(uint32_t seed, float x, float y);
float Fbm(uint32_t seed, float x, float y, int octaves);

}  // namespace contentgen
