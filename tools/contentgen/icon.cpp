// The game's icon (telum.png in the game folder), installed for the desktop's menus: a fighter
// under a ring of bullets from a boss above it.
#include <cmath>

#include "content.h"
#include "output.h"

namespace contentgen {

void MakeIcon() {
  constexpr int kSize = 256;
  constexpr float kPi = 3.14159265f;
  Image img(kSize, kSize);
  FillRoundRect(img, 8, 8, 248, 248, 44, palette::kNight);
  Glow(img, 128, 70, 120, WithAlpha(palette::kDeep, 0.9f), 1.2f);
  StrokeRoundRect(img, 8, 8, 248, 248, 44, 4, WithAlpha(palette::kTeal, 0.8f));

  // the boss
  GlowAdd(img, 128, 62, 46, WithAlpha(palette::kRed, 0.7f), 1.6f);
  FillCircle(img, 128, 62, 20, palette::kRed);
  FillCircle(img, 122, 56, 7, WithAlpha(palette::kWhite, 0.7f));

  // its ring of bullets
  for (int i = 0; i < 14; ++i) {
    const float a = 2 * kPi * i / 14 + 0.2f;
    const float x = 128 + 78 * std::cos(a);
    const float y = 96 + 50 * std::sin(a);
    GlowAdd(img, x, y, 13, WithAlpha(palette::kMagenta, 0.8f), 1.5f);
    FillCircle(img, x, y, 6.5f, palette::kMagenta);
    FillCircle(img, x, y, 3.5f, palette::kWhite);
  }

  // the fighter, its hit point showing
  GlowAdd(img, 128, 222, 22, WithAlpha(palette::kCyan, 0.8f), 1.5f);
  FillPolygon(img, {128, 150, 166, 222, 128, 206, 90, 222}, Scale(palette::kTeal, 0.6f));
  FillPolygon(img, {128, 162, 154, 214, 128, 202, 102, 214}, palette::kTeal);
  FillCircle(img, 128, 192, 5, palette::kWhite);
  SavePng("telum.png", img);
}

}  // namespace contentgen
