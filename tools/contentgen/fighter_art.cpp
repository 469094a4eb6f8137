// Fighter-side pictures (see fighter_art.h).
#include "fighter_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content.h"

namespace contentgen {
namespace {

// Outline shapes of the bodies in a 32 x 32 cell, nose up, as x,y pairs (left half mirrored).
std::vector<float> HullShape(int style) {
  // A negative style leaves a negative remainder and falls to the gunship. Coordinates assume the
  // centre line at x 16, which Banked and DrawFighterBody measure from.
  switch (style % 4) {
    case 0:  // delta arrow
      return {16, 2, 19, 11, 29, 25, 20, 23, 18, 29, 14, 29, 12, 23, 3, 25, 13, 11};
    case 1:  // twin boom
      return {16, 3, 19, 12, 27, 10, 28, 26, 22, 24, 18, 29, 14, 29, 10, 24, 4, 26, 5, 10, 13, 12};
    case 2:  // forward-swept interceptor
      return {16, 1, 18, 10, 30, 6, 24, 20, 19, 28, 13, 28, 8, 20, 2, 6, 14, 10};
    default:  // round gunship
      return {16, 3, 23, 7, 28, 16, 25, 26, 19, 29, 13, 29, 7, 26, 4, 16, 9, 7};
  }
}

std::vector<float> Banked(const std::vector<float>& pts, float ox, float bank) {
  // bank -1 (hard left) .. 1 (hard right): the side turning away narrows.
  std::vector<float> out(pts.size());
  // An odd trailing value has no partner, so out keeps 0 there.
  for (size_t i = 0; i + 1 < pts.size(); i += 2) {
    float dx = pts[i] - 16;
    float k = dx < 0 ? 1.0f - 0.35f * std::max(0.0f, -bank) + 0.05f * std::max(0.0f, bank)
                     : 1.0f - 0.35f * std::max(0.0f, bank) + 0.05f * std::max(0.0f, -bank);
    out[i] = ox + 16 + dx * k + bank * 1.5f;
    out[i + 1] = pts[i + 1];
  }
  return out;
}

// A soft elliptical glow: full at the centre, gone at the rim.
void EllipseGlow(Image& img, float cx, float cy, float rx, float ry, Color c, float power) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      // Distance is in radii, so d reaches 1 on the ellipse rim, and it is measured at pixel
      // centres.
      float d = std::hypot((x + 0.5f - cx) / rx, (y + 0.5f - cy) / ry);
      // Strength is (1 − d)^power; for example, d 0.5 with power 1.4 gives about 0.38.
      if (d < 1.0f) BlendPixel(img, x, y, c, std::pow(1.0f - d, power));
    }
}

// Fades the picture out toward (cx, cy): clear within `clear`, untouched from `full` on.
void ClearAround(Image& img, float cx, float cy, float clear, float full) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      float t = std::clamp((std::hypot(x + 0.5f - cx, y + 0.5f - cy) - clear) / (full - clear),
                           0.0f, 1.0f);
      // Alpha is multiplied by the smoothstep 3t² − 2t³, so t 0.5 keeps half the alpha; colour is
      // left as is.
      img.At(x, y).a *= t * t * (3 - 2 * t);
    }
}

}  // namespace

Image DrawFighterBody(int style, Color hull, Color accent) {
  Image img(160, 32);
  std::vector<float> shape = HullShape(style);
  // Cells 0 to 4 get bank −1, −0.5, 0, 0.5 and 1, at x offsets 0 to 128.
  for (int cell = 0; cell < 5; ++cell) {
    float bank = (cell - 2) * 0.5f;
    float ox = cell * 32.0f;
    // Engine glow behind the hull.
    Glow(img, ox + 16 + bank * 1.5f, 29, 6, WithAlpha(accent, 0.9f), 1.5f);
    std::vector<float> pts = Banked(shape, ox, bank);
    FillPolygon(img, pts, Scale(hull, 0.45f));
    // Inner plate, a little smaller, lit from the turning side.
    std::vector<float> inner(pts.size());
    // This is the same centre Banked shifted to, so the plate and canopy stay in line with the
    // banked body.
    float cx = ox + 16 + bank * 1.5f;
    for (size_t i = 0; i + 1 < pts.size(); i += 2) {
      inner[i] = cx + (pts[i] - cx) * 0.82f;
      // x shrinks to 82% around the banked centre and y to 86% around row 16; for example, y 2
      // becomes 3.96 and y 29 becomes 27.18.
      inner[i + 1] = 16 + (pts[i + 1] - 16) * 0.86f;
    }
    // Whitening runs from 0.25 at bank −1 down to 0.05 at bank 1.
    FillPolygon(img, inner, Mix(hull, palette::kWhite, 0.15f - bank * 0.1f));
    // Canopy and wing-tip lights.
    FillEllipse(img, cx, 13, 2.3f, 4.2f, Mix(accent, palette::kWhite, 0.5f));
    FillCircle(img, cx, 12, 1.0f, palette::kWhite);
    // The lights sit one pixel up and toward the centre line from vertex 3 and from the third
    // vertex from the end; for style 0 these are (20, 23) and (12, 23) before banking.
    FillCircle(img, pts[2 * 3] - 1, pts[2 * 3 + 1] - 1, 1.3f, accent);
    FillCircle(img, pts[pts.size() - 6] + 1, pts[pts.size() - 5] - 1, 1.3f, accent);
  }
  return img;
}

Image DrawPlayerShot(Color c, int kind) {
  // Any kind other than 1 or 2 gets the round bolt drawn at the end.
  if (kind == 1) {
    Image img(10, 32);
    Glow(img, 5, 16, 16, WithAlpha(c, 0.5f), 2.2f);
    FillRoundRect(img, 2, 1, 8, 31, 3, c);
    FillRoundRect(img, 3.5f, 3, 6.5f, 29, 1.5f, palette::kWhite);
    return img;
  }
  if (kind == 2) {
    Image img(24, 16);
    Glow(img, 12, 8, 12, WithAlpha(c, 0.45f), 2.0f);
    FillEllipse(img, 12, 8, 10, 5, c);
    FillEllipse(img, 12, 11, 9, 4, Rgb(0, 0, 0, 0.0f));
    FillEllipse(img, 12, 7, 6, 2.2f, palette::kWhite);
    return img;
  }
  Image img(12, 20);
  Glow(img, 6, 10, 10, WithAlpha(c, 0.55f), 1.8f);
  FillEllipse(img, 6, 10, 4, 8, c);
  FillEllipse(img, 6, 9, 2, 5.5f, palette::kWhite);
  return img;
}

Image DrawLaserBeam(int width, Color c) {
  Image img(width, 2);
  for (int x = 0; x < width; ++x) {
    // For width 24, x 11 gives t 0.04 (white) and x 0 gives 0.96.
    float t = std::fabs((x + 0.5f) / width * 2 - 1);  // 0 centre, 1 edge
    // Beyond the white central quarter, colour runs from c lightened 45% at t 0.25 to c at 25% at
    // t 1.
    Color col = t < 0.25f ? palette::kWhite
                          : Mix(Mix(c, palette::kWhite, 0.45f), Scale(c, 0.25f), (t - 0.25f) / 0.75f);
    // Alpha is forced to 1 whatever alpha Mix and Scale produce.
    col.a = 1.0f;
    for (int y = 0; y < 2; ++y) img.At(x, y) = col;
  }
  return img;
}

Image DrawLaserRoot(int size, Color c) {
  std::vector<Image> cells;
  const float m = size * 0.5f;
  // For size 64, m is 32 and flare_y is 14.08, which is 17.92 pixels above the cell middle.
  const float flare_y = m - size * 0.28f;  // on the nose, where the beam leaves it
  for (int i = 0; i < 2; ++i) {
    Image cell(size, size);
    // Cell 1 repeats the flare at 85% size, giving the two-frame flicker.
    const float k = i == 0 ? 1.0f : 0.85f;
    EllipseGlow(cell, m, flare_y, size * 0.34f * k, size * 0.22f * k, WithAlpha(c, 0.8f), 1.4f);
    FillEllipse(cell, m, flare_y, size * 0.17f * k, size * 0.1f * k, Mix(c, palette::kWhite, 0.6f));
    FillEllipse(cell, m, flare_y, size * 0.09f * k, size * 0.055f * k, palette::kWhite);
    // The cell's middle lies on the fighter's centre, its hit point: nothing there but the
    // centre mark.
    ClearAround(cell, m, m, size * 0.17f, size * 0.25f);
    cells.push_back(cell);
  }
  return Tile(cells, 2);
}

Image DrawLaserTip(int size, Color c) {
  std::vector<Image> cells;
  // The seed is built from size and the red channel alone, so green, blue and alpha do not enter
  // it.
  Rng rng(static_cast<uint64_t>(size) * 77 + static_cast<uint64_t>(c.r * 1000));
  for (int i = 0; i < 4; ++i) {
    Image cell(size, size);
    float m = size * 0.5f;
    // Odd cells use the smaller 0.16 core, so each pair alternates core size.
    bool hit = i >= 2;
    Glow(cell, m, m, m * (hit ? 1.0f : 0.7f), WithAlpha(c, 0.85f), 1.3f);
    FillCircle(cell, m, m, size * (i % 2 ? 0.16f : 0.2f), palette::kWhite);
    if (hit) {
      // All four cells draw from the one Rng, so the sparks in cell 3 continue the sequence after
      // cell 2's.
      for (int k = 0; k < 8; ++k) {
        float a = static_cast<float>(rng.Range(0, 6.2831853));
        float r = static_cast<float>(rng.Range(m * 0.5, m * 0.95));
        Line(cell, m, m, m + std::cos(a) * r, m + std::sin(a) * r, 1.5f, Mix(c, palette::kWhite, 0.5f));
      }
    }
    cells.push_back(cell);
  }
  return Tile(cells, 4);
}

Image DrawOption(int style, Color c) {
  Image img(24, 24);
  Glow(img, 12, 12, 12, WithAlpha(c, 0.45f), 1.6f);
  // A negative style leaves a remainder of −1 or −2 and takes the last branch, unless it is a
  // multiple of 3.
  if (style % 3 == 0) {
    FillPolygon(img, {12, 2, 19, 14, 12, 21, 5, 14}, Scale(c, 0.6f));
    FillPolygon(img, {12, 5, 16, 14, 12, 18, 8, 14}, c);
  } else if (style % 3 == 1) {
    FillCircle(img, 12, 12, 7.5f, Scale(c, 0.55f));
    Ring(img, 12, 12, 7.5f, 1.6f, c);
    FillRect(img, 11, 2, 13, 8, c);
  } else {
    FillRoundRect(img, 6, 4, 18, 20, 4, Scale(c, 0.55f));
    FillRoundRect(img, 8, 6, 16, 18, 3, c);
  }
  FillCircle(img, 12, 12, 2.5f, palette::kWhite);
  return img;
}

Image DrawBombPicture(int style, Color c) {
  Image img(320, 480);
  float cx = 160, cy = 240;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float d = std::hypot(dx, dy);
      float a = std::atan2(dy, dx);
      // Odd styles get 12 rays and even ones 8; the d·0.02 term shifts the phase with distance, so
      // the rays curl.
      float rays = 0.5f + 0.5f * std::cos(a * (style % 2 ? 12 : 8) + d * 0.02f);
      // These are two Gaussian rings: one at radius 150 with width 18, and one at radius 60 with
      // width 12 and 0.6 strength.
      float ring = std::exp(-std::pow((d - 150) / 18.0f, 2.0f)) + 0.6f * std::exp(-std::pow((d - 60) / 12.0f, 2.0f));
      float core = std::exp(-d / 70.0f);
      // At d 150, the ring adds 0.8 and the core about 0.1, so alpha lands between about 0.9 and 1
      // depending on the rays.
      float k = std::clamp(0.35f * rays * std::exp(-d / 260.0f) + ring * 0.8f + core * 0.9f, 0.0f, 1.0f);
      // Colour whitens by the core plus 40% of the ring, so the centre and rings go near white
      // while the rays keep c.
      Color col = Mix(c, palette::kWhite, std::clamp(core + ring * 0.4f, 0.0f, 1.0f));
      img.At(x, y) = WithAlpha(col, k);
    }
  return img;
}

}  // namespace contentgen
