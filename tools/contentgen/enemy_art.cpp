// Enemy part pictures (see enemy_art.h).
#include "enemy_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content.h"

namespace contentgen {
namespace {

// Shades a filled shape with fixed-seed noise and a top light, keeping its alpha.
void ShadeMetal(Image& img, uint64_t seed) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      Color& c = img.At(x, y);
      // Pixels with no alpha are skipped, so shading only touches what earlier fills covered, and
      // alpha itself is never changed.
      if (c.a <= 0) continue;
      // The seed is cut to its low 32 bits, so seeds that differ only above those bits shade
      // alike.
      float n = Fbm(static_cast<uint32_t>(seed), x * 0.12f, y * 0.12f, 3);
      // Light falls from 1.2 on the top row toward 0.75 at the bottom, and noise adds up to
      // ±0.175. For example, y 0 with n 0.5 gives 1.2, and y 31 of 32 gives about 0.76 before
      // noise.
      float light = 0.75f + 0.45f * (1.0f - static_cast<float>(y) / img.h) + (n - 0.5f) * 0.35f;
      // Factors above 1 brighten, and the min keeps each channel at most 1.
      c.r = std::min(1.0f, c.r * light);
      c.g = std::min(1.0f, c.g * light);
      c.b = std::min(1.0f, c.b * light);
    }
}

// Scales normalised x,y pairs to pixels, multiplying x by w and y by h in turn; for example, {0.5,
// 0.02} with w 32 and h 48 gives {16, 0.96}.
std::vector<float> Pts(std::initializer_list<float> norm, int w, int h) {
  std::vector<float> out;
  bool is_x = true;
  for (float v : norm) {
    out.push_back(is_x ? v * w : v * h);
    is_x = !is_x;
  }
  return out;
}

// Column x takes source column w-1-x, so columns 0 and w-1 swap, and on odd widths the middle
// column stays put.
Image Mirror(const Image& src) {
  Image out(src.w, src.h);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) out.At(x, y) = src.At(src.w - 1 - x, y);
  return out;
}

}  // namespace

// Six of the eight shapes draw a dark rim, fill the metal body inside it, shade every opaque pixel
// so far, then add trim lines and glows; those come after ShadeMetal, so they keep full colour.
Image DrawEnemyPart(PartShape shape, int w, int h, Color metal, Color trim, uint64_t seed, bool mirror) {
  Image img(w, h);
  float cx = w * 0.5f, cy = h * 0.5f;
  // The rim colour is the metal at 55% brightness.
  Color dark = Scale(metal, 0.55f);
  switch (shape) {
    case PartShape::kHull: {
      auto outer = Pts({0.5f, 0.02f, 0.78f, 0.18f, 0.98f, 0.55f, 0.8f, 0.92f, 0.5f, 0.99f, 0.2f, 0.92f, 0.02f, 0.55f,
                        0.22f, 0.18f}, w, h);
      FillPolygon(img, outer, dark);
      auto inner = Pts({0.5f, 0.1f, 0.72f, 0.24f, 0.88f, 0.55f, 0.74f, 0.84f, 0.5f, 0.9f, 0.26f, 0.84f, 0.12f, 0.55f,
                        0.28f, 0.24f}, w, h);
      FillPolygon(img, inner, metal);
      // This shading also covers the dark rim, which is opaque by now.
      ShadeMetal(img, seed);
      Line(img, cx, h * 0.12f, cx, h * 0.88f, 1.2f, WithAlpha(trim, 0.6f));
      Line(img, w * 0.2f, h * 0.55f, w * 0.8f, h * 0.55f, 1.2f, WithAlpha(trim, 0.5f));
      Glow(img, cx, cy, std::min(w, h) * 0.3f, WithAlpha(trim, 0.9f), 1.5f);
      FillCircle(img, cx, cy, std::min(w, h) * 0.1f, Mix(trim, palette::kWhite, 0.6f));
      break;
    }
    case PartShape::kWing: {
      auto outer = Pts({0.98f, 0.15f, 0.98f, 0.7f, 0.55f, 0.95f, 0.02f, 0.98f, 0.15f, 0.6f, 0.6f, 0.25f}, w, h);
      FillPolygon(img, outer, dark);
      auto inner = Pts({0.92f, 0.25f, 0.92f, 0.65f, 0.55f, 0.86f, 0.12f, 0.9f, 0.22f, 0.62f, 0.6f, 0.33f}, w, h);
      FillPolygon(img, inner, metal);
      ShadeMetal(img, seed);
      Line(img, w * 0.2f, h * 0.85f, w * 0.9f, h * 0.35f, 2.0f, WithAlpha(trim, 0.85f));
      Glow(img, w * 0.15f, h * 0.9f, std::min(w, h) * 0.2f, WithAlpha(trim, 0.9f), 1.4f);
      break;
    }
    case PartShape::kTurret: {
      // The dome centre sits at 0.85·cy + 0.08h = 0.505h, for example 20.2 when h is 40. The rim
      // is drawn 0.08 of the smaller side wider than the body.
      FillCircle(img, cx, cy * 0.85f + h * 0.08f, std::min(w, h) * 0.38f, dark);
      FillCircle(img, cx, cy * 0.85f + h * 0.08f, std::min(w, h) * 0.3f, metal);
      ShadeMetal(img, seed);
      // The barrel and its tip are drawn after shading, so they keep flat dark and trim colour
      // over the dome.
      FillRoundRect(img, cx - w * 0.08f, h * 0.5f, cx + w * 0.08f, h * 0.98f, 2, dark);
      FillCircle(img, cx, h * 0.93f, w * 0.07f, trim);
      Glow(img, cx, cy * 0.85f + h * 0.08f, std::min(w, h) * 0.22f, WithAlpha(trim, 0.9f), 1.3f);
      break;
    }
    case PartShape::kPlate: {
      FillRoundRect(img, 1, 1, w - 1.0f, h - 1.0f, 4, dark);
      FillRoundRect(img, 3, 3, w - 3.0f, h - 3.0f, 3, metal);
      ShadeMetal(img, seed);
      // Three seams sit at a quarter, half and three quarters of the height, for example y 8, 16
      // and 24 when h is 32.
      for (int k = 1; k < 4; ++k) Line(img, 4, h * k / 4.0f, w - 4.0f, h * k / 4.0f, 1.0f, WithAlpha(dark, 0.8f));
      StrokeRoundRect(img, 2, 2, w - 2.0f, h - 2.0f, 4, 1.2f, WithAlpha(trim, 0.7f));
      break;
    }
    case PartShape::kPod: {
      FillEllipse(img, cx, cy, w * 0.46f, h * 0.46f, dark);
      FillEllipse(img, cx, cy, w * 0.38f, h * 0.4f, metal);
      ShadeMetal(img, seed);
      FillEllipse(img, cx, cy + h * 0.12f, w * 0.16f, h * 0.2f, trim);
      FillEllipse(img, cx, cy + h * 0.1f, w * 0.07f, h * 0.09f, palette::kWhite);
      break;
    }
    // There is no ShadeMetal here, so the glow, ring and white centre keep their colours as given.
    case PartShape::kCore: {
      Glow(img, cx, cy, std::min(w, h) * 0.5f, WithAlpha(trim, 0.8f), 1.2f);
      Ring(img, cx, cy, std::min(w, h) * 0.36f, 3.0f, metal);
      FillCircle(img, cx, cy, std::min(w, h) * 0.26f, Mix(trim, palette::kWhite, 0.3f));
      FillCircle(img, cx, cy, std::min(w, h) * 0.12f, palette::kWhite);
      break;
    }
    case PartShape::kHalo: {
      Ring(img, cx, cy, std::min(w, h) * 0.44f, 6.0f, dark);
      Ring(img, cx, cy, std::min(w, h) * 0.44f, 3.0f, metal);
      for (int k = 0; k < 8; ++k) {
        // Eight studs sit 45 degrees apart (8 × 0.785398 is about a full turn), on the same 0.44
        // radius as the rings.
        float a = k * 0.785398f;
        FillCircle(img, cx + std::cos(a) * std::min(w, h) * 0.44f, cy + std::sin(a) * std::min(w, h) * 0.44f, 3.2f,
                   trim);
      }
      // Shading comes last, after the studs, so these trim dots also get the top light and the
      // noise.
      ShadeMetal(img, seed);
      break;
    }
    case PartShape::kSpire: {
      auto outer = Pts({0.5f, 0.0f, 0.95f, 0.8f, 0.5f, 1.0f, 0.05f, 0.8f}, w, h);
      FillPolygon(img, outer, dark);
      auto inner = Pts({0.5f, 0.1f, 0.82f, 0.76f, 0.5f, 0.9f, 0.18f, 0.76f}, w, h);
      FillPolygon(img, inner, metal);
      ShadeMetal(img, seed);
      Line(img, cx, h * 0.15f, cx, h * 0.85f, 1.5f, trim);
      Glow(img, cx, h * 0.8f, w * 0.25f, WithAlpha(trim, 0.9f), 1.4f);
      break;
    }
  }
  // Mirroring happens after all drawing, so the flipped copy carries its shading flipped as well.
  return mirror ? Mirror(img) : img;
}

}  // namespace contentgen
